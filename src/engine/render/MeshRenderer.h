#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace torvane {

/// Draws a mesh where its node is.
class MeshRenderer final : public Renderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    /// Perhaps null, and perhaps shared with other renderers.
    const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    /// The first edit gives the renderer a copy of its own.
    Mesh& EditMesh();

    /// Multiplies the vertex colours. Unlike a material's colour it costs no draw call.
    void SetTint(const Color& tint) { m_Tint = tint; }
    /// Draws the mesh a second time, over the first.
    void SetExtraMaterial(std::shared_ptr<const Material> material) { m_ExtraMaterial = std::move(material); }

    Bounds WorldBounds() const override;
    bool BoundsStandStill() const override { return true; }
    void Submit(DrawList& list) const override;

    /// What the enabled mesh renderers of a node and everything below it draw, in the world. Empty where they draw
    /// nothing.
    static Bounds DrawnBounds(Node& root);

private:
    struct KnownBounds {
        Bounds bounds;
        uint64_t meshVersion = 0;
        uint32_t poseVersion = 0;
    };

    std::shared_ptr<const Mesh> m_Mesh;
    Mesh* m_OwnMesh = nullptr;  // m_Mesh, once it has been edited
    std::shared_ptr<const Material> m_ExtraMaterial;
    Color m_Tint;
    mutable KnownBounds m_Known;
};

}  // namespace torvane
