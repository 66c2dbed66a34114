/*
 * Bakes a font description by putting the contents of the files it points at into the value
 * itself, so the baked font carries its own bytes.
 */
#include "bake/Fonts.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace torvane {
namespace {

std::string ReadInstalled(const Value& path) {
    std::optional<std::string> bytes = Files::Read(path.ToText());
    if (!bytes) throw BakeError(path, path.ToText() + " is not installed: run ./check, which installs the fonts");
    return std::move(*bytes);
}

/// From lines such as `"play_arrow": e037,`.
Value ReadNames(std::string_view sheet) {
    constexpr int kHexadecimal = 16;
    Value::Map names;
    for (const std::string& line : Split(sheet, '\n')) {
        const std::vector<std::string> pieces = Split(line, '"');
        // The example above splits at its quotes into three pieces, the last being ": e037,". The
        // number is read from behind the colon and stops at the comma, which gives 57399. Lines of
        // another form are passed over.
        if (pieces.size() == 3 && pieces[2].starts_with(':'))
            names.Append(pieces[1], std::strtol(pieces[2].c_str() + 1, nullptr, kHexadecimal));
    }
    return names;
}

}  // namespace

void BakeFont(BakeJob& job) {
    Value font = job.ReadYaml(job.Source());
    font.Set("bytes", ReadInstalled(font["file"]));
    if (font.Has("names")) font.Set("names", ReadNames(ReadInstalled(font["names"])));
    job.Write("fonts", job.ResourcePath(), font);
}

}  // namespace torvane
