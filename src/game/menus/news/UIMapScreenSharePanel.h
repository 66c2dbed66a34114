#pragma once

#include "game/ui/framework/UIGroupSubMenu.h"

namespace torvane {

class Animator;
class Image;
class Text;

/// The newspaper that announces a zone. It takes the zone's id.
class UIMapScreenSharePanel final : public UIGroupSubMenu {
public:
    static void Describe(Type<UIMapScreenSharePanel>& type);

    /// The entrance calls it as it ends.
    void AniReady();
    void ButtonShare();
    /// Flies to the zone, and opens it.
    void ButtonGo();

private:
    void InitSubMenu(const std::any& param) override;
    void ShowNews();

    Ref<Image> m_ImagePicture;
    Ref<Text> m_TextTitle;
    Ref<Text> m_TextMessage;
    Ref<Animator> m_AniShow;
    Ref<UIGroup> m_UIGroupToolbar;

    std::string m_zoneId;
};

}  // namespace torvane
