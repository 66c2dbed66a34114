#pragma once

#include "engine/render/CanvasLayer.h"
#include "engine/ui/Placement.h"

namespace torvane {

class Graphic;
class Renderer;

enum class CanvasSpace {
    /// Over everything, with screen pixels for world units.
    Overlay,
    /// Upright before a camera, so that models and particles among the controls share its world.
    Camera,
    /// Wherever its node is in the scene, for labels that belong to things. It takes no presses.
    World,
};
ENUM_NAMES(CanvasSpace, Overlay, Camera, World)

/// The sheet that controls lie on, drawn in the order of the tree.
///
/// The outermost canvas of a tree covers the screen: it sets its own pose, and a size that is at least the reference
/// size. One inside it only matters if it overrides the sorting, or is disabled to hide its part.
class Canvas final : public CanvasLayer {
public:
    static constexpr Vec2 kReferenceSize{750, 1334};

    /// A graphic or a renderer, and how it is shown.
    struct Item {
        Graphic* graphic = nullptr;
        Renderer* renderer = nullptr;
        Placement placement;
    };

    static void Describe(Type<Canvas>& type);
    /// The outermost canvas on or above a node.
    static Ref<Canvas> RootOf(const Node& node);
    /// Those that are drawn in their own right, back to front.
    static std::vector<Canvas*> Layers();
    /// Brings every canvas up to date with the screen and its camera, and does the layout that is waiting.
    static void SettleAll();
    static Placement PlacementOf(const Node& node);

    CanvasSpace GetSpace() const { return m_Space; }
    void SetSpace(CanvasSpace space);
    /// In camera space, no camera means the main one, and no main one means an overlay.
    void SetCamera(Ref<Camera> camera);
    Ref<Camera> DrawingCamera() const override;

    int SortingOrder() const override { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Screen pixels to a unit.
    static float ScaleFactor();
    /// From an outermost canvas's own space.
    static Affine CanvasToScreen();

    /// What lies on this layer, back to front.
    std::vector<Item> Items() const;
    void Submit(DrawList& list) override;

    void OnEnable() override;
    void OnReparented() override { Settle(); }

private:
    bool IsRoot() const { return RootOf(GetNode()) == this; }
    bool IsLayer() const { return m_OverrideSorting || IsRoot(); }
    void Settle();
    void CoverScreen();
    void Collect(const Node& node, const Placement& placement, std::vector<Item>& items) const;
    /// Of the items of a canvas that covers the screen, the first that can be seen: the last solid panel over the
    /// whole screen hides all before it.
    size_t FirstSeen(std::span<const Item> items) const;

    CanvasSpace m_Space = CanvasSpace::Overlay;
    Ref<Camera> m_Camera;
    float m_Distance = 100;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_CoversScreen = false;
};

}  // namespace torvane
