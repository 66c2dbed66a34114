#pragma once

#include "playtest/Playtest.h"

namespace torvane {

/// The words that follow a command's name. Asking for one that does not suit throws PlaytestError.
class Arguments {
public:
    /// Splits at blanks, but not between double quotes, where a backslash takes the next character as it is.
    static std::vector<std::string> SplitWords(std::string_view line);

    explicit Arguments(std::span<const std::string> words) : m_Words(words) {}

    bool Has(size_t index) const { return index < m_Words.size(); }
    const std::string& Text(size_t index) const { return m_Words[index]; }
    float Number(size_t index) const;
    /// A whole number that is not negative.
    int Count(size_t index) const;
    /// This word and the next.
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    /// As JSON if it is that, otherwise as a text; null if it was left out.
    Value Data(size_t index) const;

private:
    std::span<const std::string> m_Words;
};

/// One command of the line protocol.
struct Command {
    /// Its name and its arguments, with optional ones in brackets: "tap X Y [right]". The count is checked by this.
    std::string_view usage;
    /// What it adds to the answer goes beside "ok".
    void (*run)(Playtest& game, const Arguments& arguments, Value& answer);
    /// What it does, for `help`, where its usage does not say it all.
    std::string_view does{};
};

/// Every command's usage, with what it does where that is written, a line each.
std::vector<std::string> Help();

/// Carries out one line and gives its answer. It never throws.
Value Execute(Playtest& game, std::string_view line);

// The tables that Execute looks in.

std::span<const Command> EngineCommands();
std::span<const Command> GameCommands();
std::span<const Command> BotCommands();
std::span<const Command> SightCommands();

}  // namespace torvane
