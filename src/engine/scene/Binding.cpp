/*
 * Reading settles which component a wired call goes to and keeps the operation only by name;
 * invoking passes that name to CallOperation, which looks it up again.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/Component.h"

namespace torvane {

void Binding::Invoke(const Value& argument) const {
    if (m_Target) m_Target->CallOperation(m_Operation, m_Argument.IsNull() ? argument : m_Argument);
}

void Codec<Binding>::Read(const Value& value, Binding& out, ReadContext& context) {
    out.m_Operation = (value.IsMap() ? value["call"] : value).ToText();
    out.m_Argument = value["with"];

    const auto hasOperation = [&](Component& component) { return component.GetType().HasOperation(out.m_Operation); };
    if (value.Has("on")) {
        out.m_Target = context.FindComponent(value["on"], hasOperation, "operation " + out.m_Operation);
        return;
    }
    // The search starts at the binding's own node, so a nearer component hides one further up with
    // the same operation.
    for (Ref<Node> node = context.GetNode(); node; node = node->Parent()) {
        for (Component& component : node->EachComponent()) {
            if (hasOperation(component)) return void(out.m_Target = component);
        }
    }
    context.Fail(value, "nothing on this node or above it has the operation " + out.m_Operation);
}

// A target outside the copied tree has no entry in copies and stays the original.
void Codec<Binding>::Copy(const Binding& from, Binding& to, const RefMap& copies) {
    to = from;
    to.m_Target = copies.Redirect(from.m_Target);
}

}  // namespace torvane
