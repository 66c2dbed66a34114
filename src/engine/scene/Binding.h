#pragma once

#include "engine/scene/Codec.h"

namespace torvane {

/// A call that content has wired up, such as what a button does.
///
/// It is written as the operation's name, which finds the nearest component that has it on the node or its ancestors,
/// or in full as {call: Operation, on: Node, with: argument}.
class Binding {
public:
    /// Passes the authored argument, or this one if content gave none. An unbound binding does nothing.
    void Invoke(const Value& argument = {}) const;

    Ref<Component> Target() const { return m_Target; }
    const std::string& Operation() const { return m_Operation; }

private:
    friend struct Codec<Binding>;

    Ref<Component> m_Target;
    std::string m_Operation;
    Value m_Argument;
};

template <>
struct Codec<Binding> {
    static void Read(const Value& value, Binding& out, ReadContext& context);
    static Value Write(const Binding& in) { return in.m_Operation; }
    static void Copy(const Binding& from, Binding& to, const RefMap& copies);
};

}  // namespace torvane
