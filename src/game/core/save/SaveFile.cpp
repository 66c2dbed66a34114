/*
 * Turns stored text back into a value, through Base64 and then JSON, and writes text out with
 * failures logged.
 */
#include "game/core/save/SaveFile.h"

#include "engine/base/Log.h"

namespace torvane::Util::detail {
namespace {

/// Only a cloud record has this member, and only a cloud record may come without its Base64.
constexpr std::string_view kPlainJsonMark = "m_gameDataSaveable";

std::optional<std::string> Unwrap(std::string_view raw) {
    // The mark has an underscore, which the standard Base64 alphabet lacks, so a wrapped text is
    // not mistaken for plain JSON.
    return Contains(raw, kPlainJsonMark) ? std::string(raw) : FromBase64StringToString(raw);
}

}  // namespace

std::error_code WriteText(const std::filesystem::path& path, std::string_view text) {
    const std::error_code error = Files::Write(path, text);
    if (error) Log::Error("Could not write {}: {}", path.string(), error.message());
    return error;
}

std::optional<Value> DecodeValue(std::string_view raw) {
    const std::optional<std::string> json = Unwrap(raw);
    return json ? ParseJson(*json) : std::nullopt;
}

std::optional<Value> ReadValue(std::string_view raw) {
    // The steps of DecodeValue are repeated so that the log can tell bad Base64 from bad JSON.
    const std::optional<std::string> json = Unwrap(raw);
    std::optional<Value> value = json ? ParseJson(*json) : std::nullopt;
    if (!value) LogUnreadable(json ? "The text is not JSON." : "The text is not Base64.");
    return value;
}

void LogUnreadable(std::string_view reason) {
    Log::Info("<color=red>---> Load Cloud Data Error: \n{0}</color>", reason);
}

}  // namespace torvane::Util::detail
