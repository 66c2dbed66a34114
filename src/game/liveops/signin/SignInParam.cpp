#include "game/liveops/signin/SignInParam.h"

#include "game/core/Global.h"
#include "game/core/config/GameConfig.h"
#include "game/core/save/GameData.h"

namespace torvane {
namespace {

/// Every week has the rewards of this one.
constexpr auto kWeek = "2";
constexpr int kDaysInWeek = 7;
/// Far beyond any player's, and far from the largest int.
constexpr int kMostDays = 1'000'000;

}  // namespace

SignInParam SignInParam::FromSavedGame() {
    return {kWeek, std::to_string(ClaimedDays() % kDaysInWeek),
            Global::Config()->DailyLoginConfig.FindItemByWeek(kWeek)};
}

int SignInParam::ClaimedDays() {
    const int days = ParseInt(Split(Global::GameData()->m_DailyLoginNum, '_').front()).value_or(0);
    return std::clamp(days, 0, kMostDays);
}

}  // namespace torvane
