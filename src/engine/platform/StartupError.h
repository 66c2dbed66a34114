#pragma once

#include <stdexcept>

namespace torvane {

/// Why the game cannot run on this machine, as one plain line that tells the player what to do.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace torvane
