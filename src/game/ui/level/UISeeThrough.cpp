#include "game/ui/level/UISeeThrough.h"

#include <unordered_map>

#include "engine/base/Clock.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/world/base/SceneObject.h"
#include "game/world/effects/ParticlePulse.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/zones/InstaDeathZone.h"

namespace torvane {
namespace {

/// Of its height, how far round what it draws it looks.
constexpr float kBerth = 0.5f;
/// It looks so often, not each frame: every renderer in view is measured.
constexpr float kLookSeconds = 0.05f;

/// Models, and the grit, which is drawn as particles.
bool IsLookedAt(const Renderer& renderer) {
    return dynamic_cast<const MeshRenderer*>(&renderer) ||
           (dynamic_cast<const ParticleSystem*>(&renderer) && renderer.GetComponent<ParticlePulse>());
}

/// Whether what a renderer draws is something that the level placed and that a player looks out for: any of its
/// objects, but a pickup already taken, its spikes, and the grit that dribbles below something about to fall. It
/// holds while the scenes keep their shape, but for whether a pickup has been taken.
struct Standing {
    bool matters = false;
    Ref<Pickup> pickup;

    bool MattersNow() const { return pickup ? pickup->m_PickupState == PickupState::NotCollected : matters; }
};

Standing StandingOf(const Renderer& renderer) {
    if (!IsLookedAt(renderer)) return {};
    const Node& drawn = renderer.GetNode();
    if (const Ref<SceneObject> object = drawn.GetComponentInParents<SceneObject>()) {
        const Ref<Pickup> pickup = object.As<Pickup>();
        return {.matters = !pickup, .pickup = pickup};
    }
    return {.matters = drawn.GetComponentInParents<InstaDeathZone>() || drawn.GetComponent<ParticlePulse>()};
}

/// The parts look over the renderers in view every few frames, mostly the same ones, so what each stands for is kept
/// until a node or component comes or goes, or a node moves among the nodes.
const Standing& KnownStandingOf(const Renderer& renderer) {
    [[clang::no_destroy]] static std::unordered_map<const Renderer*, Standing> known;
    static uint64_t knownAtReshape = 0;
    if (std::exchange(knownAtReshape, Node::ReshapesSoFar()) != Node::ReshapesSoFar()) known.clear();
    const auto [entry, isNew] = known.try_emplace(&renderer);
    if (isNew) entry->second = StandingOf(renderer);
    return entry->second;
}

/// Of the renderers in view, in their order, those that may matter. What is in view changes little from one look to
/// the next, so the list is kept while it and the scenes' shape stay the same; a pickup is still asked about its state.
const std::vector<std::pair<const Renderer*, Standing>>& CandidatesInView() {
    [[clang::no_destroy]] static std::vector<Renderer*> inView;
    [[clang::no_destroy]] static std::vector<std::pair<const Renderer*, Standing>> candidates;
    static uint64_t atReshape = 0;
    if (std::exchange(atReshape, Node::ReshapesSoFar()) == Node::ReshapesSoFar() && inView == Renderer::AllInView())
        return candidates;
    inView = Renderer::AllInView();
    candidates.clear();
    for (const Renderer* renderer : inView) {
        const Standing& standing = KnownStandingOf(*renderer);
        if (standing.matters || standing.pickup) candidates.emplace_back(renderer, standing);
    }
    return candidates;
}

}  // namespace

REGISTER_COMPONENT(UISeeThrough);

void UISeeThrough::Describe(Type<UISeeThrough>& type) {
    type.Field("m_SeeThroughAlpha", &UISeeThrough::m_SeeThroughAlpha);
    type.Field("m_FadeSeconds", &UISeeThrough::m_FadeSeconds);
    type.Field("m_KeepsTaps", &UISeeThrough::m_KeepsTaps);
    type.State("m_IsSeeingThrough", &UISeeThrough::m_IsSeeingThrough);
}

void UISeeThrough::OnCreate() {
    m_Group = GetComponent<CanvasGroup>();
    if (!m_Group) m_Group = GetNode().AddComponent<CanvasGroup>();
}

void UISeeThrough::OnEnable() {
    // It comes up as it should be at once, not fading in from how it was when it went.
    m_IsSeeingThrough = LiesOverSomething();
    m_Group->SetAlpha(m_IsSeeingThrough ? m_SeeThroughAlpha : 1);
    m_Group->SetBlocksRaycasts(m_KeepsTaps || !m_IsSeeingThrough);
    m_SecondsToNextLook = kLookSeconds;
}

void UISeeThrough::OnLateUpdate() {
    const float seconds = Clock::RealDeltaTime();
    if ((m_SecondsToNextLook -= seconds) <= 0) {
        m_SecondsToNextLook = kLookSeconds;
        m_IsSeeingThrough = LiesOverSomething();
        m_Group->SetBlocksRaycasts(m_KeepsTaps || !m_IsSeeingThrough);
    }
    const float target = m_IsSeeingThrough ? m_SeeThroughAlpha : 1;
    const float step = m_FadeSeconds > 0 ? seconds * (1 - m_SeeThroughAlpha) / m_FadeSeconds : 1;
    const float alpha = m_Group->Alpha();
    m_Group->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

Rect UISeeThrough::DrawnRect() const {
    // Before it first comes up it has drawn nothing yet, and takes its whole rectangle.
    const Rect drawn = Graphic::DrawnOnScreen(GetNode());
    return drawn.Width() > 0 ? drawn : RectTransform::Of(GetNode()).ScreenRect();
}

bool UISeeThrough::LiesOverSomething() const {
    const Ref<Camera> camera = Camera::Main();
    const Rect drawn = DrawnRect();
    if (!camera || drawn.Width() <= 0) return false;
    // A little round it too, so that it has faded by the time that what comes its way is under it.
    const float berth = drawn.Height() * kBerth;
    const Rect near{drawn.min - berth, drawn.max + berth};
    // Of what the camera drew, only what matters is looked at further. Each part looks at the same renderers from the
    // same camera, so the rectangles that one works out serve the others until something moves.
    const ScreenProjection projection = camera->Projection();
    return std::ranges::any_of(CandidatesInView(), [&](const auto& candidate) {
        const auto& [renderer, standing] = candidate;
        if (!standing.MattersNow()) return false;
        const std::optional<Rect> rect = renderer->ScreenRect(projection);
        return rect && near.Overlaps(*rect);
    });
}

}  // namespace torvane
