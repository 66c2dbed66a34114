#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// A component whose class keeps a list of those that are live, in the order they were enabled.
/// A subclass that overrides the enable or disable hook must call this class's too.
template <class T>
class ListedComponent : public Component {
public:
    static const std::vector<T*>& AllLive() { return s_Live; }

    void OnEnable() override { s_Live.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(s_Live, static_cast<T*>(this)); }

private:
    ListedComponent() = default;
    friend T;

    [[clang::no_destroy]] static inline std::vector<T*> s_Live;
};

}  // namespace torvane
