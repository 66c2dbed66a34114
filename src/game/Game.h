#pragma once

namespace torvane {

/// Opens the first scene. Everything else follows from what is in it.
void LaunchGame();

}  // namespace torvane
