/*
 * Plays the opening of a gift box picked with the pointer and puts the boxes back when the screen
 * closes. GachaBoxHit turns a press into a ray and hands the node it strikes to StartGachaAnim,
 * which builds one tween sequence. isGachaAnim blocks further presses until that sequence ends.
 * m_currentSeq is kept after the end, so SetActiveState can tell that a box has moved and
 * ResetBoxes is needed.
 */
#include "game/liveops/gifts/UIDailyGachaScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr size_t kMostBoxes = 8;
constexpr float kRayLength = 200;
constexpr auto kLid = "gaizi";
/// The depth of each box at rest; the second four stand in a row below the first.
constexpr std::array<float, kMostBoxes> kRestDepths{-90, -6, 77, 160, -90, -6, 77, 160};
constexpr float kLowerRowY = -240;

constexpr float kSlideX = 120;
constexpr float kSlideSeconds = 0.6f;
constexpr Vec3 kFacingTurn{90, 0, 0};
constexpr float kTurnSeconds = 0.45f;
constexpr float kOpenScale = 1.3f;
constexpr Vec3 kPresented{160, -30, -95};
constexpr float kPresentSeconds = 0.3f;
constexpr Vec3 kLidOpen{0, -100, 0};
constexpr float kLidSeconds = 0.25f;

}  // namespace

REGISTER_COMPONENT(UIDailyGachaScreen);

void UIDailyGachaScreen::Describe(Type<UIDailyGachaScreen>& type) {
    type.Extends<UIGroupSubMenu>();
    type.Required("gachaBoxTrans", &UIDailyGachaScreen::gachaBoxTrans);
    type.State("isGachaAnim", &UIDailyGachaScreen::isGachaAnim);
    type.Operation("StartGachaAnim", &UIDailyGachaScreen::StartGachaAnim);
}

void UIDailyGachaScreen::OnCreate() {
    UIGroupSubMenu::OnCreate();
    Instance = this;
    if (gachaBoxTrans.size() > kMostBoxes) {
        Log::Warning("A gift-box screen takes {} boxes, not {}", kMostBoxes, gachaBoxTrans.size());
        // ResetBoxes indexes kRestDepths by box, so the list must not be longer than that table.
        gachaBoxTrans.resize(kMostBoxes);
    }
}

void UIDailyGachaScreen::OnDestroy() {
    // Another screen may have set Instance in the meantime, and its entry must stay.
    if (Instance == this) Instance = nullptr;
}

void UIDailyGachaScreen::GachaBoxHit() {
    if (!Input::WasPressed() || isGachaAnim) return;
    const Ref<Camera> camera = UIRoot::CurrentCamera() ? UIRoot::CurrentCamera() : Camera::Main();
    if (!camera) return;
    ray = camera->ScreenToRay(Input::PointerPosition());
    raycastHit = Physics3D::Raycast(ray, kRayLength);
    if (!raycastHit) return;
    Log::Error("================={}", raycastHit->node->Name());
    StartGachaAnim(raycastHit->node);
}

// With a lid the opening takes 0.6 + 0.3 + 0.25 = 1.15 seconds, and 0.9 without one; the turn and
// the growth, 0.45 each, run inside the slide. The last call lets GachaBoxHit accept presses
// again.
void UIDailyGachaScreen::StartGachaAnim(Ref<Node> box) {
    if (!box) return;
    isGachaAnim = true;
    const Ref<Node> lid = box->FindDescendant(kLid);
    const TweenSequence opening = TweenSequence(this)
                                      .Append(Tweens::MoveLocalX(box, kSlideX, kSlideSeconds))
                                      // The box turns and grows as it slides out, not after.
                                      .Join(Tweens::RotateLocal(box, kFacingTurn, kTurnSeconds))
                                      .Join(Tweens::Scale(box, kOpenScale, kTurnSeconds))
                                      .Append(Tweens::MoveLocal(box, kPresented, kPresentSeconds));
    if (lid) opening.Append(Tweens::RotateLocal(lid, kLidOpen, kLidSeconds));
    opening.AppendCall([this] { isGachaAnim = false; });
    m_currentSeq = opening;
}

void UIDailyGachaScreen::SetActiveState(bool switchOn) {
    UIGroupSubMenu::SetActiveState(switchOn);
    if (switchOn) return;
    Log::Info("================XXXXXXXXXXXXXXX===============");
    // No sequence means no box has been opened since the last reset, so the boxes are left as they
    // are.
    if (!m_currentSeq) return;
    std::exchange(m_currentSeq, std::nullopt)->Kill();
    // A sequence killed midway has not reached its closing call, so the flag is cleared here; left
    // set, it would make GachaBoxHit ignore every later press.
    isGachaAnim = false;
    ResetBoxes();
}

void UIDailyGachaScreen::ResetBoxes() {
    const size_t half = gachaBoxTrans.size() / 2;
    for (size_t i = 0; i < gachaBoxTrans.size(); ++i) {
        const Ref<Node>& box = gachaBoxTrans[i];
        // Tweens still running on the box go first, or they could move it away from its rest
        // position again.
        Tweens::Kill(box);
        box->SetLocalPosition({0, i < half ? 0 : kLowerRowY, kRestDepths[i]});
        box->SetLocalScale(Vec3(1));
        box->SetLocalRotation(Quat(1, 0, 0, 0));
        if (const Ref<Node> lid = box->FindDescendant(kLid)) {
            Tweens::Kill(lid);
            lid->SetLocalRotation(Quat(1, 0, 0, 0));
        }
    }
}

}  // namespace torvane
