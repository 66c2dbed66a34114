#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class ActionTrigger;

/// One of a chain of hands in a level. Each shows where to tap until the climber reaches its trigger, or until what it
/// points at has gone: taken, or no longer there at all. Then the next one takes over.
class TutorialHandGuide final : public Component {
public:
    static void Describe(Type<TutorialHandGuide>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStartSequenceFinished();
    void OnReached();
    void PassOn();
    bool IsTargetGone() const;

    Ref<Node> m_nextHandGuide;
    bool isFirst = false;
    Ref<ActionTrigger> m_trigger;
    /// What the hand points at, if it points at a thing rather than a spot.
    Ref<Node> m_Target;
    bool m_HasTarget = false;
};

}  // namespace torvane
