// The calls into the SDK's analytics.
#pragma once

#include "engine/base/Value.h"

namespace torvane::PelqoGxAnalytics {

void customEvent(const std::string& eventName, const std::optional<Value::Map>& data);
void missionBegin(const std::string& id);
void missionCompleted(const std::string& id);
void missionFailed(const std::string& id, const std::string& cause);
void setPlayerLevel(int level);
/// An item bought with the game's coins.
void onPurchanseGamecoin(const std::string& item, int count, double price);
void onUseItem(const std::string& item, int count, double price);
void onGameReward(double amount, int trigger, const std::string& reason);

}  // namespace torvane::PelqoGxAnalytics
