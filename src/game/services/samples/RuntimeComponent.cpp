/*
 * Keeps one settings carrier alive across scenes and publishes the block for the running platform
 * in the static appSetting.
 */
#include "game/services/samples/RuntimeComponent.h"

#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"

namespace torvane::PelqoEng {

REGISTER_COMPONENT(RuntimeComponent);

void RuntimePlatformSettings::Describe(Type<RuntimePlatformSettings>& type) {
    type.Field("AppKey", &RuntimePlatformSettings::AppKey);
    type.Field("RegionCode", &RuntimePlatformSettings::RegionCode);
}

void RuntimeSettings::Describe(Type<RuntimeSettings>& type) {
    type.Field("androidSettings", &RuntimeSettings::androidSettings);
    type.Field("iOSSettings", &RuntimeSettings::iOSSettings);
}

void RuntimeComponent::Describe(Type<RuntimeComponent>& type) {
    type.Field("m_Settings", &RuntimeComponent::m_Settings);
}

Ref<RuntimeComponent> RuntimeComponent::FindInstance() {
    return Scenes::FindComponent<RuntimeComponent>();
}

void RuntimeComponent::OnCreate() {
    Log::Info("....RuntimeComponent....init....");
    // A second carrier destroys its own node and returns before the assignment below, so the first
    // one's appSetting stays in force.
    if (s_Instance) return Destroy(GetNode());
    s_Instance = this;
    GetNode().KeepAcrossScenes();
    // This is a copy, so later changes to m_Settings do not reach it.
    appSetting = ForThisPlatform();
}

RuntimePlatformSettings RuntimeComponent::ForThisPlatform() const {
    if (Application::Platform() == PlatformKind::IOS) return m_Settings.iOSSettings;
    if (Application::Platform() == PlatformKind::Android) return m_Settings.androidSettings;
    Log::Warning("Pelqosdk doesn't support {}", EnumName(Application::Platform()));
    // Both strings are empty on other platforms, so Valid() gives false for the result.
    return {};
}

}  // namespace torvane::PelqoEng
