/*
 * Turns a target's name into a list of nodes with their components, then reads, sets or calls what
 * it found. Get, Set and Call all go through Find, so they share its order and its error for a
 * name that matches nothing. A known class of which no component exists is no error in Find: Get
 * then gives an empty list, while Set and Call throw because nothing took the request.
 */
#include "playtest/Inspector.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "playtest/PlaytestError.h"

namespace torvane::Inspector {
namespace {

/// A component, or a node that has none.
struct Subject {
    Ref<Node> node;
    Ref<Component> component;
};

std::vector<Subject> OfClass(std::string_view name) {
    std::vector<Subject> subjects;
    for (const Ref<Component>& component : Scenes::FindComponents<Component>(Search::IncludeInactive)) {
        if (component->GetType().IsA(name)) subjects.push_back({component->GetNode(), component});
    }
    return subjects;
}

std::vector<Subject> AtPath(std::string_view path) {
    std::vector<Subject> subjects;
    Scenes::Visit(Search::IncludeInactive, [&](Node& node) {
        if (!node.PathEndsWith(path)) return false;
        for (Component& component : node.EachComponent()) subjects.push_back({node, component});
        // A node without components still becomes a subject, so its path, active state and
        // position can be read and set.
        if (!node.GetComponent<Component>()) subjects.push_back({node});
        return false;
    });
    return subjects;
}

std::vector<Subject> Find(std::string_view target) {
    std::vector<Subject> subjects = OfClass(target);
    // A class wins over a path: nodes are searched only if no component is of that class.
    if (subjects.empty()) subjects = AtPath(target);
    if (subjects.empty() && !TypeInfo::Find(target)) throw PlaytestError("there is no class or node \"{}\"", target);
    // Stable, so active and inactive subjects each keep the order they were found in, which
    // decides whose operation Call runs.
    std::ranges::stable_partition(subjects, [](const Subject& subject) { return subject.node->IsActive(); });
    return subjects;
}

Value Inspect(const Subject& subject) {
    Value values = Value::Map{{"path", subject.node->Path()},
                              {"active", subject.node->IsActive()},
                              {"position", Codec<Vec3>::Write(subject.node->Position())}};
    if (!subject.component) return values;

    values.Set("class", subject.component->GetType().name);
    values.Set("enabled", subject.component->IsEnabled());
    const Value fields = subject.component->InspectFields();
    for (const auto& [name, value] : fields.AsMap()) values.Set(name, value);
    return values;
}

bool SetOn(const Subject& subject, std::string_view field, const Value& value) {
    // The component is asked first, so its own "active" or "position", if it takes the value,
    // hides the node's.
    if (subject.component && subject.component->SetField(field, value)) return true;

    if (field == "active" && value.IsBool() && subject.node) {
        subject.node->SetActive(value.AsBool());
        return true;
    }
    if (field == "position" && subject.node) {
        ReadContext context;
        const Vec3 position = Decode<Vec3>(value, context);
        // A value that does not decode leaves the node where it was and counts as not taken.
        if (!context.HasFailed()) subject.node->SetPosition(position);
        return !context.HasFailed();
    }
    return false;
}

}  // namespace

Value::List Get(std::string_view target) {
    Value::List values;
    std::ranges::transform(Find(target), std::back_inserter(values), Inspect);
    return values;
}

void Set(std::string_view target, std::string_view field, const Value& value) {
    bool taken = false;
    // Does not stop at the first success: each subject is offered the value.
    for (const Subject& subject : Find(target)) taken |= SetOn(subject, field, value);
    if (!taken) throw PlaytestError("\"{}\" has no field {} that takes {}", target, field, value.ToText());
}

void Call(std::string_view target, std::string_view operation, const Value& argument) {
    for (const Subject& subject : Find(target)) {
        if (subject.component && subject.component->CallOperation(operation, argument)) return;
    }
    throw PlaytestError("\"{}\" has no operation {}", target, operation);
}

}  // namespace torvane::Inspector
