#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

/// Logs the climber's entering a volume, for trying out where a tutorial's trigger should go.
class TutorialTrigger final : public Component, public ITriggerListener3D {
private:
    void OnTriggerEnter3D(Collider3D& other) override;
};

}  // namespace torvane
