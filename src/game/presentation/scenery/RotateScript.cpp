/*
 * Advances a stored yaw by 100 degrees a second, wraps it at 360 and writes all three angles back
 * on each update.
 */
#include "game/presentation/scenery/RotateScript.h"

namespace torvane {

REGISTER_COMPONENT(RotateScript);

void RotateScript::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    angle.y = Repeat(angle.y + kDegreesPerSecond * Clock::DeltaTime(), 360);
    GetNode().SetEulerAngles(angle);
}

}  // namespace torvane
