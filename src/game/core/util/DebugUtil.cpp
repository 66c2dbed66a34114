/*
 * Makes throwaway aids for debugging: a square outline in a node of its own that is destroyed at
 * once, a log line with a vertex count, and a cube that stays in the scene until its caller
 * destroys it.
 */
#include "game/core/util/DebugUtil.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace torvane::Util {
namespace {

constexpr float kOutlineWidth = 0.1f;

}  // namespace

void DebugDrawColoredRectangle(const Vec3& position, float size, const Color& color) {
    const Vec3 right = kRight * size;
    const Vec3 down = -kUp * size;
    const Ref<Node> node = Node::Create("Debug_rectangle");
    const Ref<LineRenderer> line = node->AddComponent<LineRenderer>();
    // Four corners take five points, since the line closes only if it ends where it began. With
    // size 2 at the origin it goes right to 2, down to -2, back left and up again.
    line->SetPoints({position, position + right, position + right + down, position + down, position});
    line->SetColors(color, color);
    line->SetWidthMultiplier(kOutlineWidth);
    Destroy(node);  // which waits until this frame has been drawn
}

void DebugLogMeshVertices(std::string_view name, const Mesh& mesh) {
    Log::Info("Mesh: {} has {} vertices", name, mesh.VertexCount());
}

Ref<Node> CreateDebugVisualAtPoint(const Vec3& position, float scale) {
    const Ref<Node> cube = Node::Create("Debug_cube");
    cube->SetPosition(position);
    cube->SetLocalScale(Vec3(scale));
    cube->AddComponent<MeshRenderer>()->SetMesh(Mesh::Cube());
    Log::Warning("This should never happen outside of debugging!");
    return cube;
}

}  // namespace torvane::Util
