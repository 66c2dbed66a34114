/*
 * Reads, writes, copies and calls the members of an object known only by a void pointer, using the
 * fields and operations its type lists. Each of these jobs covers the base chain too, and toBase
 * converts the pointer at every step, because a field expects the address of the class that
 * declared it. A registry finds types by name.
 */
#include "engine/scene/TypeInfo.h"

#include <map>

#include "engine/scene/ReadContext.h"

namespace torvane {
namespace {

// A local static, so that it exists by the time registrations run from static initializers in
// other source files, whatever their order.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}

template <class Member>
const Member* FindByName(const std::vector<std::unique_ptr<Member>>& members, std::string_view name) {
    const auto found =
        std::ranges::find(members, name, [](const auto& member) -> std::string_view { return member->name; });
    return found == members.end() ? nullptr : found->get();
}

// The nearest declaration decides: a State field hides an authored one of the same name in a base.
bool IsAuthored(const TypeInfo& type, std::string_view name) {
    if (const FieldInfo* field = FindByName(type.fields, name)) return field->role != FieldInfo::Role::State;
    return type.base && IsAuthored(*type.base, name);
}

const void* BaseOf(const TypeInfo& type, const void* object) {
    return type.toBase(const_cast<void*>(object));
}

/// In the order of declaration, so that a field's setter may rely on the fields before it.
void ReadAuthoredFields(const TypeInfo& type, void* object, const Value& values, ReadContext& context) {
    // Calls this function rather than the base's Read, which would reject the derived class's own
    // keys as unknown.
    if (type.base) ReadAuthoredFields(*type.base, type.toBase(object), values, context);
    for (const auto& field : type.fields) {
        const Value& value = values[field->name];
        // An optional field given as null keeps the value the object already has.
        if (value.IsNull()) {
            if (field->role == FieldInfo::Role::Required) context.Fail(values, type.name + " needs " + field->name);
        } else if (field->role != FieldInfo::Role::State) {
            field->Read(object, value, context);
            if (!field->namedKind.empty()) context.CheckNames(field->namedKind, value);
        }
    }
}

}  // namespace

void TypeInfo::Read(void* object, const Value& values, ReadContext& context) const {
    if (!values.IsMap()) return context.Fail(values, "expected the fields of " + name);
    for (const auto& [key, value] : values.AsMap()) {
        if (!IsAuthored(*this, key)) context.Fail(value, name + " has no field " + key);
    }
    ReadAuthoredFields(*this, object, values, context);
}

// Returns the field with the object pointer converted to the class that declares it, so the two
// must be used together.
std::pair<const FieldInfo*, void*> TypeInfo::FindField(void* object, std::string_view field) const {
    if (const FieldInfo* found = FindByName(fields, field)) return {found, object};
    if (base) return base->FindField(toBase(object), field);
    return {};
}

bool TypeInfo::ReadField(void* object, std::string_view field, const Value& value, ReadContext& context) const {
    const auto [found, owner] = FindField(object, field);
    // Unlike Read, this sets State fields too.
    if (found) found->Read(owner, value, context);
    return found != nullptr;
}

Value TypeInfo::Write(const void* object) const {
    Value values = base ? base->Write(BaseOf(*this, object)) : Value(Value::Map{});
    for (const auto& field : fields) values.Set(field->name, field->Write(object));
    return values;
}

void TypeInfo::Copy(const void* from, void* to, const RefMap& copies) const {
    if (base) base->Copy(BaseOf(*this, from), toBase(to), copies);
    for (const auto& field : fields) {
        // Run-time state is skipped, so the target keeps its own.
        if (field->role != FieldInfo::Role::State) field->Copy(from, to, copies);
    }
}

bool TypeInfo::HasOperation(std::string_view operation) const {
    return FindByName(operations, operation) || (base && base->HasOperation(operation));
}

bool TypeInfo::Call(void* object, std::string_view operation, const Value& argument, ReadContext& context) const {
    const OperationInfo* found = FindByName(operations, operation);
    if (!found) return base && base->Call(toBase(object), operation, argument, context);
    found->Call(object, argument, context);
    return true;
}

bool TypeInfo::IsA(std::string_view className) const {
    return name == className || (base && base->IsA(className));
}

const TypeInfo* TypeInfo::Find(std::string_view className) {
    const auto found = Registry().find(className);
    return found == Registry().end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Register(const TypeInfo& type) {
    // Keeps the address, so the type must outlive its use here; a second type of the same name
    // replaces the first.
    return *(Registry()[type.name] = &type);
}

}  // namespace torvane
