/*
 * Checks a baked data folder against a code folder and prints each mistake to stderr, exiting with
 * 0 for none, 1 for some and 2 for wrong usage.
 */
#include "bake/ContentCheck.h"
#include "engine/base/Log.h"
#include "engine/scene/Resources.h"

int main(int argc, char** argv) {
    using namespace torvane;
    if (argc != 3) {
        fmt::print(stderr, "Usage: torvane-check-content DATA_FOLDER CODE_FOLDER\n");
        return 2;
    }

    Log::SetConsoleLevel(LogLevel::Fault);
    Resources::AddFolder(argv[1]);
    const std::set<std::string> mistakes = CheckContent(argv[2]);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "error: {}\n", mistake);
    return mistakes.empty() ? 0 : 1;
}
