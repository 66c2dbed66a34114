/*
 * Offers the bot as a playtest command: the argument picks the kind of climb, and the result is
 * copied field by field into the answer.
 */
#include "playtest/Command.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

void Climb(Playtest& game, const Arguments& args, Value& answer) {
    ClimbBot bot(game);
    // The word "all" is compared before the argument is read as a number, so anything else is
    // taken as a height.
    const ClimbBot::Result result = !args.Has(0)            ? bot.ClimbToFlag()
                                    : args.Text(0) == "all" ? bot.ClimbToFlag(ClimbBot::Pickups::Collect)
                                                            : bot.ClimbToHeight(args.Number(0));
    answer.Set("finished", result.finished);
    answer.Set("seconds", result.seconds);
    answer.Set("taps", result.taps);
    answer.Set("pickups", result.pickups);
    answer.Set("height", result.height);
    answer.Set("cause", result.cause);
}

constexpr Command kCommands[]{{"climb [all|METRES]", Climb}};

}  // namespace

std::span<const Command> BotCommands() {
    return kCommands;
}

}  // namespace torvane
