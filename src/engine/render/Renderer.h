#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/ListedComponent.h"
#include "engine/render/Material.h"

namespace torvane {

class DrawList;

/// Something that cameras draw. Below a canvas it is drawn by that canvas instead, in its turn among the controls.
class Renderer : public ListedComponent<Renderer> {
public:
    static void Describe(Type<Renderer>& type);

    /// An upright box around all that it draws, in world space. Nothing is drawn while this is empty or out of view.
    virtual Bounds WorldBounds() const = 0;
    /// The rectangle of the screen about what it draws, as the projection gives it for its world bounds; nothing while
    /// those are empty. Kept until either has changed, for what looks over every renderer several times between moves.
    std::optional<Rect> ScreenRect(const ScreenProjection& projection) const;
    /// Whether those bounds stay as they are until its node moves, it is given something else to draw, a mesh changes
    /// or it says that they have changed.
    virtual bool BoundsStandStill() const { return false; }
    /// Adds its triangles. This may happen several times in a frame or not at all, so it must change nothing.
    virtual void Submit(DrawList& list) const = 0;

    /// Never null, and perhaps shared with other renderers.
    const std::shared_ptr<const Material>& GetMaterial() const { return m_Material; }
    /// Null stands for the default of this kind of renderer.
    void SetMaterial(std::shared_ptr<const Material> material);
    /// The first edit gives the renderer a copy of its own.
    Material& EditMaterial();
    /// The material's colour; setting it is an edit.
    Color GetColor() const { return m_Material->color; }
    void SetColor(const Color& color);

    bool CastsShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    bool ReceivesShadows() const { return m_ReceiveShadows; }
    void SetReceiveShadows(bool receive) { m_ReceiveShadows = receive; }
    /// Blended things are drawn by rising order, and within one order from far to near.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Whether a camera had it in view at the end of the last frame, drawn or not.
    bool IsVisible() const { return m_Visible && IsLive(); }
    bool IsOnCanvas() const { return m_OnCanvas; }
    /// The live renderers that are visible and on no canvas, in no set order: the few of them that the cameras had in
    /// view, for what looks over those several times a frame.
    static const std::vector<Renderer*>& AllInView();
    /// Grows whenever a renderer is switched on or off, given something else to draw or put onto or off a canvas.
    static uint64_t ChangesSoFar() { return s_Changes; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnLayerChanged() override;
    void OnReparented() override;

protected:
    explicit Renderer(std::shared_ptr<const Material> defaultMaterial = Material::Default());
    static void NoteChanged() { ++s_Changes; }
    /// For one whose bounds stand still, when they change otherwise.
    void NoteBoundsChanged() { LeaveTree(); }

private:
    friend class RenderSystem;
    friend class RendererTree;

    void LeaveTree();

    std::shared_ptr<const Material> m_DefaultMaterial;
    std::shared_ptr<const Material> m_Material;
    Material* m_OwnMaterial = nullptr;  // m_Material, once it has been edited
    int m_SortingOrder = 0;
    bool m_CastShadows;
    bool m_ReceiveShadows = true;
    bool m_Visible = false;
    bool m_OnCanvas = false;
    /// Its rectangle on the screen when last asked for, with what that was worked out from.
    struct OnScreen {
        Bounds bounds;
        ScreenProjection projection;
        Rect rect;
    };
    mutable OnScreen m_OnScreen;
    // Kept by the tree: its place among the live renderers when the tree was built, and while it is there still its
    // entry.
    uint32_t m_TreePlace = 0;
    uint32_t m_TreeEntry = 0;
    bool m_InTree = false;
    static inline uint64_t s_Changes = 0;
    /// As the cameras found them at the end of the last frame, while the changes are still as many as then.
    [[clang::no_destroy]] static inline std::vector<Renderer*> s_InView;
    static inline uint64_t s_InViewAtChange = ~uint64_t{0};
};

}  // namespace torvane
