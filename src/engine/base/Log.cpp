#include "engine/base/Log.h"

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

}  // namespace

void Log::Write(LogLevel level, std::string text) {
    const LogLine line{level, std::move(text)};
    const std::scoped_lock lock(State().mutex);
    if (level >= State().consoleLevel) {
        std::fputs(fmt::format("{}: {}\n", LevelName(level), StripMarkup(line.text)).c_str(), stderr);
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
