#include "game/tutorial/Guide.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kHoleSmoothSeconds = 0.2f;
/// How far right of the target's centre the hand is, in widths, so that it leaves the label readable.
constexpr float kHandOffset = 0.25f;
constexpr Vec2 kWorldMaskSize{200, 200};

Canvas& RootCanvas() {
    return *UIRoot::Instance->GetComponent<Canvas>();
}

Vec2 HandPosition(Vec2 centre, float width) {
    return {centre.x + width * kHandOffset, centre.y};
}

}  // namespace

REGISTER_COMPONENT(Guide);

void Guide::Describe(Type<Guide>& type) {
    type.Required("tap", &Guide::tap);
    type.Field("click_mask", &Guide::click_mask);
    type.Required("mask", &Guide::mask);
    type.State("center", &Guide::center);
    type.State("diameter", &Guide::diameter);
    type.State("current", &Guide::current);
}

void Guide::SetGuideTarget(Image& target, bool Tap) {
    SetMode(Mode::Hole);
    m_Target = target;
    center = Measure(target).Center();
    const RectTransform& rect = RectTransform::Of(target.GetNode());
    Log::Info("屏幕坐标中心点({:.1f}, {:.1f})", rect.ScreenCenter().x, rect.ScreenCenter().y);
    Log::Info("转换完之后的中心点：({:.1f}, {:.1f})", center.x, center.y);

    PlaceMask(center, rect.Size());
    if (Tap) {
        ShowHand(HandPosition(center, rect.Width()));
        tap->Play("Click");
    }
    OpenHole();
}

void Guide::SetGuideTarget(const Vec3& worldPosition) {
    SetMode(Mode::BlockedHand);
    const Vec2 position = WorldToCanvasPos(RootCanvas(), worldPosition);
    PlaceMask(position, kWorldMaskSize);
    ShowHand(position);
}

void Guide::SetTapOnly(Image& target) {
    SetMode(Mode::Hand);
    const Rect area = Measure(target);
    ShowHand(HandPosition(area.Center(), area.Size().x));
}

void Guide::Close() {
    SetMode(Mode::Closed);
}

void Guide::SetMode(Mode mode) {
    m_Mode = mode;
    GetComponent<CanvasGroup>()->SetAlpha(mode == Mode::Closed ? 0 : 1);
    const Ref<Image> darkness = GetComponent<Image>();
    darkness->SetEnabled(mode == Mode::Hole);
    darkness->SetRaycastTarget(mode == Mode::Hole);
    mask->SetRaycastTarget(mode == Mode::Hole || mode == Mode::BlockedHand);
    tap->GetNode().SetActive(false);
}

Rect Guide::Measure(Image& target) {
    Canvas::SettleAll();  // the target may have been shown or laid out only this frame
    const auto corners = RectTransform::Of(target.GetNode()).WorldCorners();
    const Rect area{WorldToCanvasPos(RootCanvas(), corners[0]), WorldToCanvasPos(RootCanvas(), corners[2])};
    diameter = glm::length(area.Size()) / 2;
    Log::Info("半径：{}", FloatToText(diameter));
    return area;
}

void Guide::PlaceMask(Vec2 position, Vec2 size) const {
    RectTransform::Of(mask->GetNode()).SetSize(size);
    mask->GetNode().SetLocalPosition(WithZ(position));
}

void Guide::ShowHand(Vec2 position) const {
    tap->GetNode().SetLocalPosition(WithZ(position));
    tap->GetNode().SetActive(true);
}

void Guide::OpenHole() {
    if (!material) {
        const Ref<Image> darkness = GetComponent<Image>();
        material = std::make_shared<Material>(*darkness->GetMaterial());
        darkness->SetMaterial(material);
    }
    material->SetVector("_Center", Vec4(center, 0, 0));

    Canvas& canvas = RootCanvas();
    float radius = current;
    for (const Vec3& corner : RectTransform::Of(canvas.GetNode()).WorldCorners())
        radius = std::max(radius, glm::distance(WorldToCanvasPos(canvas, corner), center));
    SetRadius(radius);
}

void Guide::SetRadius(float radius) {
    current = radius;
    if (material) material->SetFloat("_Silder", radius);
}

void Guide::OnUpdate() {
    // With nothing left in the hole to press, the darkness would take every tap for good.
    if (m_Mode == Mode::Hole && !(m_Target && m_Target->GetNode().IsActive())) Close();

    const float next = SmoothDamp(current, diameter, yVelocity, kHoleSmoothSeconds, Clock::DeltaTime());
    if (!Approximately(next, current)) SetRadius(next);
}

Vec2 Guide::WorldToCanvasPos(Canvas& canvas, const Vec3& world) {
    const Ref<Camera> camera = UIRoot::CurrentCamera();
    const Vec2 screenPoint = XY(camera ? camera->WorldToScreen(world) : world);
    return RectTransform::Of(canvas.GetNode()).ScreenToLocal(screenPoint).value_or(Vec2(0));
}

bool Guide::IsPointerOverUIObject() {
    return Pointers::IsOverControl(Input::PointerPosition());
}

}  // namespace torvane
