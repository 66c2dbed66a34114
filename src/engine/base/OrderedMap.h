#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace torvane {

/// A small dictionary with text keys that keeps them in the order they were added.
/// Like a vector's, its values may move when it grows.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    T* Find(std::string_view key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(std::string_view key) const {
        for (const Entry& entry : m_Entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// The key's value, added at the end if it is new.
    T& operator[](std::string_view key) {
        T* found = Find(key);
        return found ? *found : Append(std::string(key), T{});
    }

    /// Adds a key that is known to be new.
    T& Append(std::string key, T value) { return m_Entries.emplace_back(std::move(key), std::move(value)).second; }

    bool Remove(std::string_view key) {
        return std::erase_if(m_Entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { m_Entries.clear(); }
    bool empty() const { return m_Entries.empty(); }
    size_t size() const { return m_Entries.size(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

private:
    std::vector<Entry> m_Entries;
};

}  // namespace torvane
