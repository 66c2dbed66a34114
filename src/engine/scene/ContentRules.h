// What the game adds to the bake's check of the content. Only that check ever calls what is registered here.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace torvane {

/// Define one as a constant in a source file, and the check will find it.
struct ContentRules {
    /// For each kind that fields give to `Names`, whether a name of that kind exists.
    using NameKinds = std::map<std::string, std::function<bool(std::string_view name)>, std::less<>>;

    /// The check runs once, and logs each mistake as an error that begins with its file and line.
    ContentRules(NameKinds kinds, std::function<void()> check) {
        AllNameKinds().merge(kinds);
        if (check) AllChecks().push_back(std::move(check));
    }

    static NameKinds& AllNameKinds() {
        static NameKinds kinds;
        return kinds;
    }

    static std::vector<std::function<void()>>& AllChecks() {
        static std::vector<std::function<void()>> checks;
        return checks;
    }
};

}  // namespace torvane
