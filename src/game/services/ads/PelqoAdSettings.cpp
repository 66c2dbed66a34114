/*
 * Ties the members of the advert SDK's settings to the names they have in the resource file, and
 * loads that file. The outer description takes in the two platform blocks, each with a description
 * of its own. The strings are the file's keys, so changing one here means changing it in the file
 * as well. The content rules are given the same Load that the game uses.
 */
#include "game/services/ads/PelqoAdSettings.h"

#include "engine/scene/ContentRules.h"
#include "engine/scene/Resources.h"

namespace torvane {
namespace {

// Reading the file is what checks it.
const ContentRules kRules({}, PelqoAdSettings::Load);

}  // namespace

void PelqoPlatformSettings_Android::Describe(Type<PelqoPlatformSettings_Android>& type) {
    // Required, unlike the iOS key, and the one setting that PelqoGxAds::InitializeSdk hands to
    // the SDK.
    type.Required("AppKey", &PelqoPlatformSettings_Android::AppKey);
    type.Field("AdmobAppID", &PelqoPlatformSettings_Android::AdmobAppID);
    type.Field("GooglePlayStore", &PelqoPlatformSettings_Android::GooglePlayStore);
    type.Field("ChineseAndroidStores", &PelqoPlatformSettings_Android::ChineseAndroidStores);
    type.Field("Channel", &PelqoPlatformSettings_Android::Channel);
}

void PelqoPlatformSettings_iOS::Describe(Type<PelqoPlatformSettings_iOS>& type) {
    type.Field("AppKey", &PelqoPlatformSettings_iOS::AppKey);
    type.Field("AdmobAppID", &PelqoPlatformSettings_iOS::AdmobAppID);
    type.Field("ChinaRegion", &PelqoPlatformSettings_iOS::ChinaRegion);
    type.Field("GlobalRegion", &PelqoPlatformSettings_iOS::GlobalRegion);
    type.Field("AppLovinSdkKey", &PelqoPlatformSettings_iOS::AppLovinSdkKey);
}

void PelqoAdSettings::Describe(Type<PelqoAdSettings>& type) {
    type.Required("androidSettings", &PelqoAdSettings::androidSettings);
    type.Field("iOSSettings", &PelqoAdSettings::iOSSettings);
}

std::shared_ptr<PelqoAdSettings> PelqoAdSettings::Load() {
    return Resources::Load<PelqoAdSettings>("PelqoAdSettings");
}

}  // namespace torvane
