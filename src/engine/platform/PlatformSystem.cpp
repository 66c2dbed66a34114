#include "engine/platform/PlatformSystem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"

namespace torvane {
namespace {

void TakeIn() {
    Input::BeginFrame();
}

}  // namespace

PlatformSystem::PlatformSystem(const std::filesystem::path& dataFolder, PlatformKind platform, Vec2i screenSize)
    : m_Intake(FramePhase::Input, TakeIn) {
    Application::Start(dataFolder, platform);
    Screen::Reset(screenSize);
    Input::Reset();
    Localization::Reset();
    Preferences::Load();
}

PlatformSystem::~PlatformSystem() {
    Preferences::Save();
}

}  // namespace torvane
