#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
class Texture;
class UIStyler;

/// The tag that floats over a peak: a lock, the share of its survivors rescued, or a tick once they all are.
class ZoneInfoGoalPanel final : public UIGroup {
public:
    static void Describe(Type<ZoneInfoGoalPanel>& type);

    void InitialisePanel(std::string zoneId);
    void RefreshDisplay();

private:
    void OnStart() override;
    void OnZoneSelected(const std::string& zoneId);
    void ShowIcon(std::shared_ptr<const Texture> picture);

    Ref<Text> m_txtRatio;
    Ref<Image> m_ImageIcon;
    std::shared_ptr<const Texture> m_SpriteLock;
    std::shared_ptr<const Texture> m_SpriteComplete;
    Ref<Image> m_ImageBorder;
    Ref<Image> m_ImageLight;
    Ref<UIStyler> m_StyleryBg;
    std::string m_zoneId;
};

}  // namespace torvane
