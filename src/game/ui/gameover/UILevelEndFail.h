#pragma once

#include "game/ui/gameover/UILevelEndBase.h"

namespace torvane {

class Text;
class UIGroup;

/// The end of an attempt that missed the flag. On a time-limit level it shows whether the chest is still to be won, and
/// a time-out has a title and a picture of its own, apart from a fall.
class UILevelEndFail final : public UILevelEndBase {
public:
    static void Describe(Type<UILevelEndFail>& type);

    void Init() override;

private:
    Ref<UIGroup> hasbox;
    Ref<UIGroup> nobox;
    Ref<Node> duihao;  // the tick on a chest that was won before
    Ref<Text> m_Title;
    std::string m_FallTitle;
    std::string m_TimeUpTitle;
    Ref<Node> m_FallPicture;
    Ref<Node> m_TimeUpPicture;
};

}  // namespace torvane
