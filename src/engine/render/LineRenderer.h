#pragma once

#include "engine/render/Renderer.h"

namespace torvane {

/// A ribbon through a list of points, turned to face the camera. Its width is in world units, whatever the scale.
class LineRenderer final : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    LineRenderer() : Renderer(Material::Flat()) {}

    const std::vector<Vec3>& Points() const { return m_Points; }
    void SetPoints(std::vector<Vec3> points) { m_Points = std::move(points); }
    int PointCount() const { return static_cast<int>(m_Points.size()); }
    /// New points are at the origin.
    void SetPointCount(int count) { m_Points.resize(std::max(count, 0), Vec3(0)); }
    /// An index out of range is logged.
    void SetPoint(int index, const Vec3& point);

    const Color& StartColor() const { return m_StartColor; }
    const Color& EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end);
    float WidthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
    /// Along the line, from 0 to 1.
    void SetWidth(Curve width) { m_Width = std::move(width); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Station {
        Vec3 position;
        float distance;  // from the start
        float halfWidth;
    };

    /// The points in world space, without those that repeat their neighbour.
    std::vector<Station> Stations() const;

    std::vector<Vec3> m_Points;
    bool m_WorldSpace = true;
    Curve m_Width = Curve::Constant(1);
    float m_WidthMultiplier = 1;
    Color m_StartColor;
    Color m_EndColor;
    /// The length that one repeat of the texture covers; at 0 it is stretched over the whole line.
    float m_TileLength = 0;
};

}  // namespace torvane
