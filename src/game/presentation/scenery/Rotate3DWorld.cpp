/*
 * Turns a model about its own up axis: a drag sets the direction and size of the spin, and each
 * update applies it, with an idle turn added when nothing is held.
 */
#include "game/presentation/scenery/Rotate3DWorld.h"

#include "engine/platform/Input.h"

namespace torvane {
namespace {

constexpr float kIdleDegreesPerFrame = 0.5f;
constexpr float kAxisPerPixel = 0.1f;

}  // namespace

REGISTER_COMPONENT(Rotate3DWorld);

void Rotate3DWorld::Describe(Type<Rotate3DWorld>& type) {
    type.Required("modelTrans", &Rotate3DWorld::modelTrans);
    type.Field("speed", &Rotate3DWorld::speed);
}

void Rotate3DWorld::OnPickDrag() {
    const Vec2 moved = Input::PointerDelta() * kAxisPerPixel;
    onDrag = true;
    axisX = -moved.x;
    axisY = moved.y;
    cXY = moved == Vec2(0) ? 1 : Length(moved);
}

float Rotate3DWorld::Rigid() {
    if (onDrag) return tempSpeed = speed;
    // The fade is slower after a longer drag. With speed 6 and cXY 1 it loses 12 a second, and so
    // lasts half a second.
    return tempSpeed = tempSpeed > 0 ? tempSpeed - 2 * speed * Clock::DeltaTime() / cXY : 0;
}

void Rotate3DWorld::OnUpdate() {
    // Rigid must come before the flag is cleared, so that the frame of release still spins at full
    // strength.
    const float spin = axisX * Rigid();
    onDrag &= Input::IsHeld();
    modelTrans->Rotate(AngleAxis(spin + (onDrag ? 0 : kIdleDegreesPerFrame), kUp), Space::Local);
}

}  // namespace torvane
