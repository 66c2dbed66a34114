#pragma once

#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

/// A model that turns slowly by itself, and that a finger can spin.
class Rotate3DWorld final : public Component, public IPickListener {
public:
    static void Describe(Type<Rotate3DWorld>& type);

private:
    void OnUpdate() override;
    void OnPickDown() override { axisX = axisY = 0; }
    void OnPickDrag() override;
    /// The strength of the spin in this frame: full during a drag, and dying away after it.
    float Rigid();

    Ref<Node> modelTrans;
    float speed = 6;

    bool onDrag = false;
    float tempSpeed = 0;
    float axisX = 0;
    float axisY = 0;
    float cXY = 1;
};

}  // namespace torvane
