/*
 * Points the player at a control or a place in the world, with a dark screen that has a round
 * hole, with a tapping hand, or with both. Each public entry first sets the mode, which resets
 * what is drawn and what takes taps, then measures and places the mask and the hand. For a hole,
 * OpenHole starts with a radius that reaches the canvas corners, and OnUpdate shrinks it to the
 * target and follows the target when it moves. Positions are in the root canvas's local space,
 * except where screen pixels are compared.
 */
#include "game/tutorial/Guide.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "game/tutorial/TutorialHand.h"
#include "game/ui/framework/UIRoot.h"

namespace torvane {
namespace {

constexpr float kHoleSmoothSeconds = 0.2f;
// A world position has no rectangle to take a size from, so its mask has this fixed one.
constexpr Vec2 kWorldMaskSize{200, 200};
/// Pixels that a target may move before the hole and the hand go after it.
constexpr float kMovedPixels = 1;

Canvas& RootCanvas() {
    return *UIRoot::Instance->GetComponent<Canvas>();
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty start must not count, or its corner at the origin would stretch the result. Joined
    // to an empty one, (100,100)-(200,150) stays as it is.
    if (a.Width() <= 0 && a.Height() <= 0) return b;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool IsShownWords(Text& text) {
    return text.IsEnabled() && !text.GetText().empty();
}

Rect LinesOf(Text& text) {
    return text.GetRect().ScreenRect(text.LinesRect());
}

/// On the screen: what of a control is drawn, and the lines of its words. Either is empty where it has none. A control
/// without words of its own may be the face of a larger one, such as a gadget's tile, whose words lie over it.
std::pair<Rect, Rect> FaceAndWords(Node& control) {
    Rect face;
    Rect words;
    for (const Ref<Graphic>& graphic : control.GetComponentsInChildren<Graphic>()) {
        if (!graphic->IsEnabled()) continue;
        const RectTransform& rect = graphic->GetRect();
        // Texts are sorted out first, so that even an empty one never adds its rectangle to the
        // face.
        if (const Ref<Text> text = graphic.As<Text>()) {
            if (IsShownWords(*text)) words = Union(words, LinesOf(*text));
        } else if (rect.Width() > 0 && rect.Height() > 0) {
            face = Union(face, rect.ScreenRect());
        }
    }
    const Ref<Node> holder = control.Parent();
    // Only a control without words looks further, among all the texts under its parent, and takes
    // those whose lines overlap its face.
    if (words.Width() > 0 || !holder) return {face, words};
    for (const Ref<Text>& text : holder->GetComponentsInChildren<Text>()) {
        if (IsShownWords(*text) && face.Overlaps(LinesOf(*text))) words = Union(words, LinesOf(*text));
    }
    return {face, words};
}

/// Where a hand may tap on a control, best first: beside its words, to the right, the left, above and below.
std::vector<Vec2> SpotsBeside(const Rect& face, const Rect& words) {
    if (words.Width() <= 0) return {face.Center()};
    const Vec2 middle = face.Center();
    // Each spot lies halfway between the words and an edge of the face. With a face from 0 to 100
    // across and words from 30 to 70, the right spot is at 85 and the left at 15.
    return {{(words.max.x + face.max.x) / 2, middle.y},
            {(face.min.x + words.min.x) / 2, middle.y},
            {middle.x, (words.max.y + face.max.y) / 2},
            {middle.x, (face.min.y + words.min.y) / 2}};
}

}  // namespace

REGISTER_COMPONENT(Guide);

void Guide::Describe(Type<Guide>& type) {
    type.Required("tap", &Guide::tap);
    type.Required("m_Hand", &Guide::m_Hand);
    type.Field("click_mask", &Guide::click_mask);
    type.Required("mask", &Guide::mask);
    type.State("center", &Guide::center);
    type.State("diameter", &Guide::diameter);
    type.State("current", &Guide::current);
}

void Guide::SetGuideTarget(Image& target, bool Tap) {
    SetMode(Mode::Hole);
    m_Target = target;
    m_TargetHasHand = Tap;
    // Measuring settles the layout, so it must come before the position and size are read below.
    center = Measure(target).Center();
    const RectTransform& rect = RectTransform::Of(target.GetNode());
    m_TargetAt = rect.ScreenCenter();
    Log::Info("屏幕坐标中心点({:.1f}, {:.1f})", rect.ScreenCenter().x, rect.ScreenCenter().y);
    Log::Info("转换完之后的中心点：({:.1f}, {:.1f})", center.x, center.y);

    PlaceMask(center, rect.Size());
    if (Tap) {
        ShowHandOn(target);
        tap->Play("Click");
    }
    OpenHole();
}

void Guide::SetGuideTarget(const Vec3& worldPosition) {
    // In this mode OnUpdate follows no target, so the mask and the hand stay where they are put.
    SetMode(Mode::BlockedHand);
    const Vec2 position = WorldToCanvasPos(RootCanvas(), worldPosition);
    PlaceMask(position, kWorldMaskSize);
    ShowHand(position);
}

void Guide::SetTapOnly(Image& target) {
    SetMode(Mode::Hand);
    // The area is not needed, but the call settles the layout before the hand's spots are worked
    // out.
    Measure(target);
    ShowHandOn(target);
}

void Guide::Close() {
    SetMode(Mode::Closed);
}

// Every change of mode hides the hand, so a caller that wants it must show it afterwards. Only a
// hole has the darkness, and in Hand mode neither the darkness nor the mask takes taps.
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
    // Half the diagonal, so the circle passes through the target's corners: an area of 60 by 80
    // gives 50.
    diameter = glm::length(area.Size()) / 2;
    Log::Info("半径：{}", FloatToText(diameter));
    return area;
}

void Guide::PlaceMask(Vec2 position, Vec2 size) const {
    RectTransform::Of(mask->GetNode()).SetSize(size);
    mask->GetNode().SetLocalPosition(WithZ(position));
}

void Guide::ShowHand(Vec2 position) const {
    m_Hand->PointAt({&position, 1});
    tap->GetNode().SetActive(true);
}

void Guide::ShowHandOn(Image& target) const {
    const auto [face, words] = FaceAndWords(target.GetNode());
    const RectTransform& canvas = RectTransform::Of(GetNode());
    std::vector<Vec2> spots;
    // The order, best first, is kept. A spot that cannot be converted becomes the origin.
    for (const Vec2 spot : SpotsBeside(face, words)) spots.push_back(canvas.ScreenToLocal(spot).value_or(Vec2(0)));
    m_Hand->PointAt(spots, words);
    tap->GetNode().SetActive(true);
}

void Guide::FollowTarget() {
    const RectTransform& rect = RectTransform::Of(m_Target->GetNode());
    // The last position is kept until the limit is reached, so slow drift adds up: at 0.4 pixels a
    // frame, the third frame makes 1.2 and triggers the move.
    if (glm::distance(rect.ScreenCenter(), m_TargetAt) < kMovedPixels) return;
    m_TargetAt = rect.ScreenCenter();
    center = Measure(*m_Target).Center();
    PlaceMask(center, rect.Size());
    if (material) material->SetVector("_Center", Vec4(center, 0, 0));
    if (m_TargetHasHand) ShowHandOn(*m_Target);
}

void Guide::OpenHole() {
    if (!material) {
        const Ref<Image> darkness = GetComponent<Image>();
        // The hole's values are set on a copy, made once, so that other users of the original
        // material keep theirs.
        material = std::make_shared<Material>(*darkness->GetMaterial());
        darkness->SetMaterial(material);
    }
    material->SetVector("_Center", Vec4(center, 0, 0));

    Canvas& canvas = RootCanvas();
    // Starts at the farthest canvas corner, or at the current radius if that is larger, so the
    // hole closes in from outside. On a canvas of 600 by 800 with the hole in the middle, that is
    // at least 500.
    float radius = current;
    for (const Vec3& corner : RectTransform::Of(canvas.GetNode()).WorldCorners())
        radius = std::max(radius, glm::distance(WorldToCanvasPos(canvas, corner), center));
    SetRadius(radius);
}

// Keeps current and the shader's value in step. Before the first hole there is no material, and
// only current changes.
void Guide::SetRadius(float radius) {
    current = radius;
    if (material) material->SetFloat("_Silder", radius);
}

void Guide::OnUpdate() {
    // With nothing left in the hole to press, the darkness would take every tap for good.
    if (m_Mode == Mode::Hole && !(m_Target && m_Target->GetNode().IsActive())) Close();
    // The mode is checked again because Close may just have changed it, and the target may then be
    // gone.
    if (m_Mode == Mode::Hole) FollowTarget();

    // This runs in every mode, with yVelocity carrying the speed from frame to frame. Once the
    // radius has all but arrived, the material is no longer written.
    const float next = SmoothDamp(current, diameter, yVelocity, kHoleSmoothSeconds, Clock::DeltaTime());
    if (!Approximately(next, current)) SetRadius(next);
}

Vec2 Guide::WorldToCanvasPos(Canvas& canvas, const Vec3& world) {
    const Ref<Camera> camera = UIRoot::CurrentCamera();
    // Without a camera, the world position is taken as screen pixels already.
    const Vec2 screenPoint = XY(camera ? camera->WorldToScreen(world) : world);
    return RectTransform::Of(canvas.GetNode()).ScreenToLocal(screenPoint).value_or(Vec2(0));
}

bool Guide::IsPointerOverUIObject() {
    return Pointers::IsOverControl(Input::PointerPosition());
}

}  // namespace torvane
