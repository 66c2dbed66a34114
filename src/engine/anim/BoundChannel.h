#pragma once

#include "engine/anim/AnimationController.h"
#include "engine/scene/Component.h"

namespace torvane {

/// A channel of a controller, tied once to the node or field that it changes. A rotation's value is a quaternion.
class BoundChannel {
public:
    BoundChannel(const AnimationChannel& channel, Node& root);

    /// The node at that path from the root, or failing that from its nearest descendant that has one.
    static Ref<Node> FindNode(Node& root, std::string_view path);

    /// Whether its target was found and is still there.
    bool IsBound() const { return m_Kind == Kind::Field ? bool(m_Component) : bool(m_Node); }
    /// What it read when it was tied.
    const Vec4& Rest() const { return m_Rest; }

    Vec4 Read() const;
    void Write(const Vec4& value) const;
    /// The value once a track has had its say.
    Vec4 Apply(const AnimationTrack& track, float time, const Vec4& value) const;
    Vec4 Blend(const Vec4& from, const Vec4& to, float t) const;

private:
    using Kind = AnimationChannel::Kind;

    void BindField(const AnimationChannel& channel);
    Value ReadField() const;
    Value ToFieldValue(const Vec4& value) const;

    Kind m_Kind;
    Ref<Node> m_Node;
    Ref<Component> m_Component;
    const FieldInfo* m_Field = nullptr;  // null for the component's own switch
    void* m_FieldOwner = nullptr;
    Value m_FieldForm;  // a sample of how the field is written
    Vec4 m_Rest{0};
};

}  // namespace torvane
