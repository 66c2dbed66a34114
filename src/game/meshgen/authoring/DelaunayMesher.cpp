/*
 * Fills an outline with triangles through CGAL and writes them out as a mesh. The constructor
 * inserts the ring, fixes its edges as constraints and marks which faces lie inside. Refine then
 * adds points until the triangles meet the limits on angle and area. The results are read from the
 * same triangulation, so LargestArea and WriteTo also work on an unrefined one.
 */
#include "game/meshgen/authoring/DelaunayMesher.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Delaunay_mesh_face_base_2.h>
#include <CGAL/Delaunay_mesher_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

namespace torvane {
namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Storage = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_with_info_2<uint32_t, Kernel>,
                                                     CGAL::Delaunay_mesh_face_base_2<Kernel>>;
using Delaunay = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Storage, CGAL::Exact_predicates_tag>;

/// Refinement to a wider angle than this need never end.
constexpr double kWidestMinAngle = 30;

double AreaOf(const Delaunay::Face_handle& face) {
    return CGAL::area(face->vertex(0)->point(), face->vertex(1)->point(), face->vertex(2)->point());
}

/// Which triangles the mesher must split, in the form and with the names that it asks for.
struct Criteria {
    using Face_handle = Delaunay::Face_handle;

    /// The worst triangle sorts first.
    struct Quality {
        // Only the area decides the order; the angle plays no part in it.
        bool operator<(const Quality& other) const { return area > other.area; }

        double area = 0;
        double squaredSine = 0;  // of the sharpest angle
    };

    struct Is_bad {
        CGAL::Mesh_2::Face_badness operator()(const Quality& quality) const {
            // Size is tested before shape, so a triangle that is too large gets the stronger
            // verdict even if its angles are good.
            if (quality.area > worst.area) return CGAL::Mesh_2::IMPERATIVELY_BAD;
            return quality.squaredSine < worst.squaredSine ? CGAL::Mesh_2::BAD : CGAL::Mesh_2::NOT_BAD;
        }

        CGAL::Mesh_2::Face_badness operator()(const Face_handle& face, Quality& quality) const {
            std::array<double, 3> squaredSides;
            for (int i = 0; i < 3; ++i)
                squaredSides[i] = CGAL::squared_distance(face->vertex(i)->point(), face->vertex((i + 1) % 3)->point());
            // Puts the shortest side first. The sharpest angle lies opposite it, between the other
            // two.
            std::ranges::sort(squaredSides);

            quality.area = AreaOf(face);
            // The area is half the product of two sides and the sine between them, solved here for
            // the squared sine. A 3-4-5 triangle has area 6, so this is 144 / 400 = 0.36, the
            // square of 3/5. No root is needed.
            quality.squaredSine = 4 * quality.area * quality.area / (squaredSides[1] * squaredSides[2]);
            return (*this)(quality);
        }

        Quality worst;
    };

    Is_bad is_bad_object() const { return {worstAllowed}; }

    Quality worstAllowed;
};

using Mesher = CGAL::Delaunay_mesher_2<Delaunay, Criteria>;

}  // namespace

struct DelaunayMesher::Triangulation : Delaunay {};

DelaunayMesher::DelaunayMesher(std::span<const Vec3> outline) : m_Triangulation(std::make_unique<Triangulation>()) {
    std::vector<Delaunay::Vertex_handle> corners;
    for (const Vec3& point : outline) corners.push_back(m_Triangulation->insert({point.x, point.y}));
    for (size_t i = 0; i < corners.size(); ++i) {
        const Delaunay::Vertex_handle next = corners[(i + 1) % corners.size()];
        // Equal points share one vertex, and an edge from a vertex to itself cannot be a
        // constraint.
        if (corners[i] != next) m_Triangulation->insert_constraint(corners[i], next);
    }
    Mesher(*m_Triangulation).init();  // tells the faces inside the outline from those outside
}

// Defined here because the unique_ptr needs the complete Triangulation to delete it.
DelaunayMesher::~DelaunayMesher() = default;

// An angle of 35 is treated as 30, which gives a squared sine of 0.25. The area limit must be
// above zero, since every triangle would exceed zero and the splitting would not end. Points are
// only added, so a second call refines further and cannot make the mesh coarser.
void DelaunayMesher::Refine(double minAngle, double maxArea) {
    const double sine = std::sin(glm::radians(std::min(minAngle, kWidestMinAngle)));
    Mesher(*m_Triangulation, Criteria{{maxArea, sine * sine}}).refine_mesh();
}

double DelaunayMesher::LargestArea() const {
    double largest = 0;
    for (const Delaunay::Face_handle face : m_Triangulation->finite_face_handles()) {
        // Faces outside the outline fill its hollows and do not count. With no face inside, the
        // result is 0.
        if (face->is_in_domain()) largest = std::max(largest, AreaOf(face));
    }
    return largest;
}

size_t DelaunayMesher::VertexCount() const {
    return m_Triangulation->number_of_vertices();
}

void DelaunayMesher::WriteTo(MeshData& mesh) const {
    mesh.positions.clear();
    mesh.indices.clear();
    for (const Delaunay::Vertex_handle vertex : m_Triangulation->finite_vertex_handles()) {
        // Each vertex remembers its place in the list. All must be numbered before the faces are
        // written, since those look their corners up here.
        vertex->info() = mesh.positions.size();
        mesh.positions.emplace_back(vertex->point().x(), vertex->point().y(), 0);
    }
    for (const Delaunay::Face_handle face : m_Triangulation->finite_face_handles()) {
        if (!face->is_in_domain()) continue;
        // CGAL keeps its faces anticlockwise. Swapping the first two corners makes the written
        // triangles clockwise.
        for (const int corner : {1, 0, 2}) mesh.indices.push_back(face->vertex(corner)->info());
    }
}

}  // namespace torvane
