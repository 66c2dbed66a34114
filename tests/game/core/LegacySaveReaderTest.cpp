/*
 * Reads saves in the old binary form, one whole and many damaged. OldSave builds the bytes: its
 * defaults give a readable save, and its arguments swap in a foreign class name or false numbers.
 * Damage has to end in an empty result, with its reason in the log where the bytes are well enough
 * formed to name one, and never in an exception.
 */
#include "engine/base/Json.h"
#include "game/core/save/LegacySaveReader.h"
#include "support/OldSave.h"
#include "support/SceneTest.h"

namespace torvane {
namespace {

using LegacySaveReaderTest = SceneTest;

TEST_F(LegacySaveReaderTest, ReadsAnOldSave) {
    EXPECT_EQ(ToJson(LegacySaveReader::Read(OldSave()).value().ToValue()),
              R"({"_CoreVariablesDict":{"m_NumCredits":750,"m_FirstShowHelicopter":false,)"
              R"("m_LastCompletedLevelId":"100101","m_EventData":null},"_LevelDataDicts":{"100101":{"m_Status":3}},)"
              R"("_ZoneDataDicts":{},"_CollectionDataDicts":{},"_MissionDataDict":null,"_GadgetDataDict":null,)"
              R"("_DialogDataDict":{"m_UserDialogs":[4,7]}})");
}

TEST_F(LegacySaveReaderTest, RefusesForeignClassesLoopsAndFalseCounts) {
    const std::pair<std::string, const char*> cases[] = {
        {OldSave("System.Diagnostics.Process"), "a class that no save has"},
        {OldSave("LevelStatus", 20), "nests too deep"},
        {OldSave("LevelStatus", 99), "leads nowhere"},
        {OldSave("LevelStatus", 30, 2'000'000'000), "too large"},
        {OldSave("LevelStatus", 30, -1), "negative"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_FALSE(LegacySaveReader::Read(bytes));
        // ElementsAre wants exactly one warning per refusal, so a reader that reports the same
        // fault at two depths fails here.
        EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre(testing::HasSubstr(reason)));
    }
}

TEST_F(LegacySaveReaderTest, SurvivesEveryTruncationAndEveryGarbledByte) {
    const std::string whole = OldSave();
    // The loop ends before the full length, so even a save that lacks just its last byte must be
    // refused; at 0 the input is empty.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_FALSE(LegacySaveReader::Read(whole.substr(0, at))) << at;
        // A changed byte may still leave a readable save, so only the absence of an exception is
        // checked, not a refusal.
        for (const int garbage : {0x00, 0x09, 0x0E, 0xFF}) {
            std::string garbled = whole;
            garbled[at] = static_cast<char>(garbage);
            EXPECT_NO_THROW(LegacySaveReader::Read(garbled)) << at;
        }
    }
}

}  // namespace

}  // namespace torvane
