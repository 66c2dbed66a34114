// Small tests on points and triangles, for shattering and for the mountain's meshes.
#pragma once

#include "engine/base/Math.h"

namespace torvane::Util {

// The point is rotated as an offset from the pivot and then moved back, so a point on the pivot
// stays where it is.
inline Vec3 RotatePointAroundPivot(const Vec3& point, const Vec3& pivot, const Vec3& angles) {
    return Euler(angles) * (point - pivot) + pivot;
}

/// Whether they differ by more than that along any one axis.
inline bool AreTheseTwoVectorsDifferentEnough3D(const Vec3& first, const Vec3& second, float difference) {
    return glm::any(glm::greaterThan(glm::abs(first - second), Vec3(difference)));
}

// Compares each axis by itself, not the distance: with a factor of 1, (0, 0) and (0.9, 0.9) do not
// differ enough, though they are about 1.27 apart.
inline bool AreTheseTwoVectorsDifferentEnough2D(const Vec2& firstVector, const Vec2& secondVector,
                                                float differenceFactor) {
    return glm::any(glm::greaterThan(glm::abs(firstVector - secondVector), Vec2(differenceFactor)));
}

/// Steps round a triangle's corners, wrapping once at most.
constexpr int IncrementTriIndexWithLoop(int initialTriIndex, int amountToIncrementBy) {
    // From corner 2, a step of 2 gives 4, which wraps to 1. For corners 0 to 2 the step must lie
    // between 0 and 3, as a larger sum stays above 2 and a negative one is not wrapped.
    const int index = initialTriIndex + amountToIncrementBy;
    return index > 2 ? index - 3 : index;
}

// The fraction is not limited to 0 to 1: 1.5 gives a point beyond p2 by half the edge.
inline Vec3 GetPointAlongFace(const Vec3& p1, const Vec3& p2, float fractionAlongLine) {
    return LerpUnclamped(p1, p2, fractionAlongLine);
}

constexpr float ReturnLargestFloat(float a, float b, float c) {
    return std::max({a, b, c});
}

constexpr float ReturnSmallestFloat(float a, float b, float c) {
    return std::min({a, b, c});
}

/// The size of the upright box around a triangle.
inline Vec3 TriangleExtent(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    return glm::max(p1, glm::max(p2, p3)) - glm::min(p1, glm::min(p2, p3));
}

// One short edge is enough to fail. A long sliver can still pass, which the area test below
// catches.
inline bool AreTheEdgesOfThisTriangleBigEnough(const Vec2& p1, const Vec2& p2, const Vec2& p3, float minSize) {
    return AreTheseTwoVectorsDifferentEnough2D(p1, p2, minSize) &&
           AreTheseTwoVectorsDifferentEnough2D(p2, p3, minSize) && AreTheseTwoVectorsDifferentEnough2D(p3, p1, minSize);
}

// The cross product is twice the signed area, and abs makes the winding irrelevant. For (0, 0),
// (4, 0) and (0, 3) it is 12, so the area is 6. An area of exactly minSize passes.
inline bool IsTheAreaOfThisTriangleBigEnough2D(const Vec2& p1, const Vec2& p2, const Vec2& p3, float minSize) {
    return std::abs(Cross(p2 - p1, p3 - p1)) / 2 >= minSize;
}

inline bool IsTheZDistBetweenAnyPointsOnThisTriTooLong(const Vec3& p1, const Vec3& p2, const Vec3& p3, float maxDist) {
    return TriangleExtent(p1, p2, p3).z > maxDist;
}

// One short side is enough: a box of 5 by 0.1 is below a limit of 0.5. Depth counts only with
// useZ.
inline bool IsTriangleBoundingBoxBelowSizeLimit(const Vec3& vert1, const Vec3& vert2, const Vec3& vert3,
                                                float sizeLimit, bool useZ) {
    const Vec3 extent = TriangleExtent(vert1, vert2, vert3);
    return extent.x < sizeLimit || extent.y < sizeLimit || (useZ && extent.z < sizeLimit);
}

inline Vec3 FindCentreOfTriangle(const Vec3& p1, const Vec3& p2, const Vec3& p3) {
    return (p1 + p2 + p3) / 3.0f;
}

// The direction follows the winding, so swapping two corners flips it.
inline Vec3 CalculateTriangleNormal(const Vec3& vert1, const Vec3& vert2, const Vec3& vert3) {
    return Normalized(Cross(vert2 - vert1, vert3 - vert1));
}

}  // namespace torvane::Util
