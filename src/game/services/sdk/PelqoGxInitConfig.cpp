/*
 * Writes the start-up settings as the JSON text that PelqoGxSDK::InitWithConfig sends to the SDK.
 * Optional settings stay in the text as nulls when they are unset.
 */
#include "game/services/sdk/PelqoGxInitConfig.h"

#include "engine/base/Json.h"

namespace torvane {
namespace {

// Keeps unset and empty apart: an unset list becomes null, a list without entries becomes an empty
// JSON list.
Value OrNull(const PelqoGxInitConfig::Texts& texts) {
    return texts ? Value(Value::List(texts->begin(), texts->end())) : Value();
}

}  // namespace

std::string PelqoGxInitConfig::toJson() const {
    // The game type travels as its number, 0 for OFFLINE and 1 for ONLINE. The keys are spelled
    // separately from the members, as in appsflyerCustomUserID, so renaming a member doesn't alter
    // the JSON.
    return ToJson(Value::Map{
        {"appKey", appKey},
        {"regionCode", regionCode},
        {"gameType", static_cast<int>(gameType)},
        {"gaCustomDimensions01", OrNull(gaCustomDimensions01)},
        {"gaCustomDimensions02", OrNull(gaCustomDimensions02)},
        {"gaCustomDimensions03", OrNull(gaCustomDimensions03)},
        {"gaResourceCurrencies", OrNull(gaResourceCurrencies)},
        {"gaResourceItemTypes", OrNull(gaResourceItemTypes)},
        {"appsflyerCustomUserID", appsflyerCustomUserId ? Value(*appsflyerCustomUserId) : Value()},
    });
}

}  // namespace torvane
