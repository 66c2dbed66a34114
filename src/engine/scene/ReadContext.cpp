/*
 * Turns the text of a reference into a node or component, and reports mistakes with the place they
 * were written. FindNode uses the part before the colon, and FindComponent then picks among that
 * node's components. A failed lookup gives null and marks the context as failed, so reading can go
 * on and report further mistakes.
 */
#include "engine/scene/ReadContext.h"

#include "engine/scene/Component.h"

namespace torvane {
namespace {

ReadContext::NameCheck nameCheck;

// Searches breadth first. The queue grows during the loop, so it is walked by index: push_back may
// move its elements. The subtree at `alreadySearched` is not entered again.
Node* FindBelow(Node& top, std::string_view path, const Node* alreadySearched) {
    std::vector<Node*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const Ref<Node> found = queue[i]->FindChild(path)) return found.Get();
        for (Node& child : queue[i]->EachChild()) {
            if (&child != alreadySearched) queue.push_back(&child);
        }
    }
    return nullptr;
}

Node* FindNearest(Node& start, std::string_view path) {
    // A path that starts with a dot is followed from the start node alone and never widens to its
    // ancestors.
    if (path.starts_with('.')) return start.FindChild(path).Get();

    const Node* searched = nullptr;
    // After each round `searched` becomes the old top and `top` its holder. Starting at Rotor
    // below Body, the first round covers Rotor's subtree, and the second covers Body's without
    // going into Rotor again.
    for (Node* top = &start; top; searched = std::exchange(top, top->Holder())) {
        if (Node* found = FindBelow(*top, path, searched)) return found;
        // The other templates lie beside this one, but are no part of it.
        if (top->IsTemplate() && !top->Parent()) break;
    }
    return nullptr;
}

}  // namespace

void ReadContext::Fail(const Value& at, std::string_view message) {
    m_Failed = true;
    const std::string where = m_Node ? fmt::format(" (in {})", m_Node->Path()) : "";
    Log::Error("{}: {}{}", at.GetOrigin().ToText(), message, where);
}

Node* ReadContext::FindNode(const Value& reference) {
    const std::string path = Split(reference.ToText(), ':').front();
    const bool isTemplate = path.starts_with('@');
    Node* found = nullptr;
    if (isTemplate) {
        found = LoadTemplate(path.substr(1)).Get();
    } else if (m_Node) {
        found = FindNearest(*m_Node, path);
    }
    if (!found) Fail(reference, fmt::format("there is no {} \"{}\"", isTemplate ? "template" : "node", path));
    return found;
}

Component* ReadContext::FindComponent(const Value& reference, const std::function<bool(Component&)>& suits,
                                      std::string_view wanted) {
    const Node* node = FindNode(reference);
    // FindNode has already reported the failure, so a second error would be noise.
    if (!node) return nullptr;

    const std::vector<std::string> pieces = Split(reference.ToText(), ':');
    for (Component& component : node->EachComponent()) {
        // "Rotor" accepts the first component that suits, while "Rotor:Animator" also requires the
        // class in pieces[1].
        if (suits(component) && (pieces.size() == 1 || component.GetType().IsA(pieces[1]))) return &component;
    }
    Fail(reference, fmt::format("\"{}\" has no {}", reference.ToText(), wanted));
    return nullptr;
}

void ReadContext::CheckNames(std::string_view kind, const Value& names) {
    if (!nameCheck) return;
    if (names.IsList()) {
        // Lists are checked item by item, so an error points at the wrong name and not at the
        // whole list.
        for (const Value& name : names.AsList()) CheckNames(kind, name);
    } else if (const std::string name = names.ToText(); !name.empty() && !nameCheck(kind, name)) {
        Fail(names, fmt::format("there is no {} \"{}\"", kind, name));
    }
}

void ReadContext::SetNameCheck(NameCheck check) {
    nameCheck = std::move(check);
}

}  // namespace torvane
