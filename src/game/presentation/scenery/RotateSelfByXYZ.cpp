/*
 * Can give the node a random tilt at the start, then turns it by a fixed angle on each update.
 */
#include "game/presentation/scenery/RotateSelfByXYZ.h"

#include "engine/base/Random.h"

namespace torvane {

REGISTER_COMPONENT(RotateSelfByXYZ);

void RotateSelfByXYZ::Describe(Type<RotateSelfByXYZ>& type) {
    type.Field("mX", &RotateSelfByXYZ::mX);
    type.Field("mY", &RotateSelfByXYZ::mY);
    type.Field("mZ", &RotateSelfByXYZ::mZ);
    type.Field("roateSpeed", &RotateSelfByXYZ::roateSpeed);
    type.Field("isRandXY", &RotateSelfByXYZ::isRandXY);
}

void RotateSelfByXYZ::OnStart() {
    constexpr int kMostTilt = 80;  // degrees
    // The tilt replaces the local angles outright, so a roll set beforehand goes back to 0.
    if (isRandXY)
        GetNode().SetLocalEulerAngles(
            {Random().Range(-kMostTilt, kMostTilt), Random().Range(-kMostTilt, kMostTilt), 0});
}

void RotateSelfByXYZ::OnUpdate() {
    // X wins over Y, and Y over Z; with none ticked the node stays still. At 60 frames a second, a
    // speed of 12 makes 720 degrees a second.
    if (mX || mY || mZ) GetNode().Rotate(AngleAxis(roateSpeed, mX ? kRight : (mY ? kUp : kForward)), Space::Local);
}

}  // namespace torvane
