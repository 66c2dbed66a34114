#pragma once

#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Image;
class Text;
class Texture;
class UIStyler;
class UserMissionItem;
enum class MissionStatus;

/// The small counter of the in-level mission display. Bound to a mission it shows that mission's progress and keeps
/// it up to date; unbound it is a floating "+n", with an icon if given one.
class UIMissionCounter final : public UIGroup {
public:
    static void Describe(Type<UIMissionCounter>& type);

    /// An auto-hiding counter stays hidden until its mission moves, then fades away again.
    void Bind(Ref<UserMissionItem> mission, bool autoHide, bool leftText);
    void UpdateView();
    /// None hides the icon.
    void SetIcon(std::shared_ptr<const Texture> picture);
    void SetValue(std::string text);
    void Dispose();

    const std::string& Text() const;
    Ref<UserMissionItem> MissionItem;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    void OnMissionUpdate(const std::string& missionId, float value);
    void OnMissionStatusChange(const std::string& missionId, MissionStatus status);
    Sequence CR_AutoHide();

    Ref<torvane::Text> m_text;
    Ref<Image> m_icon;
    Ref<UIStyler> m_styler;
    std::string m_missionId;
    bool m_autoHide = false;
    SequenceHandle m_CRAutoHide;
};

}  // namespace torvane
