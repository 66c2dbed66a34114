/*
 * Builds the paths of sound events by joining a root, a folder and a key. Sounds with one fixed
 * path are constants, joined once and shared by all files that include this; those that depend on
 * a survivor's gender are joined on each call. The playlist functions also give a new string each
 * time, but which one depends on counters kept in SFXLib.cpp. Nothing here plays a sound or checks
 * that it exists.
 */
#pragma once

#include <string>

#include "game/progression/collections/MemberConfig.h"

namespace torvane {

/// The paths of the sounds that more than one part of the game plays, and the music's playlists.
struct SFXLib {
    // The key, not the constant's name, is what has to match the sound event. A constant can be
    // renamed freely, but a changed key asks for another sound.
    struct FX {
        // Fixed at compile time, so it is ready before the strings below are built from it.
        static constexpr const char* K_FX_ROOT = "event:/FX/";

        // The inner brackets matter: they make a string first, as two plain literals cannot be
        // added. PathLevel("HeliFlying") gives event:/FX/Level/HeliFlying.
        static std::string PathLevel(const std::string& key) { return K_FX_ROOT + ("Level/" + key); }
        static std::string PathGadgets(const std::string& key) { return K_FX_ROOT + ("Gadgets/" + key); }
        static std::string PathUI(const std::string& key) { return K_FX_ROOT + ("UI/" + key); }
        static std::string PathEnviro(const std::string& key) { return K_FX_ROOT + ("Enviro/" + key); }
        // Only the female voices have a folder of their own. "Rescued" gives
        // event:/FX/Survivors/Female/Rescued for Female and event:/FX/Survivors/Rescued for any
        // other value.
        static std::string PathSurvivors(const std::string& key, MemberGender gender) {
            return K_FX_ROOT + ((gender == MemberGender::Female ? "Survivors/Female/" : "Survivors/") + key);
        }

        static inline const std::string HeliFlying = PathLevel("HeliFlying");
        static inline const std::string HeliHookGrabbingSurvivor = PathLevel("HeliHookGrabbingSurvivor");
        static inline const std::string LevelFailed = PathLevel("LevelFailed");
        static inline const std::string GrabbedPickup = PathLevel("GrabbedPickup");
        static inline const std::string GrabbedPickupItem = PathLevel("GrabbedPickupItem");
        static inline const std::string NewsReportArrives = PathLevel("NewsReportArrives");

        static inline const std::string Gadgets_JetPackStart = PathGadgets("JetPackStart");
        static inline const std::string Gadgets_JetPackThruster = PathGadgets("JetPackThruster");
        static inline const std::string Gadgets_ExtraGripHookActivate = PathGadgets("ExtraGripHookActivate");
        static inline const std::string Gadgets_InflatableBallInflate = PathGadgets("InflatableBallInflate");
        static inline const std::string Gadgets_InflatableBallPop = PathGadgets("InflatableBallPop");
        static inline const std::string Gadgets_RepulsorActivate = PathGadgets("RepulsorActivate");
        static inline const std::string Gadgets_RadarBeep = PathGadgets("RadarBeep");

        static inline const std::string EquipGadget = PathUI("EquipGadget");
        static inline const std::string ActivateGadget = PathUI("ActivateGadget");
        static inline const std::string MissionFailed = PathUI("MissionFailed");
        static inline const std::string MissionComplete = PathUI("MissionComplete");
        static inline const std::string MissionTimerCountingUp = PathUI("MissionTimerCountingUp");
        static inline const std::string MissionStatusUpdate = PathUI("MissionStatusUpdate");
        static inline const std::string AwardCoins = PathUI("AwardCoins");
        static inline const std::string UnlockNewLevel = PathUI("UnlockNewLevel");
        static inline const std::string DailyLoginEarnSingleCoin = PathUI("DailyLoginEarnSingleCoin");
        static inline const std::string OpenChest = PathUI("OpenChest");
        static inline const std::string NegativeTap = PathUI("NegativeTap");
        // The key differs from the name here and on the next line, so searching for the sound by
        // the constant's name finds nothing.
        static inline const std::string ButtonNormal = PathUI("Select");
        static inline const std::string ButtonCancel = PathUI("CloseButton");

        static inline const std::string RockHitsGround = PathEnviro("RockHitsGround");

        // This and the other gendered sounds return a temporary string. It lasts through a call
        // that it is passed to directly, but a string_view kept beyond that statement would
        // dangle.
        static std::string Survivor_ShoutingForHelp(MemberGender gender) {
            return PathSurvivors("ShoutingForHelp", gender);
        }
        static std::string Survivor_Panicking(MemberGender gender) { return PathSurvivors("Panicking", gender); }
        static std::string Survivor_Rescued(MemberGender gender) { return PathSurvivors("Rescued", gender); }
        static std::string Survivor_PulledUpByHeliHook(MemberGender gender) {
            return PathSurvivors("PulledUpByHeliHook", gender);
        }
        static std::string Survivor_DialogueAppear(MemberGender gender) {
            return PathSurvivors("DialogueAppear", gender);
        }
        // Male is passed here and below for its folder: it gives the plain Survivors folder, with
        // no part for gender.
        static inline const std::string Survivor_CrowdCheering = PathSurvivors("CrowdCheering", MemberGender::Male);
        static inline const std::string Survivor_Thanking = PathSurvivors("Thanking", MemberGender::Male);
    };

    // Two roots are in use, and a key is found only under its own. The playlists' tracks and the
    // main menu's lie under MusicDB, the stingers and the other short pieces under Music.
    struct Music {
        static constexpr const char* K_MUSIC_ROOT = "event:/Music/";
        static constexpr const char* K_MUSICDB_ROOT = "event:/MusicDB/";

        static std::string PathMusic(const std::string& key) { return K_MUSIC_ROOT + key; }
        // Also applied to whole playlists in SFXLib.cpp, where each literal becomes a string on
        // the way in.
        static std::string PathMusicDB(const std::string& key) { return K_MUSICDB_ROOT + key; }

        static inline const std::string StingerEnd1 = PathMusic("StingerEnd1");
        static inline const std::string EffectLowMystery = PathMusic("EffectLowMystery");
        static inline const std::string StingerCollectDailyLogin = PathMusic("StingerCollectDailyLogin");
        // The key ends in a 0 that the name lacks.
        static inline const std::string FinishLevel = PathMusic("FinishLevel0");
        static inline const std::string MainMenu = PathMusicDB("Gameplay_Menu");

        static std::string FirstGamePlayMusic();

        // Each of these gives its playlist's next track, and moves on whether or not the track is played.
        static std::string LevelMusic();
        // isEvent only allows an event's own track. With no current event, or one of another type,
        // the usual playlist is used.
        static std::string EndlessLevelMusic(bool isEvent);
        static std::string MainMenuSimple();
    };
};

}  // namespace torvane
