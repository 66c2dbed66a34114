#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;
class Canvas;
class Image;
struct Material;
class TutorialHand;

/// The overlay that tutorials point with: a tapping hand, and a darkness whose hole closes in on one control.
class Guide final : public Component {
public:
    static void Describe(Type<Guide>& type);

    /// Only taps on the target get through. The overlay closes by itself if the target is hidden or destroyed.
    void SetGuideTarget(Image& target, bool Tap);
    /// The hand over a point of the world, with taps blocked just around it.
    void SetGuideTarget(const Vec3& worldPosition);
    /// The hand alone: nothing is darkened or blocked.
    void SetTapOnly(Image& target);
    void Close();

    /// Zero if the point cannot be placed on that canvas.
    static Vec2 WorldToCanvasPos(Canvas& canvas, const Vec3& world);
    static bool IsPointerOverUIObject();

private:
    enum class Mode { Closed, Hand, BlockedHand, Hole };

    void OnUpdate() override;
    void SetMode(Mode mode);
    /// Sets the radius to ease towards, and gives the target's rectangle on the canvas.
    Rect Measure(Image& target);
    void PlaceMask(Vec2 position, Vec2 size) const;
    void ShowHand(Vec2 position) const;
    /// On the target, beside its words rather than over them.
    void ShowHandOn(Image& target) const;
    /// Keeps the hole, the mask and the hand on a target that moves, as one still sliding into place does.
    void FollowTarget();
    void OpenHole();
    void SetRadius(float radius);

    Ref<Animator> tap;
    Ref<TutorialHand> m_Hand;
    Ref<Image> click_mask;  // the steps' to switch, not the overlay's
    Ref<Image> mask;        // lies over the target, and passes taps on to it

    Mode m_Mode = Mode::Closed;
    Ref<Image> m_Target;
    bool m_TargetHasHand = false;
    Vec2 m_TargetAt{0};  // the centre of the target on the screen, when it was last measured
    std::shared_ptr<Material> material;
    // In canvas units.
    Vec2 center{0};
    float diameter = 0;  // the radius that the hole is heading for
    float current = 0;
    float yVelocity = 0;
};

}  // namespace torvane
