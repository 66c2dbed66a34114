/*
 * Checks how the SDK's editor settings are read from a property list, changed, merged and written
 * back. Each test puts a file into a temporary assets folder and opens the settings from there,
 * and saved results are judged by reading the file again.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "game/services/authoring/EditorSettings.h"
#include "support/TempFolder.h"

namespace torvane::PelqoEng {
namespace {

constexpr std::string_view kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>KeyConfig</key><dict>
    <key>AppKey</key><string>app</string><key>SdkVersion</key><string>4.1</string>
    <key>QQAppId</key><string>qq</string><key>SwrveAppId</key><string>swrve</string>
  </dict>
  <key>SettingItems</key><array><dict><key>Basic</key><array>
    <dict><key>Name</key><string>Share</string><key>Index</key><integer>1</integer>
          <key>Enable</key><true/><key>Selected</key><false/></dict>
    <dict><key>Name</key><string>Replay</string><key>Index</key><integer>6</integer>
          <key>Enable</key><false/><key>Selected</key><false/></dict>
  </array></dict></array>
</dict></plist>)";

class EditorSettingsTest : public testing::Test {
protected:
    EditorSettings Open(std::string_view contents) {
        // Write returns an error, so false means success. The file must be there before the
        // settings are made, since they read it on construction.
        EXPECT_FALSE(Files::Write(m_File, contents));
        return EditorSettings(m_Assets.Path());
    }

    // Declared before the file's path, which is built from it.
    TempFolder m_Assets;
    std::filesystem::path m_File = m_Assets.Path() / "PelqoSDK/Internal/config.plist";
};

TEST_F(EditorSettingsTest, SavesOnlyWhatTheFileHoldsAndInTheBinaryForm) {
    EditorSettings settings = Open(kConfig);
    EXPECT_EQ(EditorSettings::sdkVersion, "4.1");
    EXPECT_TRUE(EditorSettings::CheckEnable(settings.configBasic));
    EXPECT_FALSE(EditorSettings::CheckEnableAndSelected(settings.configBasic));
    for (const char* key : {"QQAppId", "SwrveAppId", "SinaAppId"}) settings.configKey.at(0)[key] = "new";
    settings.configBasic.at(0).Selected = true;
    settings.SaveAllKeyItem();
    settings.SaveAllSettingItems();

    EditorSettings saved(m_Assets.Path());
    KeyItem& keys = saved.configKey.at(0);
    // Of three changed keys only "QQAppId" is saved. "SwrveAppId" keeps its old value, and
    // "SinaAppId", which the file lacks, is not added and reads as empty.
    EXPECT_EQ(keys["QQAppId"] + keys["SwrveAppId"] + keys["SinaAppId"], "newswrve");
    EXPECT_TRUE(EditorSettings::CheckEnableAndSelected(saved.configBasic));
    // The file was XML before; "bplist" is the mark at the start of a binary property list.
    EXPECT_TRUE(Files::Read(m_File)->starts_with("bplist"));
}

TEST_F(EditorSettingsTest, AnUpdateKeepsChoicesThatAreStillOpenButNotTheApplicationKey) {
    EditorSettings current = Open(kConfig);
    EditorSettings old = current;
    for (SettingItem& item : old.configBasic) item.Selected = true;
    // Each key tries one case of the merge: the old application key is ignored, an empty old value
    // does not replace "qq", and a key missing from the current settings is taken over.
    old.configKey = {{{"AppKey", "old"}, {"QQAppId", ""}, {"SinaAppId", "sina"}}};
    EditorSettings::UpdateSettings(&current, &old);

    EXPECT_TRUE(current.configBasic.at(0).Selected);
    // Replay was selected in the old settings but is not enabled in the current ones, so the
    // choice is dropped.
    EXPECT_FALSE(current.configBasic.at(1).Selected);
    KeyItem& keys = current.configKey.at(0);
    EXPECT_EQ(keys["AppKey"] + keys["QQAppId"] + keys["SinaAppId"], "appqqsina");
}

TEST_F(EditorSettingsTest, ADamagedFileIsLeftAlone) {
    // The cut falls inside the second key, after a complete "AppKey" entry. Even so nothing is
    // read, and the later save leaves the file as it was.
    const EditorSettings settings = Open(kConfig.substr(0, 150));
    EXPECT_TRUE(settings.configKey.empty());
    settings.SaveKeyItem({{"AppKey", "new"}});
    EXPECT_EQ(Files::Read(m_File), kConfig.substr(0, 150));
}

}  // namespace
}  // namespace torvane::PelqoEng
