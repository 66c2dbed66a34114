#pragma once

#include <string>

#include "engine/base/Object.h"

namespace torvane {

/// Names a class of screen. Asking for a screen needs only its class's declaration, not its header.
struct ScreenType {
    template <class Screen>
    static ScreenType Of() {
        std::string pointerName = ClassName(typeid(Screen*));
        pointerName.pop_back();
        return {std::move(pointerName)};
    }

    explicit operator bool() const { return !name.empty(); }
    auto operator<=>(const ScreenType&) const = default;

    std::string name;
};

}  // namespace torvane
