/*
 * Switches the mesh renderers of the listed nodes on or off and leaves the nodes themselves
 * active; empty entries and nodes without a renderer are skipped.
 */
#include "game/ui/widgets/UIMesh.h"

#include "engine/render/MeshRenderer.h"

namespace torvane {

REGISTER_COMPONENT(UIMesh);

void UIMesh::Describe(Type<UIMesh>& type) {
    type.Field("mesh_List", &UIMesh::mesh_List);
    type.Operation("SetMeshListActive", &UIMesh::SetMeshListActive);
}

void UIMesh::SetMeshListActive(bool active) {
    for (const Ref<Node>& node : mesh_List) {
        if (const Ref<MeshRenderer> renderer = node ? node->GetComponent<MeshRenderer>() : nullptr)
            renderer->SetEnabled(active);
    }
}

}  // namespace torvane
