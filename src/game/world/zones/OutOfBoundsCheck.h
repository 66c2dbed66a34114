#pragma once

#include "engine/physics/Contacts.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class PhysicalObject;

/// The volume around a level. Whatever lives dies on leaving it, and all but the climber are then put to rest.
class OutOfBoundsCheck final : public SceneObject, public ITriggerListener2D {
public:
    static void Describe(Type<OutOfBoundsCheck>& type);

    void Reset() override;

private:
    void OnStart() override;
    void OnTriggerExit2D(Collider2D& other) override;
    Sequence CR_StopObjectAfterDelay(Ref<PhysicalObject> object);

    float m_DelayTillFreezeOutOfBoundsObject = 2;             // seconds
    float m_TimeAfterBeingInitialisedObjCanBeChecked = 0.2f;  // seconds
    float m_YOffsetForEndlessMode = 65;
};

}  // namespace torvane
