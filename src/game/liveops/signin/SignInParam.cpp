#include "game/liveops/signin/SignInParam.h"

#include "game/core/Global.h"
#include "game/core/config/GameConfig.h"
#include "game/core/save/GameData.h"

namespace torvane {
namespace {

/// Every week has the rewards of this one.
constexpr auto kWeek = "2";
constexpr int kDaysInWeek = 7;

}  // namespace

SignInParam SignInParam::FromSavedGame() {
    const int days = ParseInt(Split(Global::GameData()->m_DailyLoginNum, '_').front()).value_or(0);
    return {kWeek, std::to_string(days % kDaysInWeek), Global::Config()->DailyLoginConfig.FindItemByWeek(kWeek)};
}

}  // namespace torvane
