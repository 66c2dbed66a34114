/*
 * Smooths positions using neighbours found by place instead of by index, so split vertices at one
 * spot get the same result. Both filters read the input and write to a new list, which makes the
 * order of vertices irrelevant. Each lookup walks the whole triangle list, so a pass costs
 * vertices times triangles.
 */
#include "game/meshgen/authoring/MeshSmoothFilter.h"

#include <numeric>

namespace torvane::MeshSmoothFilter {
namespace {

bool IsSamePlace(const Vec3& a, const Vec3& b) {
    return Approximately(a.x, b.x) && Approximately(a.y, b.y) && Approximately(a.z, b.z);
}

}  // namespace

std::vector<Vec3> laplacianFilter(Points vertices, Triangles triangles) {
    std::vector<Vec3> smoothed;
    for (const Vec3& vertex : vertices) {
        const std::vector<Vec3> neighbours = findAdjacentNeighbors(vertices, triangles, vertex);
        const Vec3 sum = std::accumulate(neighbours.begin(), neighbours.end(), Vec3(0));
        smoothed.push_back(neighbours.empty() ? sum : sum / static_cast<float>(neighbours.size()));
    }
    return smoothed;
}

std::vector<Vec3> hcFilter(Points vertices, Triangles triangles, float /*alpha*/, float beta) {
    const std::vector<Vec3> smoothed = laplacianFilter(vertices, triangles);
    const auto shift = [&](size_t vertex) { return smoothed[vertex] - vertices[vertex]; };

    std::vector<Vec3> result(vertices.begin(), vertices.end());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const std::vector<uint32_t> neighbours = findAdjacentNeighborIndexes(vertices, triangles, vertices[i]);
        // A vertex without neighbours keeps its place; dividing by a count of zero would turn it
        // into NaN.
        if (neighbours.empty()) continue;

        Vec3 neighbourShift{0};
        for (const uint32_t neighbour : neighbours) neighbourShift += shift(neighbour);
        // Part of the move is taken back: beta weighs the vertex's own shift, the rest the mean
        // shift of its neighbours. On one axis, from 0 to a smoothed 4 with a mean neighbour shift
        // of 2 and a beta of 0.5, the result is 4 - (2 + 1) = 1. A beta of 1 returns the original
        // position.
        result[i] = smoothed[i] - (beta * shift(i) + (1 - beta) / neighbours.size() * neighbourShift);
    }
    return result;
}

std::vector<uint32_t> findAdjacentNeighborIndexes(Points vertices, Triangles triangles, const Vec3& position) {
    std::vector<uint32_t> neighbours;
    std::vector<Vec3> places;
    for (size_t first = 0; first < triangles.size(); first += 3) {
        // The index count must be a multiple of three, or the last span would reach past the end.
        const Triangles corners = triangles.subspan(first, 3);
        const auto own = std::ranges::find_if(corners, [&](uint32_t c) { return IsSamePlace(vertices[c], position); });
        if (own == corners.end()) continue;

        for (const uint32_t corner : corners) {
            // Neighbours are compared by place, so a split vertex counts once in the mean, under
            // the first index met.
            if (corner == *own || isVertexExist(places, vertices[corner])) continue;
            neighbours.push_back(corner);
            places.push_back(vertices[corner]);
        }
    }
    return neighbours;
}

std::vector<Vec3> findAdjacentNeighbors(Points vertices, Triangles triangles, const Vec3& position) {
    std::vector<Vec3> places;
    for (const uint32_t index : findAdjacentNeighborIndexes(vertices, triangles, position))
        places.push_back(vertices[index]);
    return places;
}

bool isVertexExist(Points positions, const Vec3& position) {
    return std::ranges::any_of(positions, [&](const Vec3& other) { return IsSamePlace(other, position); });
}

}  // namespace torvane::MeshSmoothFilter
