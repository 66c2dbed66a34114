/*
 * Passes calls to the native bridge and reads the SDK's loosely typed answers. An answer is first
 * parsed into a map, and its values are then read one by one, each reader treating missing and
 * unreadable values in its own way. Masking works on raw text instead, so it needs no successful
 * parse.
 */
#include "game/services/sdk/SdkProtocol.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/NativeBridge.h"

namespace torvane::Sdk {
namespace {

constexpr std::string_view kTokenKey = "thirdpartyToken";
constexpr std::string_view kMask = "\"***\"";

/// Just past the JSON value that starts here, or the end of a text that is cut short.
size_t EndOfValue(std::string_view text, size_t start) {
    // Backslashes are skipped as well, so the opening quote is found even where the JSON is itself
    // escaped inside a text.
    const size_t first = text.find_first_not_of(" \t\r\n\\", start);
    if (first == text.npos) return text.size();
    if (text[first] != '"') return std::min(text.find_first_of(",}", first), text.size());
    for (size_t at = first + 1; at < text.size(); ++at) {
        if (text[at] == '"') return at + 1;
        // Steps over the escaped character, so the inner quote in "a\"b" does not end the value.
        if (text[at] == '\\') ++at;
    }
    return text.size();
}

}  // namespace

Value NativeClass::Call(std::string method, Value::List arguments) const {
    return NativeBridge::CallStatic(name, std::move(method), std::move(arguments));
}

Value ParseAnswer(std::string_view text) {
    // Valid JSON that is no map, such as [1], is refused too.
    if (const std::optional<Value> answer = ParseJson(text); answer && answer->IsMap()) return *answer;
    Log::Warning("The publisher's answer is not a JSON object");
    return {};
}

int ReadInt(const Value& value) {
    return ParseInt(value.ToText()).value_or(0);
}

std::optional<int> ReadStrictInt(const Value& value, int whenMissing) {
    if (value.IsNull()) return whenMissing;
    const std::optional<int> number = ParseInt(value.ToText());
    if (!number) Log::Warning("The publisher's answer has no integer where it needs one");
    return number;
}

bool ReadFlag(const Value& value, bool whenMissing) {
    // The fallback is for a missing value only: an unreadable one is false even if whenMissing is
    // true.
    return value.IsNull() ? whenMissing : ParseBool(value.ToText()).value_or(false);
}

std::string MaskToken(std::string text) {
    // The key stays in the text, so the search must move on by one to get past it.
    // {"thirdpartyToken":"abc","level":3} becomes {"thirdpartyToken":"***","level":3}.
    for (size_t key = text.find(kTokenKey); key != text.npos; key = text.find(kTokenKey, key + 1)) {
        const size_t colon = text.find(':', key);
        if (colon == text.npos) break;
        const size_t start = colon + 1;
        text.replace(start, EndOfValue(text, start) - start, kMask);
    }
    return text;
}

}  // namespace torvane::Sdk
