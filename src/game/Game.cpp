/*
 * Notifies the anti-addiction service that the app has loaded, then loads the Loader scene.
 */
#include "game/Game.h"

#include "engine/scene/Scenes.h"
#include "game/services/playtime/PelqoGxAntiAddiction.h"

namespace torvane {

void LaunchGame() {
    Pelqo::AntiAddiction::PelqoGxAntiAddiction::OnAppLoaded();
    Scenes::LoadNow("Loader");
}

}  // namespace torvane
