// Rectangles, boxes and rays.
#pragma once

#include "engine/base/Math.h"

namespace torvane {

/// An upright rectangle, y up.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    // The lower edges are inside and the upper ones outside, so of two adjoining rectangles just
    // one holds a point on the shared edge.
    bool Contains(const Vec2& p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts empty and grows around what it is given.
struct Bounds {
    // Reversed infinities let the first Include set both corners without a special case.
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    // A negative size is taken as positive; otherwise min would exceed max and the box would read
    // as empty.
    static Bounds Around(const Vec3& center, const Vec3& size) {
        return {center - glm::abs(size) * 0.5f, center + glm::abs(size) * 0.5f};
    }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
    // Unlike in Rect, points on any face are inside, and boxes that merely touch overlap.
    bool Contains(const Vec3& point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }
    bool operator==(const Bounds&) const = default;

    void Include(const Vec3& point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest upright box around this one once the matrix has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        // An empty box has centre and size 0, so without this it would become a point at the
        // matrix's position.
        if (IsEmpty()) return {};
        // Absolute columns add up the farthest reach on each axis: a quarter turn about z makes
        // size (2, 4, 6) into (4, 2, 6).
        const glm::mat3 reach{glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2]))};
        return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;  // of length 1

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace torvane
