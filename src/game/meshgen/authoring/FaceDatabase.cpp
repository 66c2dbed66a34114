/*
 * Keeps the faces and the per-vertex lists of face indices in step while edges collapse. A removed
 * face leaves an empty slot, so the indices held in the lists stay valid. The lists name live
 * faces alone, which is why the queries read a face's slot without checking it; a change that
 * drops a face has to take it off the lists of its corners too.
 */
#include "game/meshgen/authoring/FaceDatabase.h"

#include <algorithm>
#include <set>

namespace torvane {

FaceDatabase::FaceDatabase(size_t vertexCount, std::span<const uint32_t> triangles) : m_FacesOfVertex(vertexCount) {
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const Face face{triangles[first], triangles[first + 1], triangles[first + 2]};
        // The set drops repeated corners, so a face (4, 4, 7) is listed once under 4 and counted
        // once. The running count equals the slot that this face is about to take.
        for (const uint32_t vertex : std::set(face.begin(), face.end())) m_FacesOfVertex[vertex].push_back(m_FaceCount);
        m_Faces.push_back(face);
        ++m_FaceCount;
    }
}

std::vector<FaceDatabase::Face> FaceDatabase::Faces() const {
    std::vector<Face> faces;
    for (const std::optional<Face>& face : m_Faces) {
        if (face) faces.push_back(*face);
    }
    return faces;
}

std::array<FaceDatabase::Edge, 3> FaceDatabase::EdgesOf(const Face& face) {
    return {Edge::Between(face[0], face[1]), Edge::Between(face[1], face[2]), Edge::Between(face[2], face[0])};
}

bool FaceDatabase::IsBoundary(Edge edge) const {
    // A face with both ends is in the lists of both, so one list is enough to search.
    return std::ranges::count_if(m_FacesOfVertex[edge.a], [&](size_t face) { return Uses(face, edge.b); }) == 1;
}

std::vector<FaceDatabase::Face> FaceDatabase::FillHoleFaces(Edge edge) const {
    std::vector<Face> faces;
    for (const uint32_t end : {edge.a, edge.b}) {
        for (const size_t face : m_FacesOfVertex[end]) {
            // Such a face is in the list of just one end, so it can't be added twice.
            if (Uses(face, edge.a) != Uses(face, edge.b)) faces.push_back(*m_Faces[face]);
        }
    }
    return faces;
}

std::vector<FaceDatabase::Edge> FaceDatabase::NormalFlippingCandidates(std::initializer_list<uint32_t> moved) const {
    std::set<uint32_t> nearby;
    for (const uint32_t vertex : moved) {
        for (const size_t face : m_FacesOfVertex[vertex]) nearby.insert(m_Faces[face]->begin(), m_Faces[face]->end());
    }

    std::set<Edge> edges;
    for (const uint32_t vertex : nearby) {
        // Works outwards from the corners of the moved vertices' faces, so it also reaches edges
        // that lead one step beyond those faces.
        for (const size_t face : m_FacesOfVertex[vertex]) {
            for (const Edge edge : EdgesOf(*m_Faces[face])) {
                if (edge.Has(vertex)) edges.insert(edge);
            }
        }
    }
    return {edges.begin(), edges.end()};
}

void FaceDatabase::Collapse(Edge edge) {
    // Goes through a copy, because removing a face below also takes it off this vertex's list.
    for (const size_t face : std::vector(m_FacesOfVertex[edge.a])) {
        if (Uses(face, edge.b)) {
            for (const uint32_t corner : *m_Faces[face]) std::erase(m_FacesOfVertex[corner], face);
            m_Faces[face].reset();
            --m_FaceCount;
        } else {
            // Collapsing {2, 5} turns (2, 7, 9) into (5, 7, 9). The slot and winding stay, so the
            // lists of 7 and 9 need no change.
            std::ranges::replace(*m_Faces[face], edge.a, edge.b);
            m_FacesOfVertex[edge.b].push_back(face);
        }
    }
    m_FacesOfVertex[edge.a].clear();
}

bool FaceDatabase::Uses(size_t face, uint32_t vertex) const {
    return std::ranges::count(*m_Faces[face], vertex) > 0;
}

}  // namespace torvane
