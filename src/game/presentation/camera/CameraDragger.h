#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Slides a camera under the player's finger, and can glide it to a place.
class CameraDragger final : public Component {
public:
    static void Describe(Type<CameraDragger>& type);

    static inline Event<> OnFinishedMovingToLocation;

    void HandleEventMapUpdating(Vec3 location, float duration) {
        StartSequence(CR_TransitionToNewPosition(location, duration));
    }

private:
    void OnStart() override;
    void OnUpdate() override;

    /// A moving touch's position, in screen heights.
    static std::optional<Vec2> GetMouseOrTouchPositionRelative();
    std::optional<Vec2> GetDragDelta() const;
    Sequence CR_TransitionToNewPosition(Vec3 location, float duration);
    static void SendEventFinishedMovingToLocation() { OnFinishedMovingToLocation.Raise(); }

    bool m_DraggingEnabled = true;
    float m_DragSpeedEditor = 10060;
    float m_DragSpeedMobile = 20120;
    Curve m_MovementTransitionSpeed = Curve::Smooth({{0, 0}, {1, 1}});

    bool m_InputActive = false;
    std::optional<Vec2> m_MousePosLastFrame;
};

}  // namespace torvane
