#include "engine/base/Log.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/Strings.h"

namespace torvane {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<const std::function<void(const LogLine&)>*> listeners;
    LogLevel consoleLevel = LogLevel::Error;
};

LogState& State() {
    [[clang::no_destroy]] static LogState state;  // destructors of other statics may still log
    return state;
}

/// Standard error as it was when the program started. A library that talks too much is hushed by pointing standard
/// error elsewhere for a while, perhaps on another thread, and the log must still be heard meanwhile.
std::FILE* Console() {
    [[clang::no_destroy]] static std::FILE* const console = [] {
        const int copy = dup(STDERR_FILENO);
        std::FILE* file = copy >= 0 ? fdopen(copy, "w") : nullptr;
        if (file) std::setvbuf(file, nullptr, _IONBF, 0);
        return file ? file : stderr;
    }();
    return console;
}

[[maybe_unused]] std::FILE* const kConsoleAtStart = Console();

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    const LogLine line{level, std::move(text)};
    const std::scoped_lock lock(State().mutex);
    if (level >= State().consoleLevel) {
        std::fputs(fmt::format("{}: {}\n", LevelName(level), StripMarkup(line.text)).c_str(), Console());
    }
    for (const auto* listener : State().listeners) (*listener)(line);
}

void Log::SetConsoleLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    State().consoleLevel = level;
}

std::string_view Log::LevelName(LogLevel level) {
    constexpr std::array kNames{"info", "warning", "error", "fault"};
    return kNames[static_cast<size_t>(level)];
}

LogListener::LogListener(std::function<void(const LogLine&)> onLine) : m_OnLine(std::move(onLine)) {
    const std::scoped_lock lock(State().mutex);
    State().listeners.push_back(&m_OnLine);
}

LogListener::~LogListener() {
    const std::scoped_lock lock(State().mutex);
    std::erase(State().listeners, &m_OnLine);
}

}  // namespace torvane
