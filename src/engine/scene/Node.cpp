/*
 * Keeps the tree of nodes, in which each node owns its children and components and points back at
 * its holder. Changing parent takes a node out of one list through Detach, puts it into another,
 * and then lets Lifecycle run the hooks that follow. World poses are worked out lazily: a move
 * marks the node and what lies below it as stale, and the next reading rebuilds the pose from the
 * ancestors down. Two global counters, of moves and of reshapes, let kept results tell when they
 * are out of date.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Component.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"

namespace torvane {
namespace {

/// Under a mirroring parent, a turn shows as its mirror image. Applying this twice undoes it.
Quat Mirrored(const Quat& rotation, const Vec3& parentScale) {
    // With a parent scale of (-1, 1, 1), x keeps its sign while y and z flip, so a turn of 30
    // degrees about z becomes one of -30.
    const Vec3 sign{Sign(parentScale.x), Sign(parentScale.y), Sign(parentScale.z)};
    return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

/// An axis that a zero scale has flattened cannot be recovered, and comes back as the fallback's.
Vec3 Unscaled(const Vec3& v, const Vec3& scale, const Vec3& fallback) {
    // The division may give infinity on a flattened axis, but the mix takes the fallback there.
    // For v (6, 4, 5), scale (2, 1, 0) and a zero fallback the result is (3, 4, 0).
    return glm::mix(v / scale, fallback, glm::equal(scale, Vec3(0)));
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    Node& node = (parent ? *parent : Scenes::Current().Holder()).AddChild(std::move(name));
    // A new node begins as inactive, and this switches it on if its holder is active.
    Lifecycle::RefreshActivity(node);
    return node;
}

Node& Node::AddChild(std::string name) {
    Node& child = *m_Children.emplace_back(new Node(std::move(name)));
    child.m_Holder = this;
    NoteReshaped();
    return child;
}

void Node::SetName(std::string name) {
    if (name == m_Name) return;
    m_Name = std::move(name);
    NoteReshaped();
}

void Node::SetLayer(int layer) {
    layer = Clamp(layer, 0, kLayerCount - 1);
    if (std::exchange(m_Layer, layer) != layer) NotifyComponents("OnLayerChanged", &Component::OnLayerChanged);
}

void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Node& child : EachChild()) child.SetLayerRecursively(layer);
}

std::string Node::Path() const {
    // Parent() is empty for a root, which keeps the scene's nameless holder out of the path.
    return Parent() ? m_Holder->Path() + "/" + m_Name : m_Name;
}

// A name may hold a "/" of its own, as a screen named after its template does, so the ending is matched against the
// text of the path rather than split into names.
bool Node::PathEndsWith(std::string_view ending) const {
    const std::string_view name = m_Name;
    // The ending lies wholly within this name, so it must follow a "/" in the name itself: "Menu"
    // matches a node named "UI/Menu" but not one named "MainMenu".
    if (ending.size() < name.size())
        return !ending.empty() && name.ends_with(ending) && name[name.size() - ending.size() - 1] == '/';
    // Otherwise the name is cut off the ending and the parent is asked about the rest. For
    // Root/Panel/Button and "Panel/Button", this node removes "/Button" and the parent matches
    // "Panel" in full.
    if (!ending.ends_with(name)) return false;
    ending.remove_suffix(name.size());
    if (ending.empty()) return true;
    if (ending.back() != '/') return false;
    ending.remove_suffix(1);
    // Nothing is left when the ending began with "/" right before this name, and then only a root
    // will do.
    return ending.empty() ? !Parent() : Parent() && Parent()->PathEndsWith(ending);
}

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active) return;
    NoteReshaped();
    Lifecycle::RefreshActivity(*this);
}

void Node::NotifyComponents(const char* where, void (Component::*hook)()) {
    // Walks a copy of the list, so a hook may add or destroy components; the references of
    // destroyed ones are empty by the time they are reached.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component && component->IsLive()) RunGuarded(component, where, [&] { (*component.*hook)(); });
    }
}

Ref<Node> Node::Root() {
    return Parent() ? m_Holder->Root() : this;
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    MoveUnder(parent ? *parent : GetScene().Holder(), keep);
}
void Node::MoveToScene(Scene& scene) {
    MoveUnder(scene.Holder(), Keep::WorldPose);
}
void Node::KeepAcrossScenes() {
    MoveToScene(Scenes::Persistent());
}

void Node::MoveUnder(Node& holder, Keep keep) {
    if (&holder == m_Holder || m_Dying) return;
    // A holder inside this node would close the tree into a loop that nothing owns. Templates and
    // ordinary nodes cannot be moved into each other's scenes.
    if (holder.IsInside(*this) || holder.m_Dying || IsTemplate() != holder.IsTemplate()) {
        return Log::Error("{} cannot be put under {}", Path(), holder.Path());
    }

    // Must be read before the node is detached, while its old ancestors still define it.
    const WorldPose before = World();
    holder.m_Children.push_back(Detach());
    m_Holder = &holder;
    // The local pose may stay the same while the world pose changes with the holder, so the
    // setters below cannot be relied on to mark the node.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(before.matrix[3]);
        SetRotation(before.rotation);
        // A world scale of 6 under a holder of scale 3 becomes a local scale of 2. An axis that
        // the holder flattens keeps the local scale it had.
        SetLocalScale(Unscaled(before.scale, holder.WorldScale(), m_LocalScale));
    }

    const std::vector<Ref<Component>> moved = GetComponentsInChildren<Component>();
    for (const Ref<Component>& component : moved) {
        if (component && component->IsLive()) RunGuarded(component, "OnReparented", [&] { component->OnReparented(); });
    }
    // Comes after OnReparented, so a component that the new parent switches on gets OnEnable but
    // not OnReparented.
    Lifecycle::RefreshActivity(*this);
}

// The node must have a holder. The caller receives the only ownership, and has to store it or the
// node is destroyed.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Holder->m_Children;
    // Found by address, so this has to happen before the pointer is moved out of its slot.
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Holder = nullptr;
    NoteReshaped();
    return self;
}

Scene& Node::GetScene() const {
    // Climbs to the scene's holder, the one node that knows its scene.
    if (m_Holder) return m_Holder->GetScene();
    return m_Scene ? *m_Scene : Scenes::Current();  // a destroyed node has left its own
}

bool Node::IsTemplate() const {
    return &GetScene() == &Scenes::Templates();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_Holder && m_Holder->IsInside(ancestor));
}

Ref<Node> Node::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (Node& child : EachChild()) children.emplace_back(child);
    return children;
}

int Node::SiblingIndex() const {
    if (!m_Holder) return 0;
    const auto& siblings = m_Holder->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Node* holder = m_Holder;
    if (!holder) return;
    std::unique_ptr<Node> self = Detach();
    // The index counts places among the others, since this node is already out. Moving A to 2 in
    // A, B, C inserts it into B, C and gives B, C, A; a larger index ends up there too.
    holder->m_Children.insert(holder->m_Children.begin() + Clamp(index, 0, holder->ChildCount()), std::move(self));
    // Detach has cleared the holder, so it is put back by hand. The parent is the same as before,
    // so the pose needs no marking.
    m_Holder = holder;
    NotifyComponents("OnReordered", &Component::OnReordered);
}

Ref<Node> Node::FindChild(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto follow = [&](Ref<Node> next) {
        return next && slash != path.npos ? next->FindChild(path.substr(slash + 1)) : next;
    };

    if (name == ".") return follow(this);
    if (name == "..") return follow(Parent());
    for (Node& child : EachChild()) {
        if (child.m_Name != name) continue;
        // When the rest of the path is not found under this child, the search goes on, as a later
        // sibling may have the same name.
        if (const Ref<Node> found = follow(child)) return found;
    }
    return {};
}

// Goes depth first, so a match deep below the first child wins over a direct child that comes
// later.
Ref<Node> Node::FindDescendant(std::string_view name) const {
    for (Node& child : EachChild()) {
        if (child.m_Name == name) return child;
        if (const Ref<Node> found = child.FindDescendant(name)) return found;
    }
    return {};
}

bool Node::Visit(Search search, const std::function<bool(Node&)>& visitor) {
    // The starting node is visited even if it is switched off. An ActiveOnly search skips a
    // switched-off child together with everything below it.
    if (visitor(*this)) return true;
    for (Node& child : EachChild()) {
        if ((child.m_ActiveSelf || search == Search::IncludeInactive) && child.Visit(search, visitor)) return true;
    }
    return false;
}

void Node::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (rotation == m_LocalRotation) return;
    m_LocalRotation = Normalized(rotation);
    MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(Parent() ? m_Holder->PointToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // UpdateWorld computes the world rotation as the parent's times the mirrored local one. This
    // solves that for the local rotation, mirroring once more because Mirrored is its own inverse.
    SetLocalRotation(Parent() ? Mirrored(Inverse(m_Holder->Rotation()) * rotation, m_Holder->WorldScale()) : rotation);
}

void Node::Translate(const Vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? Rotation() * offset : offset));
}

void Node::Rotate(const Quat& turn, Space space) {
    // A turn multiplied on the right acts about the node's own axes, one on the left about the
    // world's.
    space == Space::Local ? SetLocalRotation(m_LocalRotation * turn) : SetRotation(turn * Rotation());
}

void Node::LookAt(const Vec3& target, const Vec3& up) {
    // A target at the node's own position gives no direction, so the rotation is left alone.
    if (target != Position()) SetRotation(LookRotation(target - Position(), up));
}

Vec3 Node::PointToLocal(const Vec3& world) const {
    // Undoes the ancestors from the root down, then this node's offset, rotation and scale in
    // turn. No matrix is inverted, so a zero scale does no harm: its axis comes back as 0.
    const Vec3 inParent = Parent() ? m_Holder->PointToLocal(world) : world;
    return Unscaled(Inverse(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale, Vec3(0));
}

void Node::UpdateWorld() const {
    static const WorldPose kOrigin;
    // Reading the holder's pose through World() refreshes any stale ancestors first.
    const WorldPose& parent = m_Holder ? m_Holder->World() : kOrigin;
    m_World.matrix = parent.matrix * ComposeMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
    m_World.rotation = parent.rotation * Mirrored(m_LocalRotation, parent.scale);
    m_World.scale = parent.scale * m_LocalScale;
    ++m_World.version;
    m_WorldIsStale = false;
}

void Node::MarkMoved() {
    ++s_Moves;
    // Reading a pose refreshes its ancestors first, so below a stale node everything is stale already.
    if (std::exchange(m_WorldIsStale, true)) return;
    for (Node& child : EachChild()) child.MarkMoved();
    // OnMoved comes only when a fresh pose turns stale. Several moves without a reading in between
    // call it once.
    for (Component& component : EachComponent()) {
        if (component.GetType().hooks.moved && component.IsLive()) component.OnMoved();
    }
}

Component& Node::AddComponent(const TypeInfo& type, const Value& fields) {
    Component& component = Attach(type.create(), type);
    // The fields are set before Wake, so OnCreate already finds them in place.
    component.ReadFields(fields);
    return Wake(component);
}

Component& Node::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Lifecycle::Introduce(*component, *this, type);
    NoteComponentsChanged();
    return *m_Components.emplace_back(std::move(component));
}

Component& Node::Wake(Component& component) {
    Lifecycle::Refresh(component);
    return component;
}

bool Node::Send(std::string_view operation, const Value& argument) {
    bool received = false;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        // The call stands on the right of |=, which does not short-circuit, so later components
        // receive the operation even after one has answered.
        received |= component && component->CallOperation(operation, argument);
    }
    return received;
}

void Destroy(Ref<Node> node) {
    Lifecycle::DestroyAtFrameEnd(node);
}
void Destroy(Ref<Component> component) {
    Lifecycle::DestroyAtFrameEnd(component);
}

void Destroy(Ref<Node> node, float seconds) {
    // The delayed call only dooms the node, which then goes at the end of that frame. If the node
    // is gone by then, the captured reference is empty.
    Scheduler::AddCall(node, "Destroy", seconds, 0, [node] { Destroy(node); });
}

void DestroyNow(Ref<Node> node) {
    if (!node) return;
    // FinishDestruction comes through here too, so a template handed to Destroy is refused at the
    // end of the frame.
    if (node->IsTemplate()) return Log::Error("{} is a template and cannot be destroyed", node->Path());
    Lifecycle::Destroy(*node);
}

void DestroyNow(Ref<Component> component) {
    if (component) Lifecycle::Destroy(*component);
}

}  // namespace torvane
