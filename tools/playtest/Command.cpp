/*
 * Carries out the line protocol: Execute splits a line into words, finds the command by the first,
 * checks the number of words and hands the rest to the command's function. The usage text drives
 * all of this, since the name, the permitted count and the help are all taken from it. Failures
 * are thrown along the way, and Execute turns them into an answer.
 */
#include "playtest/Command.h"

#include <iomanip>
#include <sstream>

#include "engine/base/Json.h"

namespace torvane {
namespace {

void ListCommands(Playtest&, const Arguments&, Value& answer) {
    const std::vector<std::string> lines = Help();
    answer.Set("commands", Value::List(lines.begin(), lines.end()));
}

constexpr Command kHelp[]{{"help", ListCommands, "Lists the commands, with what they do."}};

std::span<const Command> HelpCommands() {
    return kHelp;
}

constexpr std::array kTables{EngineCommands, GameCommands, BotCommands, SightCommands, HelpCommands};

// Gathers the names it passes, so that a failed search can list them all. If two tables share a
// name, the earlier table in kTables wins.
const Command& FindCommand(std::string_view name) {
    std::vector<std::string> names;
    for (const auto table : kTables) {
        for (const Command& command : table()) {
            if (names.emplace_back(Split(command.usage, ' ').front()) == name) return command;
        }
    }
    throw PlaytestError("there is no command \"{}\"; there are: {}", name, Join(names, ", "));
}

// The count includes the command's name. "tap X Y [right]" has four words and one bracket, so
// three or four words pass. An optional argument must therefore be written as one word with one
// opening bracket.
void CheckWordCount(const Command& command, size_t count) {
    const size_t most = Split(command.usage, ' ').size();
    const auto optional = static_cast<size_t>(std::ranges::count(command.usage, '['));
    if (count > most || count < most - optional) throw PlaytestError("usage: {}", command.usage);
}

}  // namespace

std::vector<std::string> Arguments::SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // Blanks are skipped before the test for the end. Otherwise a blank at the end of a line would
    // lead to one more read, whose failure would be reported as an open quote.
    for (std::string word; !(stream >> std::ws).eof();) {
        if (!(stream >> std::quoted(word))) throw PlaytestError("a quote is not closed");
        words.push_back(word);
    }
    return words;
}

float Arguments::Number(size_t index) const {
    if (const std::optional<float> number = ParseFloat(Text(index))) return *number;
    throw PlaytestError("\"{}\" is not a number", Text(index));
}

int Arguments::Count(size_t index) const {
    // The -1 sends text that is no number down the same path as a negative one.
    if (const int count = ParseInt(Text(index)).value_or(-1); count >= 0) return count;
    throw PlaytestError("\"{}\" is not a count", Text(index));
}

Value Arguments::Data(size_t index) const {
    // The word 12 becomes a number and idle stays a text. To pass the text 12, write "\"12\"",
    // which SplitWords turns into a quoted JSON string.
    return Has(index) ? ParseJson(Text(index)).value_or(Text(index)) : Value();
}

std::vector<std::string> Help() {
    std::vector<std::string> lines;
    for (const auto table : kTables) {
        for (const Command& command : table())
            lines.push_back(command.does.empty() ? std::string(command.usage)
                                                 : fmt::format("{}: {}", command.usage, command.does));
    }
    return lines;
}

Value Execute(Playtest& game, std::string_view line) {
    try {
        const std::vector<std::string> words = Arguments::SplitWords(line);
        // An empty line is looked up as an empty name, which fails with the list of commands. So
        // there is at least one word when subspan(1) is reached.
        const Command& command = FindCommand(words.empty() ? "" : words.front());
        CheckWordCount(command, words.size());

        Value answer = Value::Map{{"ok", true}};
        command.run(game, Arguments(std::span(words).subspan(1)), answer);
        return answer;
    } catch (const std::exception& error) {
        return Value::Map{{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace torvane
