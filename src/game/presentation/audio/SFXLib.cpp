#include "game/presentation/audio/SFXLib.h"

#include "game/core/Global.h"
#include "game/liveops/events/EventConfig.h"

namespace torvane {
namespace {

constexpr std::array LevelMusics{"Gameplay_A", "Gameplay_B", "Gameplay_C"};
constexpr std::array EndlessLevelMusics{"Gameplay_EndlessMode_A", "Gameplay_EndlessMode_B", "Gameplay_EndlessMode_C"};
constexpr std::array MainMenuSimples{"Gameplay_Menu_Simple_A", "Gameplay_Menu_Simple_B"};

size_t _levelMusicIndex = 0;
size_t _endlessLevelMusicIndex = 0;
size_t _mainMenuSimplesIndex = 0;

std::string NextTrack(std::span<const char* const> playlist, size_t& index) {
    return SFXLib::Music::PathMusicDB(playlist[index++ % playlist.size()]);
}

}  // namespace

std::string SFXLib::Music::FirstGamePlayMusic() {
    return PathMusicDB(LevelMusics.front());
}
std::string SFXLib::Music::LevelMusic() {
    return NextTrack(LevelMusics, _levelMusicIndex);
}
std::string SFXLib::Music::MainMenuSimple() {
    return NextTrack(MainMenuSimples, _mainMenuSimplesIndex);
}

std::string SFXLib::Music::EndlessLevelMusic(bool isEvent) {
    const EventConfigItem* event = isEvent ? Global::EventConfig().GetCurrentEvent() : nullptr;
    if (event && event->m_type == EventConfig::EventType::SprintFestival)
        return PathMusicDB("Gameplay_EndlessMode_CNY");
    return NextTrack(EndlessLevelMusics, _endlessLevelMusicIndex);
}

}  // namespace torvane
