#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

/// A volume that brings up the hint about where to tap.
class DialogTapEnter final : public Component, public ITriggerListener2D {
private:
    void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace torvane
