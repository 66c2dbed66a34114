#include "game/meshgen/MeshGenerationManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/meshgen/PolyMesh.h"

namespace torvane {

REGISTER_COMPONENT(MeshGenerationManager);

void MeshGenerationManager::Describe(Type<MeshGenerationManager>& type) {
    type.Extends<MeshGeneratorSettings>();
}

Ref<MeshGenerationManager> MeshGenerationManager::instance() {
    if (!s_Instance) s_Instance = Scenes::FindComponent<MeshGenerationManager>();
    if (!s_Instance) s_Instance = Node::Create("EasySingleton")->AddComponent<MeshGenerationManager>();
    return s_Instance;
}

Ref<MeshRenderer> MeshGenerationManager::GetGeneratedMeshFromPolyMesh(const PolyMesh& polyMesh) {
    Node& outline = polyMesh.GetNode();
    const auto renderers = outline.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
    if (!renderers.empty() && &renderers.back()->GetNode() != &outline) return renderers.back();
    Log::Error("No generated mesh found on polymesh");
    return {};
}

}  // namespace torvane
