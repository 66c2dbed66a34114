#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace torvane {

class Renderer;

struct DrawVertex {
    Vec3 position{0};
    Vec2 uv{0};
    Color32 color;
    Vec3 normal = -kForward;
};

/// What is to be drawn through one view. Meshes, materials and textures are only pointed at, so they must outlive the
/// drawing; vertices are copied. Whatever can share a draw call is merged later.
class DrawList {
public:
    struct Item {
        const Material* material = nullptr;
        const Texture* texture = nullptr;
        /// The renderer that it came from, or null for a canvas's own graphics.
        const Renderer* source = nullptr;
        std::optional<Rect> clip;

        /// Either a mesh with its placement and tint, or a run of the list's own indices.
        const Mesh* mesh = nullptr;
        Mat4 toWorld{1};
        Color tint;
        uint32_t firstVertex = 0;
        uint32_t vertexCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    explicit DrawList(const CameraView& view) : m_View(view) {}

    /// For geometry that turns to face the eye.
    const CameraView& GetView() const { return m_View; }

    void AddMesh(const Mesh& mesh, const Mat4& toWorld, const Material& material, const Color& tint = kWhite);
    /// Vertices in world space. A texture given here takes the place of the material's.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const uint32_t> indices, const Material& material,
                      const Texture* texture = nullptr);
    /// The same with four vertices to a quad, clockwise.
    void AddQuads(std::span<const DrawVertex> vertices, const Material& material, const Texture* texture = nullptr);
    /// Has a renderer submit itself at this place in the order, if it is live.
    void AddRenderer(Renderer& renderer);

    /// Confines what is added from now on to a rectangle, in screen pixels from the bottom left.
    void SetClip(const std::optional<Rect>& clip) { m_Clip = clip; }

    const std::vector<Item>& Items() const { return m_Items; }
    std::span<const DrawVertex> VerticesOf(const Item& item) const;
    /// Counted from the item's first vertex.
    std::span<const uint32_t> IndicesOf(const Item& item) const;

private:
    Item& AddItem(const Material& material, const Texture* texture);
    void AddRun(std::span<const DrawVertex> vertices, size_t firstIndex, const Material& material,
                const Texture* texture);

    CameraView m_View;
    std::vector<Item> m_Items;
    std::vector<DrawVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    const Renderer* m_Source = nullptr;
    std::optional<Rect> m_Clip;
};

}  // namespace torvane
