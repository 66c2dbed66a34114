#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Value.h"

namespace torvane {

class Component;
class ReadContext;
class RefMap;

/// One declared field of a component or record. Objects are passed as pointers to the class that declared it.
class FieldInfo {
public:
    enum class Role {
        Optional,
        /// Content must set it.
        Required,
        /// Run-time state: open to inspection, but neither authored nor copied.
        State,
    };

    virtual ~FieldInfo() = default;
    virtual void Read(void* object, const Value& value, ReadContext& context) const = 0;
    virtual Value Write(const void* object) const = 0;
    virtual void Copy(const void* from, void* to, const RefMap& copies) const = 0;

    /// Says that the field holds names of this kind of content ("term", "sound"), so that the bake can check them.
    FieldInfo& Names(std::string kind) {
        namedKind = std::move(kind);
        return *this;
    }

    std::string name;
    Role role = Role::Optional;
    std::string namedKind;
};

/// A method that buttons, animation events and messages can call by name.
class OperationInfo {
public:
    virtual ~OperationInfo() = default;
    virtual void Call(void* object, const Value& argument, ReadContext& context) const = 0;

    std::string name;
};

/// The hooks that a class overrides, of those that would be wasteful to call on every component.
struct HookSet {
    bool start = false;
    bool physicsStep = false;
    bool update = false;
    bool lateUpdate = false;
    bool moved = false;
};

/// What a class declared of itself through Type<T>. Objects are passed as pointers to exactly that class.
struct TypeInfo {
    /// Sets the fields that the map names, and reports unknown keys and missing required fields.
    void Read(void* object, const Value& values, ReadContext& context) const;
    /// A field of any role, and the object as the class that declared it. Nulls if there is none of that name.
    std::pair<const FieldInfo*, void*> FindField(void* object, std::string_view field) const;
    /// Sets one field of any role. False if there is none of that name.
    bool ReadField(void* object, std::string_view field, const Value& value, ReadContext& context) const;
    /// Every field, run-time state included.
    Value Write(const void* object) const;
    void Copy(const void* from, void* to, const RefMap& copies) const;

    bool HasOperation(std::string_view operation) const;
    /// False if there is none of that name.
    bool Call(void* object, std::string_view operation, const Value& argument, ReadContext& context) const;

    /// Whether this is the named class or extends it.
    bool IsA(std::string_view className) const;

    /// The component class that content knows by this name, if any.
    static const TypeInfo* Find(std::string_view className);
    static const TypeInfo& Register(const TypeInfo& type);

    std::string name;
    /// The class itself, as the language knows it.
    const std::type_info* cppType = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<OperationInfo>> operations;

    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;

    // For components only.
    std::unique_ptr<Component> (*create)() = nullptr;
    HookSet hooks;
    int order = 0;
    /// Whether a component of this class is each of the classes and interfaces that the nodes' searches have looked
    /// for, by the number they gave it: 1 if it is, -1 if not, 0 until asked. It depends on the class alone.
    mutable std::vector<int8_t> seenAs;
};

}  // namespace torvane
