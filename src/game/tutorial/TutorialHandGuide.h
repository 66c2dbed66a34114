#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class ActionTrigger;

/// One of a chain of hands in a level. Each shows where to tap until the climber reaches its trigger.
class TutorialHandGuide final : public Component {
public:
    static void Describe(Type<TutorialHandGuide>& type);

private:
    void OnCreate() override;
    void OnStartSequenceFinished();
    void OnReached();

    Ref<Node> m_nextHandGuide;
    bool isFirst = false;
    Ref<ActionTrigger> m_trigger;
};

}  // namespace torvane
