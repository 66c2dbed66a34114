#pragma once

#include "engine/render/CameraView.h"
#include "engine/scene/Layer.h"

namespace torvane {

class Camera;
class Renderer;

/// The live renderers, with those that stand still kept in a tree of boxes, so that a view tests only the ones near it.
///
/// A renderer whose bounds stand still is put in the tree with the bounds and the layer it has when the tree is built,
/// and leaves it for good once either may have changed or it is switched off; the others, and those switched on since,
/// are tested one by one. The tree is built again once any mesh changes, or once many have been switched on since.
class RendererTree {
public:
    /// Those of Renderer::AllLive that the camera draws itself and whose world bounds its view touches, in that order.
    /// Bounds are only worked out for the renderers on the layers that it shows.
    static std::vector<Renderer*> InViewOf(const Camera& camera);
    /// Adds the same renderers to the list, in no set order, for what only needs to know which they are.
    static void FindInViewOf(const Camera& camera, std::vector<Renderer*>& found);

private:
    friend class Renderer;

    /// A renderer in the tree is on no canvas, as it would have moved to get onto one, so its layer says whether a
    /// camera shows it.
    struct Entry {
        Bounds bounds;
        Renderer* renderer;  // null once it has left
        int layer;
    };
    /// Around the entries from begin to end. The branches are kept parents first: one that is out of view is passed
    /// over by going on to its next, and one whose next follows it is a leaf.
    struct Branch {
        Bounds bounds;
        uint32_t begin;
        uint32_t end;
        uint32_t next;
    };

    static RendererTree& Shared();
    /// Whether it may hold a renderer that has since changed in a way it cannot notice.
    bool IsOutOfDate() const;
    void Build();
    void Split(uint32_t begin, uint32_t end);
    /// For a renderer in the tree whose bounds or layer may have changed.
    void Release(Renderer& renderer);
    /// For one just switched on, and so last of the live renderers.
    void Join(Renderer& renderer);
    /// For one just switched off.
    void Leave(Renderer& renderer);

    uint64_t m_BuiltAtMesh = 0;
    /// The place to give the next that joins, after all the others.
    uint32_t m_NextPlace = 0;
    uint32_t m_JoinedSinceBuilt = 0;
    bool m_Built = false;
    std::vector<Entry> m_Entries;
    std::vector<Branch> m_Branches;
    /// Those that the entries were on.
    LayerMask m_Layers;
    /// Those tested one by one: the ones left out of the tree, then those that have left it since.
    std::vector<Renderer*> m_Loose;
};

}  // namespace torvane
