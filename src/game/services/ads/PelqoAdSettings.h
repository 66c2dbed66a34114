/*
 * Plain data for the advert SDK, one block for each platform, filled from a resource through the
 * Describe methods. Load gives out a shared pointer, which has to be tested before a block is
 * read.
 */
#pragma once

#include "engine/scene/Type.h"

namespace torvane {

struct PelqoPlatformSettings_Android {
    static void Describe(Type<PelqoPlatformSettings_Android>& type);

    std::string AppKey;
    std::string AdmobAppID;
    bool GooglePlayStore = false;
    bool ChineseAndroidStores = false;
    std::string Channel;
};

struct PelqoPlatformSettings_iOS {
    static void Describe(Type<PelqoPlatformSettings_iOS>& type);

    std::string AppKey;
    std::string AdmobAppID;
    bool ChinaRegion = false;
    bool GlobalRegion = false;
    std::string AppLovinSdkKey;
};

/// The settings of the advert SDK: settings/PelqoAdSettings.yaml.
struct PelqoAdSettings {
    static constexpr std::string_view kResourceKind = "settings";
    static void Describe(Type<PelqoAdSettings>& type);

    /// Null if the file is missing.
    static std::shared_ptr<PelqoAdSettings> Load();

    // PelqoGxAds::InitializeSdk takes its AppKey from this block.
    PelqoPlatformSettings_Android androidSettings;
    PelqoPlatformSettings_iOS iOSSettings;
};

}  // namespace torvane
