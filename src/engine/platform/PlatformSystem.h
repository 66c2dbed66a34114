#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Frame.h"

namespace torvane {

/// Gives the platform's services a fresh start, and at the top of each frame takes in what came from outside.
class PlatformSystem {
public:
    /// Throws StartupError.
    PlatformSystem(const std::filesystem::path& dataFolder, PlatformKind platform, Vec2i screenSize, bool windowed);
    ~PlatformSystem();

private:
    FrameSystem m_Intake;
};

}  // namespace torvane
