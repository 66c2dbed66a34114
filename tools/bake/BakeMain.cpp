/*
 * Takes the folders from the command line, bakes, and prints the errors to stderr. The exit status
 * is 1 if there were any. When nothing needed baking, it prints no summary.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "bake/Bake.h"

int main(int argc, char** argv) {
    torvane::BakeFolders folders;
    CLI::App app("Turns Torvane's content into the data that the game loads.");
    app.add_option("--project", folders.project, "The project's root")->required();
    app.add_option("--content", folders.content, "The folder to bake, then any that it borrows from")->required();
    app.add_option("--output", folders.output, "Where the data goes")->required();
    CLI11_PARSE(app, argc, argv);

    const torvane::BakeReport report = torvane::Bake(folders);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (report.baked > 0) fmt::print("Baked {} files; {} were up to date.\n", report.baked, report.upToDate);
    return report.errors.empty() ? 0 : 1;
}
