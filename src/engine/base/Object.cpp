/*
 * Hands out object ids from a table of slot generations and a list of free slots, both shared by
 * all objects. Construction takes the last freed slot or adds one, and expiry raises the
 * generation so that older ids stop matching.
 */
#include "engine/base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/Strings.h"

namespace torvane {

// Static objects outlive any destructor these could have.
[[clang::no_destroy]] constinit std::vector<uint32_t> detail::generations;

namespace {

[[clang::no_destroy]] constinit std::vector<uint32_t> freeSlots;

}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<uint32_t>(detail::generations.size()));
        detail::generations.push_back(1);
    }
    m_ObjectId = {freeSlots.back(), detail::generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Object::Expire() {
    // The destructor expires the object again after an early call, and a slot freed twice would go
    // to two objects.
    if (!m_ObjectId.IsAlive()) return;
    ++detail::generations[m_ObjectId.slot];
    freeSlots.push_back(m_ObjectId.slot);
}

std::string Object::DebugName() const {
    return ClassName(typeid(*this));
}

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return ReplaceAll(ReplaceAll(full ? full.get() : type.name(), "torvane::", ""), "(anonymous namespace)::", "");
}

}  // namespace torvane
