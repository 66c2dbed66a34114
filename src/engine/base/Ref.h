#pragma once

#include <concepts>
#include <cstddef>
#include <exception>

#include "engine/base/Object.h"

namespace torvane {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A handle to an object that reads as empty once the object is destroyed.
///
/// Going through an empty one throws; the engine catches that at the edge of the hook, handler or sequence, logs it
/// and carries on. T may be only declared where a Ref is held, and may be an interface that an Object implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target), m_Id(IdOf(target)) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Target(other.Get()), m_Id(other.Id()) {}

    T* Get() const { return m_Id.IsAlive() ? m_Target : nullptr; }
    ObjectId Id() const { return m_Id; }
    explicit operator bool() const { return m_Id.IsAlive(); }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_Id.IsAlive()) ThrowEmptyRef(typeid(T*));
        return m_Target;
    }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All empty references are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? m_Id == other.Id() : !other;
    }
    bool operator==(const T* target) const { return Get() == target; }

private:
    template <class U>
    static ObjectId IdOf(U* target) {
        const Object* object = dynamic_cast<const Object*>(target);
        return object ? object->GetObjectId() : ObjectId{};
    }

    T* m_Target = nullptr;
    ObjectId m_Id;
};

void ReportFault(const Object* owner, const char* where, const std::exception& error);

/// Runs game code on the engine's behalf. If it throws, the fault is logged against its owner and the frame goes on.
template <class Work>
void RunGuarded(Ref<const Object> owner, const char* where, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(owner.Get(), where, error);
    }
}

}  // namespace torvane
