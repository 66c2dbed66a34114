#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Text;

/// The launcher's panel for a peak: its name, and the way in if it is unlocked.
class UIZoneInfo final : public UIGroup {
public:
    static void Describe(Type<UIZoneInfo>& type);

    void ButtonOpen();

private:
    void OnCreate() override;
    void OnZoneSelected(const std::string& zoneId);

    Ref<Text> m_TextZoneName;
    Ref<Node> m_ButtonOpen;
    Ref<Node> m_ButtonLocked;
    std::string m_zoneId;
};

}  // namespace torvane
