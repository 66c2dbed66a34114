#include "game/tutorial/TutorialHand.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace torvane {
namespace {

/// Which way the glove reaches from the fingertip, best first: as drawn, then turned over one way or both.
constexpr std::array<Vec2, 4> kFacings{Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)};
/// How far its tap draws the glove back towards the wrist, in canvas units (the animation Tutorial/Hand).
constexpr Vec2 kTapTravel{16, -22};
/// The glove's picture, in shares of its rectangle from the bottom left: the pointing finger, then the palm and cuff.
constexpr std::array<Rect, 2> kGloveParts{Rect{{0.275f, 0.65f}, {0.475f, 0.97f}},
                                          Rect{{0.075f, 0.03f}, {0.925f, 0.65f}}};
/// A pose must fit this well to be taken.
constexpr float kWhollyFits = 0.999f;

float Area(const Rect& rect) {
    return std::max(0.0f, rect.Width()) * std::max(0.0f, rect.Height());
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

}  // namespace

REGISTER_COMPONENT(TutorialHand);

void TutorialHand::Describe(Type<TutorialHand>& type) {
    type.Required("m_Glove", &TutorialHand::m_Glove);
    type.Field("m_Ring", &TutorialHand::m_Ring);
    type.Field("m_FollowsCamera", &TutorialHand::m_FollowsCamera);
}

void TutorialHand::OnCreate() {
    if (m_Ring) m_RingSize = m_Ring->Size();
}

void TutorialHand::OnEnable() {
    s_Shown.push_back(this);
}

void TutorialHand::OnDisable() {
    std::erase(s_Shown, this);
}

std::vector<Rect> TutorialHand::GlovesShown() {
    std::vector<Rect> gloves;
    for (const TutorialHand* hand : s_Shown) std::ranges::copy(hand->GloveOnScreen(), std::back_inserter(gloves));
    return gloves;
}

void TutorialHand::PointAt(std::span<const Vec2> spots, const Rect& words) {
    if (spots.empty()) return;
    float best = -1;
    std::pair<Vec2, Vec2> bestPose{spots.front(), kFacings.front()};
    for (const Vec2 spot : spots) {
        GetNode().SetLocalPosition(WithZ(spot, GetNode().LocalPosition().z));
        // One in the world turns only left for right: its words hang above it, where an upturned glove would lie.
        for (const Vec2 facing : std::span(kFacings).first(m_FollowsCamera ? 2 : kFacings.size())) {
            Face(facing);
            const float fit = Fit(words);
            if (fit >= kWhollyFits) return FitRing(words);
            if (fit > best) best = fit, bestPose = {spot, facing};
        }
    }
    GetNode().SetLocalPosition(WithZ(bestPose.first, GetNode().LocalPosition().z));
    Face(bestPose.second);
    FitRing(words);
}

// The ring spreads from the fingertip as far as it can without washing over a letter: beside short words on a narrow
// button that is not far.
void TutorialHand::FitRing(const Rect& words) {
    if (!m_Ring) return;
    float diameter = m_RingSize.x;
    if (Area(words) > 0) {
        const RectTransform& hand = RectTransform::Of(GetNode());
        const Vec2 tip = hand.LocalToScreen(Vec2(0));
        const float pixelsPerUnit = glm::distance(hand.LocalToScreen(Vec2(1, 0)), tip);
        const float room = glm::distance(glm::clamp(tip, words.min, words.max), tip);
        if (pixelsPerUnit > 0) diameter = std::min(diameter, 2 * room / pixelsPerUnit);
    }
    m_Ring->SetSize(Vec2(diameter));
}

// A hand in the world turns over only when the camera has taken the glove off the screen, so that it does not flap.
void TutorialHand::OnLateUpdate() {
    if (!m_FollowsCamera || Fit({}) >= kWhollyFits) return;
    const Vec2 spot = XY(GetNode().LocalPosition());
    PointAt({&spot, 1});
}

std::array<Rect, 2> TutorialHand::GloveOnScreen() const {
    const Rect local = RectTransform::Of(*m_Glove).LocalRect();
    const RectTransform& hand = RectTransform::Of(GetNode());
    // A sheet in the world is seen at a slant, which only the camera knows.
    const Ref<Camera> camera = m_FollowsCamera ? Camera::Main() : nullptr;
    const auto toScreen = [&](Vec2 point) {
        return camera ? XY(camera->WorldToScreen(GetNode().PointToWorld(WithZ(point)))) : hand.LocalToScreen(point);
    };
    std::array<Rect, 2> parts;
    for (size_t part = 0; part < parts.size(); ++part) {
        const Rect share = kGloveParts[part];
        const Vec2 low = local.min + share.min * local.Size();
        const Vec2 high = local.min + share.max * local.Size();
        // At rest, and as far as its tap draws it back; where it is in the tap would make the hand turn over mid-tap.
        Rect reach{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
            const Vec2 atRest = XY(m_Glove->LocalRotation() * WithZ(corner));
            for (const Vec2 point : {atRest, atRest + kTapTravel}) {
                const Vec2 onScreen = toScreen(point);
                reach = {glm::min(reach.min, onScreen), glm::max(reach.max, onScreen)};
            }
        }
        parts[part] = reach;
    }
    return parts;
}

float TutorialHand::Fit(const Rect& words) const {
    float area = 0;
    float fits = 0;
    for (const Rect& part : GloveOnScreen()) {
        area += Area(part);
        fits += Area(Intersection(part, {.max = Vec2(Screen::Size())}));
        if (Area(words) > 0) fits -= Area(Intersection(part, words));
    }
    return area > 0 ? fits / area : 0;
}

void TutorialHand::Face(Vec2 facing) {
    const Vec3 scale = GetNode().LocalScale();
    GetNode().SetLocalScale({std::abs(scale.x) * facing.x, std::abs(scale.y) * facing.y, scale.z});
}

}  // namespace torvane
