/*
 * Converts a user between the SDK's answer and the JSON text that is given to the SDK. Texts that
 * the answer lacks stay unset and go out as null, while missing numbers become zero. The log text
 * is made from the same JSON, with the token masked afterwards.
 */
#include "game/services/sdk/PelqoGxUser.h"

#include "engine/base/Json.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane {
namespace {

PelqoGxUser::Text ReadText(const Value& value) {
    // A number is taken in its text form, so 42 gives "42". An empty text stays distinct from a
    // missing one.
    return value.IsNull() ? std::nullopt : std::optional(value.ToText());
}

Value OrNull(const PelqoGxUser::Text& text) {
    return text ? Value(*text) : Value();
}

}  // namespace

std::optional<PelqoGxUser> PelqoGxUser::FromAnswer(const Value& answer) {
    const Value& data = answer["data"];
    if (!data.IsMap()) return std::nullopt;
    // The party fields, power, type and roleCTime are not read here and keep their defaults.
    return PelqoGxUser{
        .playerId = ReadText(data["playerId"]),
        .userId = ReadText(data["userId"]),
        .nickName = ReadText(data["nickName"]),
        .level = Sdk::ReadInt(data["level"]),
        .age = Sdk::ReadInt(data["age"]),
        .gender = Sdk::ReadInt(data["gender"]),
        .gameServerId = ReadText(data["gameServerId"]),
        .thirdpartyUid = ReadText(data["thirdpartyUid"]),
        .thirdpartyToken = ReadText(data["thirdpartyToken"]),
        .thirdpartyChannel = Sdk::ReadInt(data["thirdpartyChannel"]),
    };
}

std::string PelqoGxUser::toJson() const {
    // The type goes out as its position in SubmitType, so createRole is 2, and reordering that
    // enum changes what is sent.
    return ToJson(Value::Map{
        {"playerId", OrNull(playerId)},
        {"userId", OrNull(userId)},
        {"nickName", OrNull(nickName)},
        {"level", level},
        {"age", age},
        {"gender", gender},
        {"gameServerId", OrNull(gameServerId)},
        {"thirdpartyUid", OrNull(thirdpartyUid)},
        {"thirdpartyToken", OrNull(thirdpartyToken)},
        {"thirdpartyChannel", thirdpartyChannel},
        {"partyid", partyid},
        {"partyname", OrNull(partyname)},
        {"partyroleid", partyroleid},
        {"partyrolename", OrNull(partyrolename)},
        {"power", power},
        {"type", static_cast<int>(type)},
        {"roleCTime", roleCTime},
    });
}

std::string PelqoGxUser::ToLogText() const {
    return Sdk::MaskToken(toJson());
}

}  // namespace torvane
