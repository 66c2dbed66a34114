#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace torvane {

namespace detail {

/// A slot's generation moves on when its object goes, which outdates every id that names it.
/// Generations start at 1, so a default id is never alive.
extern std::vector<uint32_t> generations;

}  // namespace detail

/// Names one object for as long as it lives, and nothing after that.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    /// Asked at almost every step through a reference, so it is worked out where it is asked.
    bool IsAlive() const { return generation != 0 && detail::generations[slot] == generation; }
    bool operator==(const ObjectId&) const = default;
};

/// Anything that a Ref can point at, and so anything that can own a handler, a delayed call or a tween.
/// Objects belong to the main thread. A copy is a new object.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    ObjectId GetObjectId() const { return m_ObjectId; }
    /// Says which object this is, in a log line.
    virtual std::string DebugName() const;

protected:
    /// Empties every reference to this object ahead of its deletion.
    void Expire();

private:
    ObjectId m_ObjectId;
};

/// A class's name as it is written, without its namespace.
std::string ClassName(const std::type_info& type);

}  // namespace torvane
