/*
 * Hands out music paths from three playlists in rotation, and can check that the listed paths have
 * sounds. Each playlist has its own counter, shared by all callers for as long as the program
 * runs, so a track asked for in one place moves the rotation on for the next. The festival track
 * stands outside the playlists and is chosen by the current event.
 */
#include "game/presentation/audio/SFXLib.h"

#include "engine/audio/SoundEvent.h"
#include "engine/scene/ContentRules.h"
#include "game/core/Global.h"
#include "game/liveops/events/EventConfig.h"

namespace torvane {
namespace {

constexpr std::array LevelMusics{"Gameplay_A", "Gameplay_B", "Gameplay_C"};
constexpr std::array EndlessLevelMusics{"Gameplay_EndlessMode_A", "Gameplay_EndlessMode_B", "Gameplay_EndlessMode_C"};
constexpr std::array MainMenuSimples{"Gameplay_Menu_Simple_A", "Gameplay_Menu_Simple_B"};

constexpr const char* kFestivalTrack = "Gameplay_EndlessMode_CNY";

// Not saved anywhere here, so each rotation begins at its first track when the program starts.
size_t _levelMusicIndex = 0;
size_t _endlessLevelMusicIndex = 0;
size_t _mainMenuSimplesIndex = 0;

// The counter only grows, and the remainder turns it into a position: with three tracks, 0, 1, 2,
// 3 give A, B, C, A. An empty playlist would divide by zero.
std::string NextTrack(std::span<const char* const> playlist, size_t& index) {
    return SFXLib::Music::PathMusicDB(playlist[index++ % playlist.size()]);
}

// Listed by hand, so a sound added to SFXLib is checked only once it is added here too. Tracks in
// the playlists are picked up by themselves.
std::vector<std::string> AllPaths() {
    using FX = SFXLib::FX;
    using Music = SFXLib::Music;
    // clang-format off
    std::vector<std::string> paths{
        FX::HeliFlying, FX::HeliHookGrabbingSurvivor, FX::LevelFailed, FX::GrabbedPickup, FX::GrabbedPickupItem,
        FX::NewsReportArrives, FX::Gadgets_JetPackStart, FX::Gadgets_JetPackThruster, FX::Gadgets_ExtraGripHookActivate,
        FX::Gadgets_InflatableBallInflate, FX::Gadgets_InflatableBallPop, FX::Gadgets_RepulsorActivate,
        FX::Gadgets_RadarBeep, FX::EquipGadget, FX::ActivateGadget, FX::MissionFailed, FX::MissionComplete,
        FX::MissionTimerCountingUp, FX::MissionStatusUpdate, FX::AwardCoins, FX::UnlockNewLevel,
        FX::DailyLoginEarnSingleCoin, FX::OpenChest, FX::NegativeTap, FX::ButtonNormal, FX::ButtonCancel,
        FX::RockHitsGround, FX::Survivor_CrowdCheering, FX::Survivor_Thanking, Music::StingerEnd1,
        Music::EffectLowMystery, Music::StingerCollectDailyLogin, Music::FinishLevel, Music::MainMenu,
        Music::PathMusicDB(kFestivalTrack)};
    // clang-format on
    for (const auto cry : {FX::Survivor_ShoutingForHelp, FX::Survivor_Panicking, FX::Survivor_Rescued,
                           FX::Survivor_PulledUpByHeliHook, FX::Survivor_DialogueAppear})
        paths.insert(paths.end(), {cry(MemberGender::Male), cry(MemberGender::Female)});
    using Playlist = std::span<const char* const>;
    // The arrays differ in length and so in type; as spans they fit in one list.
    for (const Playlist playlist : {Playlist(LevelMusics), Playlist(EndlessLevelMusics), Playlist(MainMenuSimples)})
        std::ranges::transform(playlist, std::back_inserter(paths), Music::PathMusicDB);
    return paths;
}

/// These paths are put together from pieces, so the bake cannot find them by reading the code.
void CheckEveryPathHasASound() {
    for (const std::string& path : AllPaths()) {
        if (!SoundEvent::Exists(path)) Log::Error("{}: there is no sound for {}", __FILE_NAME__, path);
    }
}

const ContentRules kRules({}, CheckEveryPathHasASound);

}  // namespace

// Leaves the counter alone, so the first LevelMusic after it can give the same track again.
std::string SFXLib::Music::FirstGamePlayMusic() {
    return PathMusicDB(LevelMusics.front());
}
std::string SFXLib::Music::LevelMusic() {
    return NextTrack(LevelMusics, _levelMusicIndex);
}
std::string SFXLib::Music::MainMenuSimple() {
    return NextTrack(MainMenuSimples, _mainMenuSimplesIndex);
}

// The festival track returns before the counter is touched: after A, a festival climb leaves B as
// the next.
std::string SFXLib::Music::EndlessLevelMusic(bool isEvent) {
    const EventConfigItem* event = isEvent ? Global::EventConfig().GetCurrentEvent() : nullptr;
    if (event && event->m_type == EventConfig::EventType::SprintFestival) return PathMusicDB(kFestivalTrack);
    return NextTrack(EndlessLevelMusics, _endlessLevelMusicIndex);
}

}  // namespace torvane
