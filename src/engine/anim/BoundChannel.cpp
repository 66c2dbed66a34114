/*
 * Translates between a node's properties or a component's field and the Vec4 that tracks and fades
 * work in. The constructor finds the target and records its rest value; after that Read and Write
 * go straight to it, while Apply and Blend only calculate. Without a target, Read returns the rest
 * value and Write does nothing.
 */
#include "engine/anim/BoundChannel.h"

namespace torvane {
namespace {

Vec4 Pack(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, whereas the packed form keeps it last.
Quat Unpack(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

// The threshold lets a switch take part in a fade: from 1 to 0 it stays on until the blend passes
// the middle.
bool IsOn(const Vec4& value) {
    return value.x >= 0.5f;
}

}  // namespace

BoundChannel::BoundChannel(const AnimationChannel& channel, Node& root)
    : m_Kind(channel.kind), m_Node(FindNode(root, channel.path)) {
    if (m_Node && m_Kind == Kind::Field) BindField(channel);
    m_Rest = Read();
}

Ref<Node> BoundChannel::FindNode(Node& root, std::string_view path) {
    Ref<Node> found;
    root.Visit(Search::IncludeInactive, [&](Node& node) { return bool(found = node.FindChild(path)); });
    return found;
}

// The first component of the type that has the field is taken. "enabled" needs no such field:
// m_Field then stays null and the component's own switch is used.
void BoundChannel::BindField(const AnimationChannel& channel) {
    for (Component& component : m_Node->EachComponent()) {
        if (!component.GetType().IsA(channel.component)) continue;
        // The cast to void* gives the address of the whole object, whichever base the reference
        // goes through.
        std::tie(m_Field, m_FieldOwner) = component.GetType().FindField(dynamic_cast<void*>(&component), channel.field);
        if (!m_Field && channel.field != "enabled") continue;

        m_Component = component;
        m_FieldForm = ReadField();
        // A field that cannot be turned into numbers leaves the channel unbound.
        if (!ToTrackValue(m_FieldForm)) m_Component = nullptr;
        return;
    }
}

Value BoundChannel::ReadField() const {
    return m_Field ? m_Field->Write(m_FieldOwner) : Value(m_Component->IsEnabled());
}

// Follows the form seen when the field was tied: 2.6 becomes 3 for an integer, and a list of two
// gets only x and y.
Value BoundChannel::ToFieldValue(const Vec4& value) const {
    if (m_FieldForm.IsBool()) return IsOn(value);
    if (m_FieldForm.IsInt()) return RoundToInt(value.x);
    if (m_FieldForm.IsNumber()) return value.x;
    const size_t count = m_FieldForm.IsList() ? m_FieldForm.AsList().size() : 4;  // a text is a colour
    return Value::List(&value.x, &value.x + count);
}

Vec4 BoundChannel::Read() const {
    if (!IsBound()) return m_Rest;
    switch (m_Kind) {
        case Kind::Position: return {m_Node->LocalPosition(), 0};
        case Kind::Rotation: return Pack(m_Node->LocalRotation());
        case Kind::Scale: return {m_Node->LocalScale(), 0};
        case Kind::Active: return Vec4(m_Node->IsActiveSelf() ? 1 : 0);
        case Kind::Field: return ToTrackValue(ReadField()).value_or(m_Rest);
    }
}

void BoundChannel::Write(const Vec4& value) const {
    if (!IsBound()) return;
    switch (m_Kind) {
        case Kind::Position: return m_Node->SetLocalPosition(Vec3(value));
        case Kind::Rotation: return m_Node->SetLocalRotation(Unpack(value));
        case Kind::Scale: return m_Node->SetLocalScale(Vec3(value));
        case Kind::Active: return m_Node->SetActive(IsOn(value));
        case Kind::Field:
            if (!m_Field) return m_Component->SetEnabled(IsOn(value));
            ReadContext context(m_Node.Get());
            return m_Field->Read(m_FieldOwner, ToFieldValue(value), context);
    }
}

Vec4 BoundChannel::Apply(const AnimationTrack& track, float time, const Vec4& value) const {
    // What the track leaves alone is taken from the value it is given.
    const Vec4 keyed = track.keys.Evaluate(time, track.axes);
    if (m_Kind == Kind::Rotation) {
        // Keys hold Euler angles. If only y is keyed, to 90, a value of (30, 0, 0) becomes (30,
        // 90, 0). For an offset the other axes count as 0, and the turn is multiplied onto the
        // value.
        const bool keepsAnAxis = !track.offset && !glm::all(track.axes);
        const Quat turn = Euler(glm::mix(Vec4(keepsAnAxis ? ToEuler(Unpack(value)) : Vec3(0), 0), keyed, track.axes));
        return Pack(track.offset ? Unpack(value) * turn : turn);
    }
    if (!track.offset) return glm::mix(value, keyed, track.axes);
    // For an offset of 1.5, a scale of 2 becomes 3 and a position of 2 becomes 3.5.
    return glm::mix(value, m_Kind == Kind::Scale ? value * keyed : value + keyed, track.axes);
}

Vec4 BoundChannel::Blend(const Vec4& from, const Vec4& to, float t) const {
    return m_Kind == Kind::Rotation ? Pack(Slerp(Unpack(from), Unpack(to), t)) : Lerp(from, to, t);
}

}  // namespace torvane
