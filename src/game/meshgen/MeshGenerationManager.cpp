/*
 * Finds the renderers that draw a terrain outline's generated mesh, and gives access to the one
 * settings holder. The search relies on how the bake arranges nodes: the mesh hangs below the
 * outline, and tiles are its direct children with related names.
 */
#include "game/meshgen/MeshGenerationManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/meshgen/PolyMesh.h"
#include "game/meshgen/common/MeshTiles.h"

namespace torvane {

REGISTER_COMPONENT(MeshGenerationManager);

void MeshGenerationManager::Describe(Type<MeshGenerationManager>& type) {
    type.Extends<MeshGeneratorSettings>();
}

Ref<MeshGenerationManager> MeshGenerationManager::instance() {
    // The scene is searched only while the cached reference is empty, and a node is created only
    // if that search fails.
    if (!s_Instance) s_Instance = Scenes::FindComponent<MeshGenerationManager>();
    if (!s_Instance) s_Instance = Node::Create("EasySingleton")->AddComponent<MeshGenerationManager>();
    return s_Instance;
}

Ref<MeshRenderer> MeshGenerationManager::GetGeneratedMeshFromPolyMesh(const PolyMesh& polyMesh) {
    Node& outline = polyMesh.GetNode();
    const auto renderers = outline.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    // A renderer on the outline's own node is not a generated mesh, so it does not count.
    if (!renderers.empty() && &renderers.back()->GetNode() != &outline) return renderers.back();
    Log::Error("No generated mesh found on polymesh");
    return {};
}

std::vector<Ref<MeshRenderer>> MeshGenerationManager::GetGeneratedMeshTilesFromPolyMesh(const PolyMesh& polyMesh) {
    const Ref<MeshRenderer> last = GetGeneratedMeshFromPolyMesh(polyMesh);
    if (!last) return {};
    Node& outline = polyMesh.GetNode();
    // Tiles lie directly below the outline. A mesh that hangs deeper is a single piece.
    if (last->GetNode().Parent() != &outline) return {last};

    const std::string_view first = MeshTiles::FirstTileName(last->GetNode().Name());
    std::vector<Ref<MeshRenderer>> tiles;
    for (const Node& child : outline.EachChild()) {
        const Ref<MeshRenderer> renderer = child.GetComponent<MeshRenderer>();
        // Children that share the first tile's name belong to one mesh. Other renderers below the
        // outline are left out.
        if (renderer && MeshTiles::FirstTileName(child.Name()) == first) tiles.push_back(renderer);
    }
    return tiles;
}

}  // namespace torvane
