/*
 * Drives the stock controls as a finger, a wheel or a keyboard would and checks what they report.
 * A test adds a control from YAML to the inherited canvas, lets frames run so that layout and
 * queued input take effect, then reads the control or the fixture's click counter. Touch points
 * are given relative to kMiddle, and the expected figures follow from the sizes in the YAML.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "support/CanvasTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public CanvasTest {
protected:
    // Lists must still coast and spring back with the time scale at zero, so a control that is
    // moved onto scaled time fails here.
    ControlsTest() { Clock::SetTimeScale(0); }

    void CountClicks(std::string_view name) {
        Find<Button>(name)->OnClick.Subscribe(m_Canvas.Get(), [this] { ++m_Clicks; });
    }

    /// 400 high, over a button that is 1000 high.
    Ref<ScrollView> AddList() {
        // The row is 600 taller than the list. That travel maps to a normalized position of 1 at
        // the top and 0 at the bottom, and the zero padding keeps the figure exact.
        Add(R"(
            name: List
            use: UI/Kit/VerticalList
            RectTransform: {anchor: center, size: 400}
            children:
              Viewport/Content:
                VerticalLayout: {padding: 0}
                children: {Row: {RectTransform: {size: 1000}, Image: {}, Button: {}}})");
        CountClicks("Row");
        RunFrames();
        return Find<ScrollView>("List");
    }

    int m_Clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedWhileUsable) {
    Add("{name: Group, CanvasGroup: {}, children: {Go: {use: UI/Kit/MainButton}}}");
    CountClicks("Go");
    Tap(kMiddle);
    Tap(kMiddle + Vec2(0, 58));  // where it sinks away from the finger
    EXPECT_EQ(m_Clicks, 2);

    // The finger has left the button before it lifts, so the count stays at two.
    DragBy(kMiddle, {0, 300});
    Release();
    Find<CanvasGroup>("Group")->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_THAT(Pointers::PressableControls(), IsEmpty());
    // The group is made usable again so that the button's own flag is what refuses the next tap.
    Find<CanvasGroup>("Group")->SetInteractable(true);
    Find<Button>("Go")->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(ControlsTest, RaysListHitsFrontFirstAndRespectMasksGroupsAndSorting) {
    // Added first, so sibling order would put it at the back; its sorting order of 1 brings it to
    // the head of the hits.
    const Ref<Node> raised = Add("{Image: {}, Canvas: {overrideSorting: true, sortingOrder: 1}}");
    const Ref<Node> button = Add("{RectTransform: {}, Image: {}, Button: {}}");
    const Ref<Node> unseen = Add("Image: {alpha: 0}");
    Add("{Image: {}, CanvasGroup: {blocksRaycasts: false}}");
    // Wide reaches over the middle, but the mask of its parent, 200 to the right, cuts it off
    // there.
    Add("{RectTransform: {at: [200, 0]}, Mask: {}, children: {Wide: {RectTransform: {size: 900}, Image: {}}}}");
    EXPECT_THAT(Pointers::Raycast(kMiddle), ElementsAre(raised, unseen, button));
    EXPECT_THAT(Pointers::PressableControls(), IsEmpty());

    DestroyNow(raised);
    DestroyNow(unseen);
    ASSERT_EQ(Pointers::PressableControls().size(), 1u);
    EXPECT_EQ(Pointers::PressTarget(kMiddle), button);
}

TEST_F(ControlsTest, APressStillCountsAsOnAControlThatItHid) {
    const Ref<Node> panel = Add("{Image: {}, EventTrigger: {}}");
    panel->GetComponent<EventTrigger>()->On(PointerEventType::Down).Subscribe(panel.Get(), [&] {
        panel->SetActive(false);
    });
    Input::QueuePress(kMiddle);
    RunFrames();
    EXPECT_FALSE(panel->IsActive());
    EXPECT_TRUE(Pointers::IsOverControl());
    RunFrames();
    EXPECT_FALSE(Pointers::IsOverControl());
}

TEST_F(ControlsTest, DraggingAListScrollsAndCoastsWithoutClickingItsRow) {
    const Ref<ScrollView> list = AddList();
    EXPECT_FLOAT_EQ(list->NormalizedPosition().y, 1);
    // 120 of the 600 travel is 0.2, which takes the position from 1 to 0.8.
    DragBy(kMiddle, {0, 120});
    EXPECT_NEAR(list->NormalizedPosition().y, 0.8f, 0.01f);
    Release();
    RunSeconds(0.3f);
    EXPECT_LT(list->NormalizedPosition().y, 0.7f);
    EXPECT_EQ(m_Clicks, 0);

    Tap(kMiddle);
    EXPECT_EQ(list->Velocity(), Vec2(0));
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(ControlsTest, AListSpringsBackStopsOrRunsOnAtItsEnd) {
    const Ref<ScrollView> list = AddList();
    for (const ScrollMovement movement : EnumValues<ScrollMovement>()) {
        list->SetMovement(movement);
        // Unrestricted leaves the list beyond its end, so the position is reset for the next
        // movement.
        list->SetVerticalPosition(1);
        DragBy(kMiddle, {0, -150});
        EXPECT_EQ(list->NormalizedPosition().y > 1.01f, movement != ScrollMovement::Clamped);
        Release();
        RunSeconds(2);
        EXPECT_EQ(list->NormalizedPosition().y > 1.01f, movement == ScrollMovement::Unrestricted);
    }
}

TEST_F(ControlsTest, TheWheelAndCodeMoveAList) {
    const Ref<ScrollView> list = AddList();
    Input::QueueMove(kMiddle);
    Input::QueueWheel(-2);
    RunFrames(2);
    // The wheel has moved 180 of the 600: 1 - 0.3 = 0.7.
    EXPECT_NEAR(list->NormalizedPosition().y, 0.7f, 0.001f);
    list->SetEnabled(false);
    list->SetVerticalPosition(0);
    EXPECT_THAT(list->Content()->WorldCorners()[0], IsAt(175, 467));
}

TEST_F(ControlsTest, TabsKeepExactlyOneChosen) {
    Add("{use: UI/Kit/Tabs, children: {A: {use: UI/Kit/Tab, Toggle: {isOn: true}}, B: {use: UI/Kit/Tab}}}");
    RunFrames();
    Tap(Find("B")->ScreenCenter());
    // The second tap hits the tab that is already on and must not switch it off.
    Tap(Find("B")->ScreenCenter());
    EXPECT_FALSE(Find("A")->GetNode().FindChild("Chosen")->IsActive());
    EXPECT_TRUE(Find<Toggle>("B")->IsOn());
}

TEST_F(ControlsTest, ASliderFollowsThePointerToItsEnd) {
    const Ref<Slider> slider = Add("use: UI/Kit/Slider")->GetComponent<Slider>();
    // The middle stands for 0.5, and 87 is a quarter of the handle's travel: the value becomes
    // 0.75 and the handle moves from 375 to 462.
    DragBy(kMiddle, {87, 0});
    EXPECT_NEAR(slider->GetValue(), 0.75f, 0.001f);
    EXPECT_THAT(Find("Handle")->ScreenCenter(), IsAt(462, 667));
    Input::QueueMove({740, 0});
    RunFrames();
    EXPECT_EQ(slider->GetValue(), 1);
}

TEST_F(ControlsTest, AFieldTakesTypingOnlyWhileFocused) {
    const Ref<InputField> field =
        Add("{use: UI/Kit/InputField, InputField: {maxLength: 3}}")->GetComponent<InputField>();
    Tap(kMiddle);
    // The limit counts characters, not bytes: the third character takes three bytes in UTF-8 and
    // still fits, while d is dropped.
    Input::QueueText("ab山d");
    RunFrames();
    EXPECT_EQ(field->GetText(), "ab山");
    Input::QueueKeyTap("Backspace");
    RunFrames(2);
    Tap({5, 5});
    Input::QueueText("x");
    RunFrames();
    EXPECT_EQ(field->GetText(), "ab");
}

}  // namespace
}  // namespace torvane
