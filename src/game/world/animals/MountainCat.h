#pragma once

#include "game/world/animals/Animal.h"

namespace torvane {

/// A cat that pounces on the climber and hangs on.
// TODO: only the interface so far.
class MountainCat final : public Animal {};

}  // namespace torvane
