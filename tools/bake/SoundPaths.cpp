/*
 * Searches source text for string literals that open with the sound scheme and compares each with
 * the list of baked sounds, which is read once for all files.
 */
#include "bake/SoundPaths.h"

#include "engine/audio/SoundEvent.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace torvane {
namespace {

void CheckFile(const std::filesystem::path& file, std::span<const std::string> sounds) {
    const std::string code = Files::Read(file).value_or("");
    const std::string opening = fmt::format("\"{}", SoundEvent::kScheme);
    for (size_t at = code.find(opening); at != std::string::npos; at = code.find(opening, at + 1)) {
        const size_t start = at + opening.size();
        // The path ends at the closing quote, at a placeholder or, if neither follows, at the end
        // of the text. In that last case code[end] below reads the string's terminating null,
        // which is allowed.
        const size_t end = std::min(code.find_first_of("\"{", start), code.size());
        const std::string path = code.substr(start, end - start);
        const bool isBeginning = code[end] == '{' || code[end - 1] == '/' || code[end - 1] == '_' ||
                                 std::string_view(code).substr(end).starts_with("\" +");
        const auto matches = [&](const std::string& sound) {
            // So "steps/stone_" passes if there is a steps/stone_1, while "steps/stone" needs a
            // sound of just that name.
            return isBeginning ? sound.starts_with(path) : sound == path;
        };
        if (std::ranges::any_of(sounds, matches)) continue;

        const auto line = 1 + std::ranges::count(std::string_view(code).substr(0, at), '\n');
        Log::Error("{}:{}: there is no sound for {}{}", file.string(), line, SoundEvent::kScheme, path);
    }
}

}  // namespace

void CheckSoundPaths(const std::filesystem::path& codeFolder) {
    const std::vector<std::string> sounds = Resources::List(SoundEvent::kResourceKind);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(codeFolder)) {
        if (entry.is_regular_file()) CheckFile(entry.path(), sounds);
    }
}

}  // namespace torvane
