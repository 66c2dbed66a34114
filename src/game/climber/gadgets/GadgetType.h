#pragma once

#include "engine/base/Enum.h"

namespace torvane {

/// A gadget. Its number, as text, is also its id in the tables and in the saved game.
enum class GadgetType {
    Unknown = 0,
    Radar = 900001,
    ThrusterPack,
    HazardRepulsorUnit,
    InflatingZorbBall,
    ExtraGripHook,
    Coolant,
};
ENUM_NAMES(GadgetType, Unknown, Radar, ThrusterPack, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook, Coolant)

}  // namespace torvane
