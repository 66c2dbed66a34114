/*
 * Loads the play-time settings from one resource and hands out the part that fits the device. The
 * Describe methods tie the file's keys to the fields, Get keeps a single shared copy, and
 * ForThisPlatform returns a reference into it.
 */
#include "game/services/playtime/PelqoGxSettings.h"

#include "engine/base/Json.h"
#include "engine/platform/Application.h"
#include "engine/scene/ContentRules.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

// Reading the file is what checks it.
const ContentRules kRules({}, [] { PelqoGxSettings::Get(); });

}  // namespace

void PelqoGxSettings::PlatformSettings::Describe(Type<PlatformSettings>& type) {
    type.Field("IsEnabled", &PlatformSettings::IsEnabled);
    type.Field("AutoLoad", &PlatformSettings::AutoLoad);
    type.Field("AppKey", &PlatformSettings::AppKey);
    type.Field("RegionCode", &PlatformSettings::RegionCode);
}

void PelqoGxSettings::Describe(Type<PelqoGxSettings>& type) {
    type.Field("isEnableLog", &PelqoGxSettings::isEnableLog);
    type.Field("isEnableDebugMode", &PelqoGxSettings::isEnableDebugMode);
    type.Field("android", &PelqoGxSettings::android);
    type.Field("iOS", &PelqoGxSettings::iOS);
}

PelqoGxSettings& PelqoGxSettings::Get() {
    // The lambda runs on the first call alone, so a change made through the returned reference
    // lasts until the app ends.
    static PelqoGxSettings settings = [] {
        const auto loaded = Resources::Load<PelqoGxSettings>("PelqoGxSettings");
        return loaded ? *loaded : PelqoGxSettings{};
    }();
    return settings;
}

PelqoGxSettings::PlatformSettings& PelqoGxSettings::ForThisPlatform() {
    // Any platform other than iOS gets the android block.
    return Application::Platform() == PlatformKind::IOS ? iOS : android;
}

std::string PelqoGxExtra(const PelqoGxSettings& settings) {
    Value::Map extra;
    // A switch that is off leaves its key out instead of writing false.
    if (settings.isEnableLog) extra["isEnableLog"] = true;
    if (settings.isEnableDebugMode) extra["isEnableDebugMode"] = true;
    return ToJson(extra);
}

}  // namespace torvane
