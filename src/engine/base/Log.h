// The log: one line a message, safe to write from any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace torvane {

enum class LogLevel {
    Info,
    Warning,
    Error,
    /// A programming error caught at the edge of a hook, handler or sequence, such as the use of an empty reference.
    Fault,
};

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;  // may hold colour markup
};

namespace Log {

void Write(LogLevel level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Lines of this level and above also go to standard error. The default is Error.
void SetConsoleLevel(LogLevel level);
std::string_view LevelName(LogLevel level);

}  // namespace Log

/// Hears every line for as long as it lives. It is called on the writer's thread, one line at a time.
class LogListener {
public:
    explicit LogListener(std::function<void(const LogLine&)> onLine);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    std::function<void(const LogLine&)> m_OnLine;
};

}  // namespace torvane
