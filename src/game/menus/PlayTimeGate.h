#pragma once

#include "game/services/sdk/P_PelqoSDKManager.h"

namespace torvane {

/// False while the play-time rules keep the player out of the menus, in which case their notice is shown.
inline bool PassPlayTimeGate() {
    P_PelqoSDKManager& sdk = P_PelqoSDKManager::GetInstance();
    if (!sdk.HasFCM()) return true;
    sdk.CheckFCM();
    return false;
}

}  // namespace torvane
