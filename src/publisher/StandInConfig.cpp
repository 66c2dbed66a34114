/*
 * Turns the JSON text of publisher.json into a StandInConfig. Load starts from the defaults and
 * hands over one entry at a time, and ReadEntry overwrites a field only when both key and value
 * fit, so one bad entry does not cost the player the others.
 */
#include "publisher/StandInConfig.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFiles.h"

namespace torvane {
namespace {

constexpr std::string_view kFileName = "publisher.json";

std::optional<AdvertMode> ParseAdvertMode(const Value& value) {
    for (const AdvertMode mode : EnumValues<AdvertMode>()) {
        // Only the enum's name is lowered, so the file has to say "watch"; "Watch" matches nothing
        // and is logged as not understood.
        if (ToLower(EnumName(mode)) == value.AsText()) return mode;
    }
    return std::nullopt;
}

/// False for a key that it does not know, or a value that does not suit its key.
bool ReadEntry(StandInConfig& config, std::string_view key, const Value& value) {
    if (key == "onlineParameters" && value.IsMap()) {
        for (const auto& [name, parameter] : value.AsMap()) config.onlineParameters[name] = parameter.ToText();
    } else if (key == "deviceId" && value.IsText()) {
        config.deviceId = value.AsText();
    } else if (key == "reachable" && value.IsBool()) {
        config.reachable = value.AsBool();
    } else if (key == "adverts" && ParseAdvertMode(value)) {
        // The condition has already parsed this value, so the optional holds a mode.
        config.adverts = *ParseAdvertMode(value);
    } else if (key == "answers" && value.IsMap()) {
        config.answers = value.AsMap();
    } else {
        return false;
    }
    return true;
}

}  // namespace

StandInConfig StandInConfig::Load() {
    StandInConfig config;
    const std::optional<std::string> text = DataFiles::Read(kFileName);
    // Having no file is no error, so nothing is logged.
    if (!text) return config;

    const Value file = ParseJson(*text).value_or(Value());
    if (!file.IsMap()) Log::Error("{} is not a JSON object, so it is ignored", kFileName);
    for (const auto& [key, value] : file.AsMap()) {
        if (!ReadEntry(config, key, value))
            Log::Error("{}: \"{}\" is not understood, so it is ignored", kFileName, key);
    }
    return config;
}

}  // namespace torvane
