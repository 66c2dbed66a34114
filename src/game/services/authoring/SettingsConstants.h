// The names of the groups in the SDK's configuration, and of the items in two of them.
#pragma once

#include "engine/base/Enum.h"

namespace torvane::PelqoEng::SettingsConstants {

enum class SettingType { Pq1Advert, Admob, IronSource, Mopub, ApplovinMax, Topon, Soomla, Analytics, Basic };
ENUM_NAMES(SettingType, Pq1Advert, Admob, IronSource, Mopub, ApplovinMax, Topon, Soomla, Analytics, Basic)

// These are the items' indices.

enum class BasicType {
    MoreGame,
    Share,
    UCenter,
    GameCenter,
    iCloud,
    Notification,
    Replay,
    iRate,
    FBActive,
    Privacy,
    AniAddiction
};

enum class AnalyticsType { AppsFlyer, GameAnalytics, TalkingData, Umeng, Swrve, Soomla, Thinking };

}  // namespace torvane::PelqoEng::SettingsConstants
