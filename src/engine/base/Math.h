// Vectors, rotations and the small numeric helpers that everything else uses.
//
// The world is left-handed: x runs right, y up and z away from the camera. Angles are degrees throughout.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace torvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// Numbers

constexpr float ToRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float ToDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this is defined for a reversed range, where the lower limit wins for values below it.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// -1 below zero, otherwise 1.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
    requires std::is_class_v<T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two ends, as 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
/// Rounds halves to the even neighbour and saturates at the ends of the range.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Wraps the value into 0 to length.
float Repeat(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
/// The shortest turn between two angles, -180 to 180.
float DeltaAngle(float from, float to);
/// One step of a critically damped spring that reaches the target in about smoothTime and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Smooth, repeatable noise in 0 to 1.
float PerlinNoise(float x, float y);

// Vectors

template <int N>
using Vec = glm::vec<N, float, glm::defaultp>;

template <int N>
float Dot(const Vec<N>& a, const Vec<N>& b) {
    return glm::dot(a, b);
}
template <int N>
float LengthSquared(const Vec<N>& v) {
    return glm::dot(v, v);
}
template <int N>
float Length(const Vec<N>& v) {
    return glm::length(v);
}
template <int N>
float Distance(const Vec<N>& a, const Vec<N>& b) {
    return glm::length(b - a);
}
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}
inline float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

/// A vector too short to have a direction normalises to zero.
template <int N>
Vec<N> Normalized(const Vec<N>& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec<N>(0);
}

template <int N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength) {
    return LengthSquared(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

/// The unsigned angle between two directions, 0 to 180.
template <int N>
float Angle(const Vec<N>& a, const Vec<N>& b) {
    const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
    return lengths < 1e-15f ? 0 : ToDegrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

/// Positive when the turn is anticlockwise.
inline float SignedAngle(const Vec2& from, const Vec2& to) {
    return Angle(from, to) * Sign(Cross(from, to));
}

inline Vec2 XY(const Vec3& v) {
    return {v.x, v.y};
}
inline Vec3 WithZ(const Vec2& v, float z = 0) {
    return {v.x, v.y, z};
}
Vec2 Rotated(const Vec2& v, float degrees);
/// Turns the direction at an even rate and blends the length linearly.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

// Rotations

/// Turns about z, then x, then y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// The angles that Euler would take, each in 0 to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat FromToRotation(const Vec3& from, const Vec3& to);
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
inline Quat Inverse(const Quat& rotation) {
    return glm::conjugate(rotation);
}
Quat Normalized(const Quat& rotation);
float Angle(const Quat& a, const Quat& b);
Quat Lerp(const Quat& from, const Quat& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);

}  // namespace torvane
