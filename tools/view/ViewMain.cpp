/*
 * Turns names from the command line into one PNG with a picture of each subject found, side by
 * side. The options are parsed straight into a ViewOptions, which View hands to a Viewer once the
 * names have been expanded into subjects. The pictures are then tiled in the order they were taken
 * and written in one go at the end. A failure on the way is thrown, and main prints it and returns
 * a failure code.
 */
#include <CLI/CLI.hpp>

#include "engine/base/Files.h"
#include "view/Viewer.h"

namespace torvane {
namespace {

// In pixels, but it only settles the number of columns: a single picture wider than this still
// gets a sheet of its own width.
constexpr int kWidestSheet = 1600;
/// With more subjects than this, each gets one picture unless more are asked for.
constexpr size_t kMostSubjectsInTheRound = 4;
constexpr float kSingleAngle = 25;

// Fills row by row from the first picture, whose size is taken for every cell, so the list must
// not be empty. Pictures 540 wide give 1600 / 540 = 2 columns, and five of them (5 + 2 - 1) / 2 =
// 3 rows, the last cell left black.
Pixels ContactSheet(const std::vector<Pixels>& pictures) {
    const Vec2i cell = pictures.front().size;
    const int count = static_cast<int>(pictures.size());
    const int columns = Clamp(kWidestSheet / cell.x, 1, count);
    Pixels sheet(cell * Vec2i(columns, (count + columns - 1) / columns), Color32{0, 0, 0});
    for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], cell * Vec2i(i % columns, i / columns));
    return sheet;
}

void View(const std::vector<std::string>& names, ViewOptions options, const std::string& file) {
    std::vector<std::string> subjects;
    for (const std::string& name : names) {
        const std::vector<std::string> found = Viewer::FindSubjects(name);
        // One name without a match stops the whole run before anything is drawn.
        if (found.empty()) throw std::runtime_error("Nothing baked is called " + name);
        // A subject that two names both match is drawn twice.
        subjects.insert(subjects.end(), found.begin(), found.end());
    }
    // Counted after folders are expanded, so one folder name can pass the limit. Angles given by
    // the caller are kept.
    if (options.angles.empty() && subjects.size() > kMostSubjectsInTheRound) options.angles = {kSingleAngle};

    Viewer viewer(std::move(options));
    std::vector<Pixels> pictures;
    for (const std::string& subject : subjects)
        std::ranges::move(viewer.Photograph(subject), std::back_inserter(pictures));
    if (const std::error_code error = Files::Write(std::filesystem::absolute(file), ContactSheet(pictures).ToPng()))
        throw std::system_error(error, "Cannot write " + file);
}

}  // namespace
}  // namespace torvane

int main(int argc, char** argv) {
    using namespace torvane;
    using Pair = std::pair<float, float>;
    std::vector<std::string> names;
    std::string file = "view.png";
    ViewOptions options;

    CLI::App command("Draws baked meshes, templates, scenes and pictures on one sheet.", "torvane-view");
    command.add_option("names", names, "Paths or folders; \"meshes/\" in front picks one kind")->required();
    command.add_option("-o,--output", file, "The PNG file to write");
    command.add_option("--angles", options.angles, "Degrees round from the front, such as 0,90")->delimiter(',');
    command.add_option("--pitch", options.pitch, "Degrees above the level");
    command
        .add_option_function<Pair>(
            "--size", [&](const Pair& size) { options.size = {size.first, size.second}; },
            "Of each picture, such as 540x960")
        ->delimiter('x')
        ->check(CLI::Range(1, 4096));
    command.add_option("--zoom", options.zoom)->check(CLI::PositiveNumber);
    command
        .add_option_function<Pair>(
            "--center", [&](const Pair& at) { options.center = {at.first, at.second}; }, "The x,y to look at")
        ->delimiter(',');
    command.add_option("--seconds", options.seconds, "How long animations and particles run first");
    command.add_option_function<std::string>(
        "--background", [&](const std::string& hex) { options.background = Color::Parse(hex).value_or(kBlack); },
        "#RRGGBB");
    command.add_option("--wake", options.wake, "Classes of the game that may run")->delimiter(',');
    command.add_option_function<std::string>("--data", Resources::AddFolder,
                                             "More baked content, such as build/test-data");
    // Added before parsing, because each --data folder is added while the arguments are parsed and
    // so comes after this one.
    Resources::AddFolder(TORVANE_DATA_DIR);
    // Returns from main by itself on --help or a bad argument.
    CLI11_PARSE(command, argc, argv);

    try {
        View(names, std::move(options), file);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
