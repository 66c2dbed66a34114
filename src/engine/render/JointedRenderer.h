#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace torvane {

/// A whole figure as one resource: for each joint, by name, the mesh that moves with it.
struct JointedMesh {
    static constexpr std::string_view kResourceKind = "figures";

    static void Describe(Type<JointedMesh>& type) { type.Required("joints", &JointedMesh::joints); }

    OrderedMap<std::shared_ptr<const Mesh>> joints;
};

/// Draws a figure on the joints below its node, so that one skeleton can wear any of several figures.
class JointedRenderer final : public Renderer {
public:
    static void Describe(Type<JointedRenderer>& type);

    /// Perhaps null.
    const std::shared_ptr<const JointedMesh>& GetMesh() const { return m_Mesh; }
    /// A joint that the skeleton lacks is not drawn.
    void SetMesh(std::shared_ptr<const JointedMesh> mesh);
    /// Draws the figure a second time, over the first.
    void SetExtraMaterial(std::shared_ptr<const Material> material) { m_ExtraMaterial = std::move(material); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Limb {
        Ref<Node> joint;
        const Mesh* mesh;
    };

    /// Looked up on first use, by when the skeleton is complete.
    const std::vector<Limb>& Limbs() const;

    std::shared_ptr<const JointedMesh> m_Mesh;
    std::shared_ptr<const Material> m_ExtraMaterial;
    mutable std::vector<Limb> m_Limbs;
};

}  // namespace torvane
