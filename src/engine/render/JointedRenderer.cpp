/*
 * Matches the figure's joint names to nodes below its own once, then uses the kept pairs for both
 * bounds and drawing. Each limb is a rigid mesh placed by its joint's current transform.
 */
#include "engine/render/JointedRenderer.h"

#include "engine/render/DrawList.h"

namespace torvane {

REGISTER_COMPONENT(JointedRenderer);

void JointedRenderer::Describe(Type<JointedRenderer>& type) {
    type.Extends<Renderer>();
    type.Property("mesh", &JointedRenderer::GetMesh, &JointedRenderer::SetMesh);
    type.Field("extraMaterial", &JointedRenderer::m_ExtraMaterial);
}

void JointedRenderer::SetMesh(std::shared_ptr<const JointedMesh> mesh) {
    m_Mesh = std::move(mesh);
    // The limbs point into the old figure without owning it, so they must go along with it.
    m_Limbs.clear();
}

const std::vector<JointedRenderer::Limb>& JointedRenderer::Limbs() const {
    // Empty also stands for not yet looked up, so a figure that matches no joint is searched for
    // again on each call.
    if (m_Limbs.empty() && m_Mesh) {
        for (const auto& [name, mesh] : m_Mesh->joints) {
            if (const Ref<Node> joint = GetNode().FindDescendant(name); joint && mesh)
                m_Limbs.push_back({joint, mesh.get()});
        }
    }
    return m_Limbs;
}

Bounds JointedRenderer::WorldBounds() const {
    Bounds bounds;
    for (const auto& [joint, mesh] : Limbs()) {
        if (joint) bounds.Include(mesh->GetBounds().Transformed(joint->LocalToWorld()));
    }
    return bounds;
}

void JointedRenderer::Submit(DrawList& list) const {
    for (const auto& [joint, mesh] : Limbs()) {
        // An inactive joint is not drawn, though its limb still counts in WorldBounds.
        if (!joint || !joint->IsActive()) continue;
        list.AddMesh(*mesh, joint->LocalToWorld(), *GetMaterial());
        if (m_ExtraMaterial) list.AddMesh(*mesh, joint->LocalToWorld(), *m_ExtraMaterial);
    }
}

}  // namespace torvane
