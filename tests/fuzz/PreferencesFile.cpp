// The preferences file, which holds the settings, the timers and other small values between runs.
#include "engine/base/Json.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Preferences.h"
#include "fuzz/FuzzWorld.h"

using namespace torvane;

namespace {

constexpr std::string_view kChangedKey = "fuzz.changed";

/// Every way the game may ask after each key of the file.
std::string Answers(const Value& file) {
    std::string answers;
    for (const auto& [key, value] : file.AsMap()) {
        if (key == kChangedKey) continue;
        answers += fmt::format("{} {} {} {} {}\n", key, Preferences::HasKey(key), Preferences::GetInt(key, -7),
                               Preferences::GetFloat(key, -7), Preferences::GetString(key, "-7"));
    }
    return answers;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    const std::string_view bytes = Fuzz::Bytes(data, size);
    Fuzz::Check(DataFiles::Write("preferences.json", bytes), "the preferences could not be written");
    Preferences::Load();
    const Value file = ParseJson(bytes).value_or(Value());
    const std::string answers = Answers(file);

    // A change makes the next save write the file; what was read must come back the same from it.
    Preferences::SetString(kChangedKey, "yes");
    Preferences::Save();
    Preferences::Load();
    Fuzz::CheckSame(Preferences::GetString(kChangedKey), "yes", "a saved preference was lost");
    Fuzz::CheckSame(answers, Answers(file), "the preferences changed on their way to disk");
    return 0;
}
