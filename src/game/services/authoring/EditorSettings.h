#pragma once

#include <filesystem>

#include "engine/base/OrderedMap.h"
#include "game/services/authoring/SettingsConstants.h"

namespace torvane::PelqoEng {

/// The app's identifiers and keys with each outside service, by their names in the file.
using KeyItem = OrderedMap<std::string>;

/// One module of the SDK that a build may include.
struct SettingItem {
    std::string Name;
    int64_t Index = 0;
    std::string Url;
    bool Enable = false;
    bool Selected = false;
};

/// The SDK's configuration file, a property list, as its build tooling reads and edits it.
/// Saving changes only what the file already holds, and leaves it in the binary form.
class EditorSettings {
public:
    using Items = std::vector<SettingItem>;

    /// A file that is missing or damaged is logged, gives empty lists, and is never written.
    explicit EditorSettings(const std::filesystem::path& assetFolder);

    /// Carries the choices made in an older version of the SDK over to the current one.
    static void UpdateSettings(EditorSettings* current, const EditorSettings* old);
    static bool CheckEnable(const Items& items);
    static bool CheckEnableAndSelected(const Items& items);

    void SaveAllKeyItem() const;
    void SaveKeyItem(const KeyItem& keys) const;
    void SaveAllSettingItems() const;
    void SaveSettingItems(const std::string& groupName, const SettingItem& item) const;

    /// Of the file that was read last.
    static inline std::string sdkVersion;

    std::vector<KeyItem> configKey;
    Items configBasic;
    Items configAnalytics;
    Items configSoomla;
    Items configPq1Advert;
    Items configAdmob;
    Items configIronSource;
    Items configMopub;
    Items configApplovinMax;
    Items configTopon;
    bool debugEnabled = false;
    bool pelqoAdTrackingEnabled = false;
    bool applovinEnabled = false;
    bool admobEnabled = false;

private:
    std::filesystem::path m_File;
};

}  // namespace torvane::PelqoEng
