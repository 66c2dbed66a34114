#pragma once

#include <string>
#include <vector>

namespace torvane {

class UIGroup_SignIn;
struct DailyLoginConfigItem;

/// What the seven-day sign-in is asked to show.
struct SignInParam {
    /// The day that the player has reached.
    static SignInParam FromSavedGame();

    std::string weeek;
    std::string ContinuousDay;  // from 0
    std::vector<const DailyLoginConfigItem*> gadgetList;
};

}  // namespace torvane
