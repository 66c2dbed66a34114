#pragma once

namespace torvane {

/// What a press of the back key does, which depends on what is on screen.
namespace BackKey {

/// False if there is nothing left to go back from but the game itself.
bool GoBack(bool isGuided);

}  // namespace BackKey

}  // namespace torvane
