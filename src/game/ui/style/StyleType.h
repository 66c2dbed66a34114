/*
 * Defines the two keys under which the interface's colours are looked up, a family and a part
 * within it, and gives both enums their names as text. The numbers run in blocks, with panels from
 * 1, buttons from 101 and the rest from 201.
 */
#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A family of colours in the interface.
enum class StyleType {
    None,
    PanelNormal,
    PanelLauncher,
    PanelCoin,
    PanelFloat,
    PanelLevel,
    PanelListItem,
    PanelAd,
    PanelTips,
    PanelListItemDisable,
    PanelListItemAlert,
    PanelBanner,
    PanelNews,
    PanelMission,
    PanelListItemVIP,
    // The panel families end at 14, so another can follow the last without moving a button's
    // number.
    ButtonNormal = 101,
    ButtonInverse,
    ButtonLocked,
    Misc = 201
};
// The names matter at run time: UIStyler gives state colours only to a family whose name contains
// "Button".
ENUM_NAMES(StyleType, None, PanelNormal, PanelLauncher, PanelCoin, PanelFloat, PanelLevel, PanelListItem, PanelAd,
           PanelTips, PanelListItemDisable, PanelListItemAlert, PanelBanner, PanelNews, PanelMission, PanelListItemVIP,
           ButtonNormal, ButtonInverse, ButtonLocked, Misc)

/// The part that an element plays within its family.
enum class StyleSubType {
    None,
    PanelBackgroundMask,
    PanelBackground,
    PanelTitle,
    PanelDescribe,
    PanelBorder,
    PanelSelect,
    PanelUnselect,
    PanelIcon,
    // PanelIcon is 8, so 9 is unused.
    PanelBackgroundAlter = 10,
    PanelLimityellow,
    ButtonBackgroundNormal = 101,
    ButtonBackgroundHighLighted,
    ButtonBackgroundPressed,
    ButtonBackgroundDisabled,
    // The backgrounds for a button's four states are 101 to 104; this block runs from 111 to 113.
    ButtonBackground = 111,
    ButtonText,
    ButtonIcon,
    MiscLineAvailable = 201,
    MiscLineLocked,
    MiscCounter,
    MiscRecommended,
    MiscSelect,
    MiscShadow,
    MiscTitleAlter,
    MiscDefault,
    MiscBest,
    MiscLimityellow
};
ENUM_NAMES(StyleSubType, None, PanelBackgroundMask, PanelBackground, PanelTitle, PanelDescribe, PanelBorder,
           PanelSelect, PanelUnselect, PanelIcon, PanelBackgroundAlter, PanelLimityellow, ButtonBackgroundNormal,
           ButtonBackgroundHighLighted, ButtonBackgroundPressed, ButtonBackgroundDisabled, ButtonBackground, ButtonText,
           ButtonIcon, MiscLineAvailable, MiscLineLocked, MiscCounter, MiscRecommended, MiscSelect, MiscShadow,
           MiscTitleAlter, MiscDefault, MiscBest, MiscLimityellow)

}  // namespace torvane
