#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace torvane {

/// Why the driver could not do as it was told. It fails a test, and is a command's "error".
class PlaytestError : public std::runtime_error {
public:
    template <class... Args>
    explicit PlaytestError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace torvane
