#include "engine/render/RendererTree.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace torvane {
namespace {

/// Most entries that a leaf holds.
constexpr uint32_t kLeafSize = 8;
/// How many may be switched on after the tree is built before it is built again with those among them that stand
/// still: until then each is tested by itself, which costs little beside building it.
constexpr uint32_t kMostJoined = 4 * kLeafSize;
/// The entry of a renderer in the tree whose bounds are empty, and so never in view while it stays there.
constexpr uint32_t kNoEntry = ~0u;

bool IsFinite(const Bounds& bounds) {
    for (int axis = 0; axis < 3; ++axis) {
        if (!std::isfinite(bounds.min[axis]) || !std::isfinite(bounds.max[axis])) return false;
    }
    return true;
}

}  // namespace

RendererTree& RendererTree::Shared() {
    [[clang::no_destroy]] static RendererTree tree;
    return tree;
}

std::vector<Renderer*> RendererTree::InViewOf(const Camera& camera) {
    std::vector<Renderer*> found;
    FindInViewOf(camera, found);
    std::ranges::sort(found, {}, [](const Renderer* renderer) { return renderer->m_TreePlace; });
    return found;
}

void RendererTree::FindInViewOf(const Camera& camera, std::vector<Renderer*>& found) {
    RendererTree& tree = Shared();
    if (tree.IsOutOfDate()) tree.Build();

    const Frustum frustum(camera.GetView().worldToClip);
    for (Renderer* renderer : tree.m_Loose) {
        if (!renderer->IsOnCanvas() && camera.Shows(renderer->GetNode().Layer()) &&
            frustum.Touches(renderer->WorldBounds()))
            found.push_back(renderer);
    }
    // A camera for the interface alone, for one, has nothing in the tree to look for.
    bool showsTheTree = false;
    for (int layer = 0; layer < kLayerCount; ++layer)
        showsTheTree |= tree.m_Layers.Contains(layer) && camera.Shows(layer);
    for (uint32_t at = 0; showsTheTree && at < tree.m_Branches.size();) {
        const Branch& branch = tree.m_Branches[at];
        if (!frustum.MayTouchWhatIsIn(branch.bounds)) {
            at = branch.next;
            continue;
        }
        if (branch.next == at + 1) {
            for (uint32_t i = branch.begin; i < branch.end; ++i) {
                const auto& [bounds, renderer, layer] = tree.m_Entries[i];
                if (renderer && frustum.Touches(bounds) && camera.Shows(layer)) found.push_back(renderer);
            }
        }
        ++at;
    }
}

bool RendererTree::IsOutOfDate() const {
    return !m_Built || m_BuiltAtMesh != Mesh::LastVersion() || m_JoinedSinceBuilt > kMostJoined;
}

void RendererTree::Build() {
    m_Entries.clear();
    m_Branches.clear();
    m_Loose.clear();
    m_Layers = {};
    const std::vector<Renderer*>& live = Renderer::AllLive();
    for (uint32_t place = 0; place < live.size(); ++place) {
        Renderer& renderer = *live[place];
        renderer.m_TreePlace = place;
        renderer.m_TreeEntry = kNoEntry;
        // What is on a canvas is never in a camera's view, so its bounds are left alone.
        renderer.m_InTree = renderer.BoundsStandStill() && !renderer.IsOnCanvas();
        if (renderer.m_InTree) {
            const Bounds bounds = renderer.WorldBounds();
            if (!bounds.IsEmpty()) {
                renderer.m_InTree = IsFinite(bounds);
                if (renderer.m_InTree) {
                    m_Entries.push_back({bounds, &renderer, renderer.GetNode().Layer()});
                    m_Layers = m_Layers | LayerMask::Of(renderer.GetNode().Layer());
                }
            }
        }
        if (!renderer.m_InTree) m_Loose.push_back(&renderer);
    }
    if (!m_Entries.empty()) Split(0, static_cast<uint32_t>(m_Entries.size()));
    for (uint32_t i = 0; i < m_Entries.size(); ++i) m_Entries[i].renderer->m_TreeEntry = i;
    m_BuiltAtMesh = Mesh::LastVersion();
    m_NextPlace = static_cast<uint32_t>(live.size());
    m_JoinedSinceBuilt = 0;
    m_Built = true;
}

void RendererTree::Split(uint32_t begin, uint32_t end) {
    const auto first = m_Entries.begin() + begin;
    const auto last = m_Entries.begin() + end;
    Bounds around;
    Bounds centers;
    for (auto entry = first; entry != last; ++entry) {
        around.Include(entry->bounds);
        centers.Include(entry->bounds.Center());
    }
    const auto at = static_cast<uint32_t>(m_Branches.size());
    m_Branches.push_back({around, begin, end, 0});

    if (end - begin > kLeafSize) {
        // Halved across the longest side of where the entries lie.
        const Vec3 spread = centers.Size();
        const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
        const uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(first, m_Entries.begin() + middle, last, [axis](const Entry& a, const Entry& b) {
            return a.bounds.Center()[axis] < b.bounds.Center()[axis];
        });
        Split(begin, middle);
        Split(middle, end);
    }
    m_Branches[at].next = static_cast<uint32_t>(m_Branches.size());
}

void RendererTree::Release(Renderer& renderer) {
    if (renderer.m_TreeEntry != kNoEntry) m_Entries[renderer.m_TreeEntry].renderer = nullptr;
    renderer.m_InTree = false;
    m_Loose.push_back(&renderer);
}

void RendererTree::Join(Renderer& renderer) {
    // Until it is first built, building finds every one.
    if (!m_Built) return;
    renderer.m_TreePlace = m_NextPlace++;
    renderer.m_TreeEntry = kNoEntry;
    renderer.m_InTree = false;
    m_Loose.push_back(&renderer);
    ++m_JoinedSinceBuilt;
}

void RendererTree::Leave(Renderer& renderer) {
    if (!m_Built) return;
    // Nothing is left that could be read once it is destroyed.
    if (renderer.m_InTree) {
        if (renderer.m_TreeEntry != kNoEntry) m_Entries[renderer.m_TreeEntry].renderer = nullptr;
        renderer.m_InTree = false;
    } else {
        std::erase(m_Loose, &renderer);
    }
}

}  // namespace torvane
