#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A feature that stays shut until a tutorial step opens it. The gadgets' numbers are those of GadgetType, and
/// missions open together with the coolant.
enum class TutorialUnlockFeature {
    ForceGuideEnd,
    DailyLogin,
    News,
    Gadget,
    GadgetRadar = 900001,
    GadgetThrusterPack,
    GadgetHazardRepulsorUnit,
    GadgetInflatingZorbBall,
    GadgetExtraGripHook,
    GadgetCoolant,
    Mission = GadgetCoolant,
    MissionShow,
    Shop,
    ShopGift,
    ShopCharacter,
    ShopHelicopter,
    ShopCoinPage,
    ShopGadgetPage,
    AdPush,
    AdVideo,
    AdInterstitial,
};
ENUM_NAMES(TutorialUnlockFeature, ForceGuideEnd, DailyLogin, News, Gadget, GadgetRadar, GadgetThrusterPack,
           GadgetHazardRepulsorUnit, GadgetInflatingZorbBall, GadgetExtraGripHook, GadgetCoolant, Mission, MissionShow,
           Shop, ShopGift, ShopCharacter, ShopHelicopter, ShopCoinPage, ShopGadgetPage, AdPush, AdVideo, AdInterstitial)

}  // namespace torvane
