#include "game/Game.h"

#include "engine/scene/Scenes.h"

namespace torvane {

void LaunchGame() {
    Scenes::LoadNow("Loader");
}

}  // namespace torvane
