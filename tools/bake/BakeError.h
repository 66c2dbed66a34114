#pragma once

#include <stdexcept>

#include "engine/base/Value.h"

namespace torvane {

/// A mistake in the content. It ends the baking of one file and is shown to the author with its file and line.
class BakeError : public std::runtime_error {
public:
    BakeError(Origin origin, const std::string& message) : std::runtime_error(origin.ToText() + ": " + message) {}
    BakeError(const Value& at, const std::string& message) : BakeError(at.GetOrigin(), message) {}
};

}  // namespace torvane
