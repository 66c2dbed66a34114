/*
 * Holds the text keys under which tunable values are looked up, both at the online service and in
 * the local tables of defaults. The text is what has to match, while the constant's name matters
 * to the code alone. A new key takes effect in LiveOpsManager once it also has a default there and
 * a row that ties it to a field.
 */
#pragma once

#include <string_view>

/// The keys of the online parameters.
namespace torvane::LiveOpsConsts {

// A switch turns a feature on or off, and the key ending in cd beside it gives that feature's
// wait. LiveOpsManager passes such a wait on to its timer only while the switch is on.
inline constexpr std::string_view K_AD_MISSION_REPLACE_SWITCH = "ad_mission_replace_switch";
inline constexpr std::string_view K_AD_MISSION_REPLACE_CD = "ad_mission_replace_cd";
inline constexpr std::string_view K_AD_MISSION_RELOAD_SWITCH = "ad_mission_reload_switch";
inline constexpr std::string_view K_AD_MISSION_RELOAD_CD = "ad_mission_reload_cd";
// Has no switch beside it, so its wait is passed on at each update.
inline constexpr std::string_view K_AD_MISSION_REFILL_CD = "ad_mission_refill_cd";
inline constexpr std::string_view K_AD_RESURRECT_SWITCH = "ad_resurrect_switch";
inline constexpr std::string_view K_AD_RESURRECT_CD = "ad_resurrect_cd";
inline constexpr std::string_view K_AD_GADGET_PUSH_SWITCH = "ad_gadget_push_switch";
inline constexpr std::string_view K_AD_GADGET_PUSH_CD = "ad_gadget_push_cd";
inline constexpr std::string_view K_AD_DOUBLE_COIN_CD = "ad_double_coin_cd";
// Trimming the blank would still find the default, since that table uses this constant, but the
// service would be asked for another key.
inline constexpr std::string_view K_AD_DOUBLE_COIN_SWITCH =
    "ad_double_coin_switch ";  // the service knows it by that blank
inline constexpr std::string_view K_AD_INTERSTITIAL_SWITCH = "ad_interstitial_switch";
inline constexpr std::string_view K_AD_INTERSTITIAL_ROUND = "ad_interstitial_round";
inline constexpr std::string_view K_AD_INTERSTITIAL_CD = "ad_interstitial_cd";
inline constexpr std::string_view K_AD_INTERSTITIAL_DELAY = "ad_interstitial_delay";
inline constexpr std::string_view K_DAILYLOGIN_BONUS_CD = "dailylogin_bonus_cd";
inline constexpr std::string_view K_ENDLESS_SOS_TIME = "endless_sos_time";
// The text is shorter than the constant's name, so a search for one does not find the other.
inline constexpr std::string_view K_DEATH_GADGET_PUSH_TIME = "death_push_time";
inline constexpr std::string_view K_QUICK_DEATH_SKIP_RESURRECT = "quick_death_skip_resurrect";
inline constexpr std::string_view K_TUTORIAL_FALLING_INFO_TIME = "tutorial_falling_info_time";
inline constexpr std::string_view K_COMMUNITY_SWITCH = "community_switch";
inline constexpr std::string_view K_SHARE_SWITCH = "share_switch";
inline constexpr std::string_view K_RATE_SWITCH = "rate_switch";
// This and the next are alternatives: the game's language decides which of the two counts.
inline constexpr std::string_view K_SHOW_IAP_CHINA = "show_iap_china";
inline constexpr std::string_view K_SHOW_IAP_GLOBAL = "show_iap_global";
inline constexpr std::string_view K_AD_GADGET_FREE_SWITCH = "ad_gadget_free_switch";
// Not a single number but a list of waits joined by underscores, such as 0_300_600.
inline constexpr std::string_view K_AD_GADGET_FREE_CD = "ad_gadget_free_cd";
inline constexpr std::string_view K_TIPS_SHOW_TIME = "tips_show_time";
inline constexpr std::string_view K_AD_ENDLESS_GADGET_SWITCH = "ad_endless_gadget_switch";
inline constexpr std::string_view K_AD_ENDLESS_GADGET_CD = "ad_endless_gadget_cd";
inline constexpr std::string_view K_GAME_SERVICE_SWITCH = "game_service_switch";
// A list of bundle and price pairs, such as 4001_500,4002_1000.
inline constexpr std::string_view K_COIN_BUNDLES_PRICE = "coin_bundles_price";

// An event's four keys begin with the prefix in its row.
inline constexpr std::string_view K_SPRINT_FESTIVAL_SWITCH = "sprint_festival_switch";
// The start and end keys hold a date and time as text, such as 2018-12-1 00:00:00, where the day
// may have one digit.
inline constexpr std::string_view K_SPRINT_FESTIVAL_START = "sprint_festival_start";
inline constexpr std::string_view K_SPRINT_FESTIVAL_END = "sprint_festival_end";
inline constexpr std::string_view K_SPRINT_FESTIVAL_CONFIG = "sprint_festival_config";
// Differs by a letter from the sprint keys above, yet it is a separate event with its own values.
inline constexpr std::string_view K_SPRING_EVENT_SWITCH = "spring_event_switch";
inline constexpr std::string_view K_SPRING_EVENT_START = "spring_event_start";
inline constexpr std::string_view K_SPRING_EVENT_END = "spring_event_end";
inline constexpr std::string_view K_SPRING_EVENT_CONFIG = "spring_event_config";
// The text says festival where the constant says event.
inline constexpr std::string_view K_SUMMER_EVENT_SWITCH = "summer_festival_switch";
inline constexpr std::string_view K_SUMMER_EVENT_START = "summer_festival_start";
inline constexpr std::string_view K_SUMMER_EVENT_END = "summer_festival_end";
inline constexpr std::string_view K_SUMMER_EVENT_CONFIG = "summer_festival_config";
// The text has no event part at all, so the four keys cannot be built from the constants' names.
inline constexpr std::string_view K_XMAS_EVENT_SWITCH = "xmas_switch";
inline constexpr std::string_view K_XMAS_EVENT_START = "xmas_start";
inline constexpr std::string_view K_XMAS_EVENT_END = "xmas_end";
inline constexpr std::string_view K_XMAS_EVENT_CONFIG = "xmas_config";

}  // namespace torvane::LiveOpsConsts
