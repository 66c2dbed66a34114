// The short texts that pack a list into one saved or downloaded value, such as "1000,True;1001,False". The first
// byte chooses the reader, from 'a' on, and the rest is its text. Where a writer stands beside the reader, what was
// read is written, read again and written again, and the two texts must be the same.
#include "engine/base/DateTime.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "fuzz/FuzzWorld.h"
#include "game/core/Global.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/config/ShopBundleConfig.h"
#include "game/core/save/GadgetData.h"
#include "game/core/save/GameData.h"
#include "game/core/save/GameDataSaveable.h"
#include "game/core/save/LevelData.h"
#include "game/core/save/UnlockRecord.h"
#include "game/liveops/chests/ChestConfig.h"
#include "game/liveops/signin/SignInParam.h"
#include "game/liveops/timers/UTimer.h"
#include "game/missions/MissionData.h"
#include "game/services/NetworkManager.h"

using namespace torvane;

namespace {

constexpr int kDaysInWeek = 7;

/// Reads, writes, reads the written text and writes again.
template <class Read, class Write>
void CheckRoundTrip(std::string_view text, Read read, Write write, std::string_view what) {
    const std::string written = write(read(text));
    Fuzz::CheckSame(written, write(read(written)), what);
}

std::string GadgetsToText(GadgetData::List items) {
    return GadgetData{std::move(items)}.GadgetItemListToString();
}

std::string SlotsRoundTrip(std::string_view text) {
    LevelData level;
    level.WriteCollectedList(text);
    return level.ReadCollectedList();
}

/// A store of its own for each text, so that one input's timers do not pile onto the next's.
std::string TimersRoundTrip(std::string_view text) {
    const Ref<Node> holder = Node::Create("Timers");
    std::string written;
    if (const std::string records(text); !records.empty()) {
        UTimer& timers = *holder->AddComponent<UTimer>();
        timers.SetupTimers(records);
        written = timers.ToString();
    }
    DestroyNow(holder);
    // With no frames running, the end of one is where what was destroyed is freed.
    Lifecycle::FinishDestruction();
    return written;
}

std::string ActionTypesToText(std::vector<ActionType> actions) {
    MissionData missions;
    missions.m_LastCompleteActionTypes = std::move(actions);
    return missions.LastCompleteMissionActionTypesToString();
}

std::string DateToText(std::optional<DateTime> date) {
    return date ? date->ToText() : "";
}

/// The rewards of chests and of the shop's bundles, from the tables or from online parameters.
void ReadRewards(std::string_view text) {
    std::ignore = ItemAmount::Parse(text);
    std::ignore = ChestRewardConfig::CreateFromRaw(text);
    std::ignore = ShopBundleContentItem::CreateFromRawString(text);
}

/// A version stamp from a save, the server's answer to the time, and a day that a save remembers.
void ReadStamps(std::string_view text) {
    std::ignore = P_GameManager::JugdingVersionNumIsUp(text, "1.2.0");
    std::ignore = NetworkManager::ParseTime(text);
    CheckRoundTrip(text, DateTime::Parse, DateToText, "a saved day changed");
}

/// The sign-in record of the saved game, "3_true_20270115", which says which day's reward comes next.
void ReadSignIn(std::string_view text) {
    std::string& record = Global::GameData()->m_DailyLoginNum;
    const std::string kept = std::exchange(record, std::string(text));
    const std::optional<int> day = ParseInt(SignInParam::FromSavedGame().ContinuousDay);
    record = kept;
    Fuzz::Check(day && *day >= 0 && *day < kDaysInWeek, "the next sign-in reward is for no day of the week");
}

using Reader = void (*)(std::string_view text);

const Reader kReaders[] = {
    [](std::string_view text) {
        CheckRoundTrip(text, ParseUnlockRecord, UnlockRecordToText, "an unlock record changed");
    },
    [](std::string_view text) {
        CheckRoundTrip(text, GadgetData::GetGadgetsListFromString, GadgetsToText, "the gadgets changed");
    },
    [](std::string_view text) {
        CheckRoundTrip(text, GameDataSaveable::UnlockedLevelElementsFromString,
                       GameDataSaveable::UnlockedLevelElementsToString, "the unlocked elements changed");
    },
    [](std::string_view text) {
        CheckRoundTrip(text, MissionData::MissionItemListFromString, MissionData::MissionItemListToString,
                       "the missions changed");
    },
    [](std::string_view text) {
        CheckRoundTrip(text, MissionData::LastCompleteMissionActionTypesFromString, ActionTypesToText,
                       "the last kinds of mission changed");
    },
    [](std::string_view text) { CheckRoundTrip(text, SlotsRoundTrip, std::identity{}, "the pickups changed"); },
    [](std::string_view text) { CheckRoundTrip(text, TimersRoundTrip, std::identity{}, "the timers changed"); },
    ReadRewards,
    ReadStamps,
    ReadSignIn,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::StartGame();
    if (size == 0) return 0;
    const uint8_t choice = static_cast<uint8_t>(data[0] - 'a') % std::size(kReaders);
    kReaders[choice](Fuzz::Bytes(data + 1, size - 1));
    return 0;
}
