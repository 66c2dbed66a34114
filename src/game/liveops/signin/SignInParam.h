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
    /// The rewards taken so far, the first number of the saved record "3_true_20270115". A damaged or negative count
    /// is 0, and a count is held low enough that the next day's can be added to it.
    static int ClaimedDays();

    std::string weeek;
    std::string ContinuousDay;  // from 0
    std::vector<const DailyLoginConfigItem*> gadgetList;
};

}  // namespace torvane
