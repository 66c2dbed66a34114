/*
 * Implements the rounding, smoothing, angle and rotation helpers, all without state; SmoothDamp's
 * velocity lives with the caller. Degrees become radians just where a sine, cosine or quaternion
 * needs them. The rotation builders lean on Normalized and AngleAxis, so a zero vector ends as no
 * rotation instead of NaN. Slerp for vectors is built on FromToRotation and the Slerp for
 * rotations.
 */
#include "engine/base/Math.h"

#include <glm/gtc/noise.hpp>

namespace torvane {
namespace {

// Casting a double outside int's range is undefined, so it is clamped first: 3e9 gives 2147483647.
// NaN gives 0.
int Saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

Vec3 AnyPerpendicular(const Vec3& direction) {
    // Crossing with a nearly parallel axis would leave almost nothing to normalise, so a direction
    // close to z uses x instead.
    return Normalized(Cross(direction, std::abs(direction.z) < 0.9f ? kForward : kRight));
}

float WrapDegrees(float radians) {
    // Rounding noise just below zero should read as 0, not as 359.9999.
    constexpr float kNoise = 1e-4f;
    const float degrees = ToDegrees(radians);
    return degrees < -kNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger value, 0.001 at 1000, so 0 and 1e-7 are not
    // approximately equal.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

int RoundToInt(double value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(double value) {
    return Saturate(std::floor(value));
}
int CeilToInt(double value) {
    return Saturate(std::ceil(value));
}

float Repeat(float value, float length) {
    // Repeat(-30, 360) takes away -1 lengths and gives 330. The clamp catches rounding; a length
    // of 0 or less gives 0.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

// Uses the spring's exact solution, not small steps, so a long frame stays stable. Pass the same
// velocity variable to each call.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    // A change of sign means the step passed the target, so it stops there.
    if (newOffset * offset < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return target + newOffset;
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vec2(x, y)));
}

Vec2 Rotated(const Vec2& v, float degrees) {
    const float sine = std::sin(ToRadians(degrees));
    const float cosine = std::cos(ToRadians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t) {
    const Vec3 direction = Normalized(from);
    if (direction == Vec3(0) || Normalized(to) == Vec3(0)) return Lerp(from, to, t);
    return Slerp(kNoRotation, FromToRotation(from, to), t) * direction * Lerp(Length(from), Length(to), t);
}

Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the sine just past 1, where asin gives NaN. As asin stays within 90
    // degrees of 0, Euler(100, 0, 0) reads back as (80, 180, 180), the same rotation.
    const float sinX = Clamp(-m[2][1], -1, 1);
    const float x = WrapDegrees(std::asin(sinX));
    // Looking straight up or down, y and z turn about the same axis: put the whole turn in y.
    if (std::abs(sinX) > 0.999999f) return {x, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? kNoRotation : glm::angleAxis(ToRadians(degrees), unit);
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions the cross product vanishes and gives no axis, so any perpendicular
    // one serves.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalising halves the angle: at 90 degrees the scalar part is 1 and the vector part has
    // length 1, so both become 0.707, the cosine and sine of 45.
    return Normalized(Quat(1 + cosine, Cross(a, b)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(Cross(up, z));
    // Forward is parallel to up, or one of them is zero, so up cannot settle the roll.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::quat_cast(glm::mat3(x, Cross(z, x), z));
}

Quat Normalized(const Quat& rotation) {
    const float length = glm::length(rotation);
    return length > 1e-6f ? rotation / length : kNoRotation;
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; dropping w's sign keeps the result in 0
    // to 180.
    return ToDegrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    t = Clamp01(t);
    // Flipping the second rotation when the dot product is negative takes the shorter way round.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling each column of the rotation applies the scale before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace torvane
