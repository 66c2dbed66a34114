#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class Triggerable;

/// The top of a sub-level: the next one stands here, and to pass it is to have finished this one.
class EndlessEndMarker final : public SceneObject, public ITriggerable {
public:
    static void Describe(Type<EndlessEndMarker>& type);

    void PerformTriggeredAction() override;
    void Reset() override;

    int m_SceneIndex = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void HandleEventResurrectFinished(Vec2 playerPosition);

    Ref<Triggerable> m_Triggerable;
    int m_NumTimesTriggeredEvent = 0;
    float m_creatTime = 0;  // real seconds, at the last reset
};

}  // namespace torvane
