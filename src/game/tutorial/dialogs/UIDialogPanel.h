#pragma once

#include "game/core/config/DialogConfig.h"
#include "game/ui/framework/UIGroup.h"

namespace torvane {

class Button;
class Image;
class Text;
class UIDialogCountDown;

/// The box in which somebody says a line. The line's type decides whether a tap, a timer or its caller ends it.
class UIDialogPanel final : public UIGroup {
public:
    static void Describe(Type<UIDialogPanel>& type);

    /// For the dialog manager alone.
    void UpdateDialog(const DialogConfigItem& row, float time, float y);
    void ClosePanel();
    /// Counts down from three, and then resumes a paused level.
    Sequence CR_Countdown();

    Ref<Image> NextButton;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ShowDialog(float time);
    void DressForType() const;
    void NextStep();
    void FinishGroup();

    Ref<Button> m_Button_Continue;
    Ref<Button> m_Button_Next;
    Ref<Image> m_Image_Icon;
    Ref<Image> m_Image_Background;
    Ref<Text> m_localize_context;
    Ref<Node> m_Dialog;
    Ref<UIDialogCountDown> uIDialogCount;
    float m_FadeTime = 0;  // the seconds for which an Auto line stays

    Ref<Image> m_Image_Mask;
    int m_currentID = 0;
    int m_next_id = 0;
    int m_groupid = 0;
    int m_actorId = 0;
    DialogType m_type = DialogType::Auto;
    bool m_showMenu = false;
    float m_y = 0;
    bool m_start_time = false;
    float m_time_count = 0;
};

}  // namespace torvane
