#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace torvane {

class RectTransform;

/// The tapping hand of the tutorials, which keeps its glove on the screen and off the words of what it points at.
///
/// The glove reaches down and to the right of the fingertip. Where that would leave the screen or lie over the words,
/// the hand is turned over, left for right or top for bottom, and failing that taps at the next spot it is given. One
/// that hangs in the world turns only left for right, as the camera moves. The ring of its tap stops short of the
/// words.
class TutorialHand final : public Component {
public:
    static void Describe(Type<TutorialHand>& type);

    /// Taps at the first of these spots, in its parent's units, at which the glove can lie on the screen and clear of
    /// the words (a screen rectangle; empty for none). Where none will do, at the first, as best it can.
    void PointAt(std::span<const Vec2> spots, const Rect& words = {});
    /// Where the glove lies on the screen as the hand is now, wherever in its tap it is: its finger, and the rest.
    std::array<Rect, 2> GloveOnScreen() const;
    /// The same for every hand that is shown, so that words can keep out from under them.
    static std::vector<Rect> GlovesShown();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// How far the glove lies within the screen and off the words, from 0 to 1: 1 is wholly.
    float Fit(const Rect& words) const;
    void Face(Vec2 facing);
    /// Sizes the ring that spreads from the fingertip to keep clear of the words.
    void FitRing(const Rect& words);

    Ref<Node> m_Glove;
    Ref<RectTransform> m_Ring;
    Vec2 m_RingSize{0};  // as authored, in its parent's units
    /// A hand that hangs in the world stays where it is put, and turns over as the camera moves.
    bool m_FollowsCamera = false;

    static inline std::vector<const TutorialHand*> s_Shown;
};

}  // namespace torvane
