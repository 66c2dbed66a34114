// What the tables have in common: searches over their rows, and resources that a row loads on first use.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Resources.h"

namespace torvane {

/// The first row whose field equals the key, or null.
template <class Rows, class Field, class Key>
auto* FindRow(Rows& rows, Field field, const Key& key) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return std::invoke(field, row) == key; });
    return found == rows.end() ? nullptr : &*found;
}

/// The rows that pass the test, in table order.
template <class Rows, class Test>
auto SelectRows(Rows& rows, Test test) {
    std::vector<decltype(rows.data())> selected;
    for (auto& row : rows) {
        if (test(row)) selected.push_back(&row);
    }
    return selected;
}

/// The rows whose field equals the key, in table order.
template <class Rows, class Field, class Key>
auto SelectRows(Rows& rows, Field field, const Key& key) {
    return SelectRows(rows, [&](const auto& row) { return std::invoke(field, row) == key; });
}

/// A missing resource is not remembered, so the next call tries again.
template <class T>
const std::shared_ptr<T>& LoadOnce(std::shared_ptr<T>& cache, std::string_view path) {
    if (!cache) cache = Resources::Load<T>(path);
    return cache;
}

}  // namespace torvane
