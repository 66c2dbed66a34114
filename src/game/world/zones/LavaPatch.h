#pragma once

#include "engine/physics/Contacts.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

/// Heats whatever is in it, more slowly on a climb with the coolant.
class LavaPatch final : public SceneObject, public ITriggerListener2D {
public:
    static void Describe(Type<LavaPatch>& type);

    bool IsHasCoolant = false;

private:
    void OnStart() override;
    void OnPlayerBeginClimb() override { ChooseHeatRate(); }
    bool DisableInEndlessModeIfNotAllowed(const EndlessBaseConfig& endlessBaseConfig) override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void ChooseHeatRate();

    float m_RateOfHeatTransfer = 0;  // degrees a second
};

}  // namespace torvane
