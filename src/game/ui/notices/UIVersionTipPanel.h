#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Button;
class Text;

/// Tells the player that the saved game is newer than the game itself.
class UIVersionTipPanel final : public Component {
public:
    static void Describe(Type<UIVersionTipPanel>& type);

    void ShowPanel(const std::string& version);

private:
    void OnStart() override;
    void LoadUpdata();

    Ref<Text> m_Text_Version;
    Ref<Button> LoadBtn;
};

}  // namespace torvane
