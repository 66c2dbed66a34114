/*
 * Turns each analytics report into one call through kAnalytics, with the SDK's method chosen by
 * its name as text. Nothing is kept or returned here. The compiler can't check the method names or
 * the order of the arguments, so both must stay as the SDK expects them.
 */
#include "game/services/analytics/PelqoGxAnalytics.h"

#include "engine/base/Json.h"
#include "game/services/sdk/SdkProtocol.h"

namespace torvane::PelqoGxAnalytics {

using Sdk::kAnalytics;

void customEvent(const std::string& eventName, const std::optional<Value::Map>& data) {
    // Without data the second argument is an empty Value, while an empty map still goes as JSON
    // text, so the two stay distinct.
    kAnalytics.Call("customEvent", {eventName, data ? Value(ToJson(*data)) : Value()});
}

void missionBegin(const std::string& id) {
    kAnalytics.Call("onMissionBegion", {id});
}

void missionCompleted(const std::string& id) {
    kAnalytics.Call("onMissionCompleted", {id});
}

void missionFailed(const std::string& id, const std::string& cause) {
    kAnalytics.Call("onMissionFailed", {id, cause});
}

void setPlayerLevel(int level) {
    kAnalytics.Call("setPlayerLevel", {level});
}

void onPurchanseGamecoin(const std::string& item, int count, double price) {
    kAnalytics.Call("onPurchanseGamecoin", {item, count, price});
}

void onUseItem(const std::string& item, int count, double price) {
    kAnalytics.Call("onUseItem", {item, count, price});
}

void onGameReward(double amount, int trigger, const std::string& reason) {
    kAnalytics.Call("onGameReward", {amount, trigger, reason});
}

}  // namespace torvane::PelqoGxAnalytics
