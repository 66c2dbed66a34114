#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Spins its node about one of its own axes: the first that is ticked.
class RotateSelfByXYZ final : public Component {
public:
    static void Describe(Type<RotateSelfByXYZ>& type);

private:
    void OnStart() override;
    void OnUpdate() override;

    bool mX = false;
    bool mY = false;
    bool mZ = false;
    float roateSpeed = 12;  // degrees a frame
    bool isRandXY = false;  // starts at a random tilt
};

}  // namespace torvane
