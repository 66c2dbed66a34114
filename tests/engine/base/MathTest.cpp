/*
 * Checks rotations by converting them to another form and back, and curves at their ends and for
 * overshoot.
 */
#include <gtest/gtest.h>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace torvane {
namespace {

TEST(MathTest, RotationsSurviveTheirOtherForms) {
    RandomStream random(3);
    for (int i = 0; i < 200; ++i) {
        const Quat rotation = random.Rotation();
        EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05f);
        EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05f);
    }
    // Opposite directions have a zero cross product, so the axis of the half turn cannot come from
    // it.
    EXPECT_LT(Distance(FromToRotation(kUp, -kUp) * kUp, -kUp), 1e-5f);
    EXPECT_EQ(FromToRotation(kUp, kUp), kNoRotation);
}

TEST(MathTest, CurvesHoldTheirEndsAndSmoothOnesNeverOvershoot) {
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 1}, {2, 5}}).Evaluate(0.5f), 2);
    // A steep rise to 0.9 followed by a nearly flat stretch is where a smooth curve would most
    // easily overshoot.
    const Curve curve = Curve::Smooth({{0, 0}, {0.1f, 0.9f}, {1, 1}});
    EXPECT_EQ(curve.Evaluate(-kInfinity), 0);
    EXPECT_EQ(curve.Evaluate(kInfinity), 1);
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(curve.Evaluate(t), curve.Evaluate(t + 0.01f) + 1e-6f);
}

}  // namespace
}  // namespace torvane
