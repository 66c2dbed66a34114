/*
 * Gives a component its switch, its sequences and delayed calls, and access to its fields and
 * operations by name. Names are resolved by m_Type, which takes the address of the whole object,
 * hence the casts to void*; timing is left to Scheduler and hooks to Lifecycle. The node and type
 * are still null while a constructor runs, so these methods must wait until both are set.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace torvane {
namespace {

constexpr std::string_view kEnabledKey = "enabled";

}  // namespace

// The count must be shared by all classes, so it lives here and not in the template. Each class
// asks once and keeps its number, which is its index into TypeInfo::seenAs.
size_t detail::NumberSoughtClass() {
    static size_t numbered = 0;
    return numbered++;
}

Component::Component() = default;
Component::~Component() = default;

std::string Component::DebugName() const {
    return m_Node ? m_Node->Path() + ":" + m_Type->name : Object::DebugName();
}

void Component::SetEnabled(bool enabled) {
    // Before creation only the flag is stored; after it, only a real change reaches Lifecycle.
    if (std::exchange(m_Life.enabled, enabled) != enabled && m_Life.created) Lifecycle::Refresh(*this);
}

SequenceHandle Component::StartSequence(std::string name, Sequence sequence) {
    if (!m_Node->IsActive() || m_Life.dying) return {};

    auto run = std::make_shared<SequenceRun>(this, std::move(sequence));
    const SequenceHandle handle(run);
    // Ended sequences are dropped at each start, which keeps the list from growing without end.
    std::erase_if(m_StartedSequences, [](const NamedSequence& started) { return !started.handle.IsRunning(); });
    m_StartedSequences.push_back({std::move(name), handle});
    // Starting runs the sequence to its first wait, so it is listed beforehand and StopSequences
    // can already find it from inside.
    Scheduler::Start(std::move(run));
    return handle;
}

void Component::StopSequences(std::string_view name) {
    // The loop walks a copy, so it holds even if stopping a sequence changes the list.
    for (const NamedSequence& started : std::vector(m_StartedSequences)) {
        if (started.name == name) started.handle.Stop();
    }
}

void Component::StopAllSequences() {
    for (const NamedSequence& started : std::exchange(m_StartedSequences, {})) started.handle.Stop();
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> call) {
    // An interval of 0 marks a call that is made once.
    Scheduler::AddCall(this, std::move(name), seconds, 0, std::move(call));
}

void Component::CallRepeatedly(std::string name, float firstDelay, float interval, std::function<void()> call) {
    Scheduler::AddCall(this, std::move(name), firstDelay, interval, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::CancelCalls(*this, name);
}
void Component::CancelAllCalls() {
    // No name at all is passed, because an empty one is what unnamed calls carry.
    Scheduler::CancelCalls(*this, std::nullopt);
}

void Component::ReadFields(const Value& fields) {
    ReadContext context(m_Node);
    if (!fields.Has(kEnabledKey)) return m_Type->Read(dynamic_cast<void*>(this), fields, context);

    // The switch is not a declared field, so it is taken out of a copy before the type reads the
    // rest.
    Value declared = fields;
    declared.EditMap().Remove(kEnabledKey);
    m_Type->Read(dynamic_cast<void*>(this), declared, context);
    // The switch comes last, so that hooks it sets off see the new fields.
    SetField(kEnabledKey, fields[kEnabledKey]);
}

bool Component::SetField(std::string_view name, const Value& value) {
    ReadContext context(m_Node);
    if (name == kEnabledKey) {
        SetEnabled(Decode<bool>(value, context));
    } else if (!m_Type->ReadField(dynamic_cast<void*>(this), name, value, context)) {
        return false;
    }
    return !context.HasFailed();
}

Value Component::InspectFields() const {
    Value fields = m_Type->Write(dynamic_cast<const void*>(this));
    fields.Set(kEnabledKey, IsEnabled());
    return fields;
}

bool Component::CallOperation(std::string_view operation, const Value& argument) {
    if (!m_Type->HasOperation(operation)) return false;
    ReadContext context(m_Node);
    // The result tells only that the operation exists, not how the call went.
    RunGuarded(this, "an operation", [&] { m_Type->Call(dynamic_cast<void*>(this), operation, argument, context); });
    return true;
}

}  // namespace torvane
