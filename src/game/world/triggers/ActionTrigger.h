#pragma once

#include "engine/physics/Contacts.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class DynamicObject;
class Triggerable;

/// A volume that fires relays when the climber enters it, or one chosen object instead.
class ActionTrigger final : public SceneObject, public ITriggerListener2D {
public:
    static void Describe(Type<ActionTrigger>& type);

    void Reset() override;

    /// Called on every contact from the one that fires it until the next life.
    std::function<void()> onTriggerActivated;

private:
    void OnStart() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    bool IsSetOffBy(const Collider2D& other) const;

    /// Without a list, the volume does nothing at all.
    std::optional<std::vector<Ref<Triggerable>>> m_ObjectsToTrigger{std::in_place};
    Ref<Node> m_ParentOfSeveralTriggers;  // in place of the list
    Ref<DynamicObject> m_TriggeredByDynamicObjInsteadOfPlayer;
    bool m_TriggerOncePerLife = true;
    bool m_TriggeredThisLife = false;
};

}  // namespace torvane
