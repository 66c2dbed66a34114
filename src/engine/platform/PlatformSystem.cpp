/*
 * Resets the platform's services one after another when it is made, then runs TakeIn in each
 * frame's input phase, and saves the preferences before the application ends.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/platform/Desktop.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Localization.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Preferences.h"

namespace torvane {
namespace {

void TakeIn() {
    Input::BeginFrame();
    NativeBridge::DeliverMessages();
}

}  // namespace

PlatformSystem::PlatformSystem(const std::filesystem::path& dataFolder, PlatformKind platform, Vec2i screenSize,
                               bool windowed)
    : m_Intake(FramePhase::Input, TakeIn) {
    Application::Start(dataFolder, platform);
    Screen::Reset(screenSize);
    Input::Reset();
    Localization::Reset();
    Preferences::Load();
    // Messages left in the queue from before would otherwise reach this run's nodes in its first
    // frame.
    NativeBridge::DropMessages();
    Desktop::Reset(windowed);
    // Without a window, the facts are DeviceFacts' own defaults and the system's language is not
    // applied.
    Device::Facts() = windowed ? Device::Examine() : DeviceFacts{};
    if (windowed) Localization::SetLanguage(Localization::SystemLanguage().code);
}

PlatformSystem::~PlatformSystem() {
    Preferences::Save();
    Application::End();
}

}  // namespace torvane
