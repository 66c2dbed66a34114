// Choosing gadgets by taps, and what each then does in a level.
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/RigidBody3D.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/climber/PlayerController.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/climber/gadgets/Gadget_InflatingZorbBall.h"
#include "game/climber/gadgets/Gadget_Rocket.h"
#include "game/climber/gadgets/P_GadgetManager.h"
#include "game/climber/gadgets/UserGadget.h"
#include "game/climber/gadgets/screens/UIGadgetEquipListView.h"
#include "game/climber/gadgets/screens/UIGadgetListViewItem.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/climber/rope/GrappleHook.h"
#include "game/climber/rope/GrappleScript.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/config/GadgetConfig.h"
#include "game/core/config/LevelConfig.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/liveops/timers/P_TimerManager.h"
#include "game/presentation/audio/SFXLib.h"
#include "game/world/animals/Goat.h"
#include "play/ServicesTest.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using namespace testing;
using enum GadgetType;
using Gadgets = P_GadgetManager;

// ReachChoice asks for this level by id but changes its row through Row(), so the id has to be
// that of the first row in the config.
constexpr auto kLevelId = "100101";
constexpr auto kClimb = "UIGroup_Container/Climb";
// Choosable() keeps this order, and the tests compare its result in order, so an expected list
// must name its gadgets in the same sequence.
constexpr std::array kAll{Radar, ThrusterPack, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook, Coolant};
// ClimbWith taps this point to make the rope fast, and the thruster test measures from it how near
// the flight brings the climber back.
constexpr Vec2 kHold{0, 24};
// A climber let go here without a gadget is out of the level's bounds within two seconds; with the
// thruster pack, the same fall sets it off.
constexpr Vec2 kOverTheEdge{112, -20};

// Drives the choice screen and the climb after it. A test calls ReachChoice once, then ClimbWith,
// then puts the climber where a hazard or a fall will meet him; Restart goes back to the choice
// for another climb. m_Death ties these together: the subscription made in ReachChoice fills it,
// the tests read it, and Restart empties it and picks its way back by whether it was set.
class GadgetTest : public ServicesTest {
protected:
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }
    static Vec2 Position() { return Climber().GetNode().Position2D(); }
    static bool IsRoped() { return Climber().m_Grapple->m_GrappleAttached; }
    // The result is dereferenced unchecked, so the inventory must hold a record for the type, even
    // one with a count of zero.
    static UserGadget& Owned(GadgetType type) { return *Gadgets::GetGadgetByType(type); }
    // A reference into the live config: a change made through it is there for the next restart to
    // read, and the tests restart after each change.
    static LevelConfigItem& Row() { return Global::LevelConfig().levels.front(); }
    // Tile(Radar) gives "Radar/Select", the part that takes a tap, and Tile(Radar, "Lock") gives
    // "Radar/Lock".
    static std::string Tile(GadgetType type, std::string_view part = "Select") {
        return fmt::format("{}/{}", EnumName(type), part);
    }
    // A node that is hidden and one that does not exist both count as not active here, so a
    // misspelt path would satisfy an EXPECT_FALSE.
    static bool IsActive(std::string_view path) { return bool(Scenes::FindNode(path)); }

    // Judges each gadget by whether its tile can be pressed now, so the choice screen must be up
    // when this is called.
    static std::vector<GadgetType> Choosable() {
        std::vector<GadgetType> types;
        std::ranges::copy_if(kAll, std::back_inserter(types), [](auto type) { return Controls::CanPress(Tile(type)); });
        return types;
    }

    /// With three of everything, and a row that allows them all.
    void ReachChoice() {
        EnterMap();
        // The row is changed once the map is up and before the level is requested, so that the
        // request already finds the yard and its hazards.
        Row().scenePath = "GadgetYard";
        // One of each of these hazards gives every gadget something to be used on. With the counts
        // emptied, the repulsor, the zorb ball, the grip hook and the coolant are locked.
        Row().elements = {.countOfWaterfall = 1, .countOfRock = 1, .countOfGoat = 1, .countOfLavapatch = 1};
        // The counts expected later start from this three: a gadget spent on one climb leaves two.
        Gadgets::DebugAddAllGadgets(3);
        // A later death overwrites an earlier one, so m_Death holds the latest cause since the
        // last Restart.
        PlayerController::OnPlayerKilled.Subscribe(&Game(), [this](CauseOfDeath cause, float) { m_Death = cause; });
        Route::RequestLevel(Game(), kLevelId);
        PressOnToChoice();
    }

    void Restart() {
        // After a death the level is not restarted here, since PressOnToChoice leaves the fail
        // screen by its Retry button. The exchange also empties m_Death, so that the next climb is
        // not judged by the last one's death.
        if (!std::exchange(m_Death, {})) LevelManager::instance->ReStartLevel();
        PressOnToChoice();
    }

    void PressOnToChoice() {
        // The condition does the work: each time it is asked, it presses whichever of the onward
        // buttons can be pressed, and it holds once the Climb button can be. The same loop thus
        // serves a first entry, a declined offer and a retry after a fall.
        RunUntil([this] {
            for (const char* onward : {"TapToStart/Anywhere", "Decline", "FailButtons/Retry"}) {
                if (Controls::CanPress(onward)) Game().Click(onward);
            }
            return Controls::CanPress(kClimb);
        });
        Game().RunSeconds(2);
    }

    /// From the choice screen to hanging below the first hold.
    void ClimbWith(std::span<const GadgetType> types) {
        // A tap on a tile that is already chosen puts the gadget back, so a type tapped before
        // this call must not be in the list again. An empty list adds nothing, but what was chosen
        // earlier still goes on the climb.
        for (const GadgetType type : types) Game().Click(Tile(type));
        Game().Click(kClimb);
        Game().RunSeconds(1);
        Game().TapWorld(kHold);
        Game().RunSeconds(2);
    }

    /// Plays the same thing twice: bare-handed, and then with the gadget.
    void WithoutThenWith(GadgetType type, const std::function<void(bool equipped)>& play) {
        // Both runs are in the same level, and the bare one shows that the danger is real. There
        // is no restart after the second, so the caller goes on with the gadget still worn.
        ReachChoice();
        ClimbWith({});
        play(false);
        Restart();
        ClimbWith(std::array{type});
        play(true);
    }

    static void Throw(Vec2 position, Vec2 velocity = Vec2(0)) {
        // The rope is taken back first, or it would still hold the climber to his old anchor after
        // he is moved. Setting the velocity, zero by default, keeps speed from an earlier throw
        // out of this one.
        Climber().m_Grapple->ResetGrappleToPlayer();
        Climber().m_RigidBody->SetPosition(position);
        Climber().m_RigidBody->SetVelocity(velocity);
    }

    void FallUntilThrusterFires() {
        // Thrown down at 20 units a second from below the edge, he should need the pack well
        // within the two seconds allowed.
        Throw(kOverTheEdge, {0, -20});
        RunUntil(Gadget_Rocket::IsOnRunning, 2);
    }

    void Look(std::string_view name) {
        // Besides taking the picture, this fails the test for each text that overflows at that
        // moment, so a call matters even if nobody looks at the picture.
        Game().Shot(ShotFile(fmt::format("gadgets-{}", name)));
        for (const Ref<Text>& text : Text::FindOverflowing()) ADD_FAILURE() << text->DebugName() << " overflows";
    }

    // Empty while the climber has not died since the last Restart.
    std::optional<CauseOfDeath> m_Death;
};

TEST_F(GadgetTest, AClimbUsesUpOneOfEachGadgetTakenAndShowsIt) {
    ReachChoice();
    // Coolant is tapped twice, which takes it and puts it back, so it alone keeps its three while
    // the other five go down to two.
    for (const GadgetType type : {Radar, Coolant, Coolant}) Game().Click(Tile(type));
    Look("choice");
    ClimbWith(std::array{ThrusterPack, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook});
    for (const GadgetType type : kAll) EXPECT_EQ(Owned(type).Count(), type == Coolant ? 3 : 2) << EnumName(type);
    for (const char* worn : {"RadarDish", "Figure/ThrusterPack", "Figure/Belt", "ZorbCover", "RopeArm/GripHook"})
        EXPECT_TRUE(IsActive(worn)) << worn;
    // The width of the HUD's row with five gadgets taken; another number of gadgets on this climb
    // would call for another width.
    EXPECT_EQ(RectTransform::Of(*Scenes::FindNode("HUD/Gadgets")).Width(), 340);
    Game().RunSeconds(3);
    Look("worn");

    Game().Click("HUD/Pause");
    Game().RunSeconds(1);
    Look("pause");
    Game().Click("Restart");
    // Restarting from the pause screen must drop both the list of what was equipped and the gadget
    // objects in the scene, since the next climb chooses afresh.
    EXPECT_THAT(Gadgets::GetEquipedGadgetList(), IsEmpty());
    EXPECT_FALSE(Scenes::FindComponent<GadgetBase>());

    // The back key must not leave a level that can never start.
    Game().RunSeconds(1);
    Game().PressKey("Escape");
    EXPECT_EQ(LevelManager::instance->m_GameState, GameState::ReadyToStart);
}

// This one enters the level with its own row and scene, not the yard, and the bot climbs it to the
// end. With one of each in stock, the radar's record is empty once it has been taken.
TEST_F(GadgetTest, TheFirstMountainCanBeClimbedWithGadgetsOn) {
    EnterLevel(kLevelId);
    Gadgets::DebugAddAllGadgets(1);
    Restart();
    for (const GadgetType type : {Radar, ThrusterPack}) Game().Click(Tile(type));
    Route::ToFirstShot(Game());
    EXPECT_TRUE(Do("climb")["finished"].AsBool());
    EXPECT_THAT(Game().TakeSounds(), testing::Contains(SFXLib::FX::Gadgets_RadarBeep));
    EXPECT_TRUE(Owned(Radar).IsEmpty());
}

TEST_F(GadgetTest, OnlyGadgetsOfUseInTheLevelCanBeTaken) {
    ReachChoice();
    EXPECT_THAT(Choosable(), ElementsAreArray(kAll));
    EXPECT_TRUE(IsActive(Tile(Radar, "Recommended")));
    EXPECT_FALSE(IsActive("Failures"));

    const Ref<LevelData> level = P_GameManager::GetLevelData(kLevelId);
    // With the pickups written down as collected, the radar has nothing to lead to and is locked
    // along with the gadgets for hazards.
    level->WriteCollectedList("1_1_1");
    level->m_NumTimesFailed = 2;
    Row().elements = {};
    // Being out of stock does not lock a gadget: the thruster is still the one choosable tile, and
    // it offers Add.
    Gadgets::SetGadgetCount(ThrusterPack, 0);
    Restart();
    EXPECT_THAT(Choosable(), ElementsAre(ThrusterPack));
    for (const GadgetType locked : {Radar, HazardRepulsorUnit, InflatingZorbBall, ExtraGripHook, Coolant}) {
        // A locked tile says only that: not what is in stock, nor that more could be had.
        EXPECT_TRUE(IsActive(Tile(locked, "Lock")));
        EXPECT_FALSE(IsActive(Tile(locked, "Stock"))) << EnumName(locked);
        EXPECT_FALSE(IsActive(Tile(locked, "Add"))) << EnumName(locked);
    }
    EXPECT_TRUE(IsActive(Tile(ThrusterPack, "Recommended")));
    EXPECT_THAT(WordsOn("Failures"), HasSubstr("2"));
    EXPECT_TRUE(Controls::CanPress(Tile(ThrusterPack, "Add")));
    // The locked tiles are looked at in a second language, because Look also checks that the words
    // fit.
    P_GameManager::instance->SetLanguage("zh-CN");
    Look("locked");

    // The hazard counts are still empty here, so the three that can be chosen come from the row
    // being an event, which also shuts out the thruster.
    Row().isEvent = true;
    Restart();
    EXPECT_THAT(Choosable(), ElementsAre(HazardRepulsorUnit, InflatingZorbBall, Coolant));
}

TEST_F(GadgetTest, AGiftIsAlwaysTakenAndIsSpentBeforeTheStock) {
    ReachChoice();
    Gadgets::SetPushedGadget(Coolant);
    Restart();
    // This tap would put back a gadget chosen by hand, but the gift stays taken: its extra count
    // goes to zero and the stock keeps all three.
    ClimbWith(std::array{Coolant});
    EXPECT_TRUE(Gadgets::IsGadgetAvailabled(Coolant));
    EXPECT_EQ(Owned(Coolant).Count(), 3);
    EXPECT_EQ(Owned(Coolant).ExtraCount(), 0);
}

TEST_F(GadgetTest, TheInformationScreenSlidesItsPicturesAndReturnsToTheChoice) {
    ReachChoice();
    Game().Click(Tile(Radar));
    Game().Click(Tile(HazardRepulsorUnit, "Info"));
    Game().RunSeconds(1);
    EXPECT_THAT(WordsOn("Description"), HasSubstr("goats"));
    Look("information");
    // The strip is looked at about 3.5, 6 and 8.5 seconds after the screen opens. The positions
    // are compared exactly, so each look must fall while a picture is at rest and not sliding.
    for (const float x : {-600, 0, -600}) {
        Game().RunSeconds(2.5f);
        EXPECT_EQ(Scenes::FindNode("Strip")->LocalPosition().x, x);
    }
    Game().Click("Dialog/Close");
    Game().RunFrames(2);
    // Nothing is tapped here; the radar chosen before the information screen was opened is what
    // brings its count from three to two.
    ClimbWith({});
    EXPECT_EQ(Owned(Radar).Count(), 2);
}

TEST_F(GadgetTest, TheThrusterFliesAFallenClimberBackToHisLastHold) {
    WithoutThenWith(ThrusterPack, [this](bool equipped) {
        if (!equipped) {
            Throw(kOverTheEdge);
            return RunUntil([this] { return m_Death == CauseOfDeath::OutOfLevelBounds; }, 2);
        }
        FallUntilThrusterFires();
        // A blow during the flight must not kill him; the check that m_Death is empty at the end
        // covers this as well as the fall.
        Climber().Kill(CauseOfDeath::HitHardByObject);
        GlobalEvents::OnAvalencheStart.Raise();  // while he is still below the level
        Game().RunSeconds(3.5f);
        Look("thruster");
        RunUntil([] { return !Gadget_Rocket::IsOnRunning(); }, 10);
        EXPECT_LT(Distance(Position(), kHold), 8);
        // The climb is played at a depth of zero, so the flight has to set him down there again.
        EXPECT_NEAR(Climber().GetNode().Position().z, 0, 0.01f);
        // Four more seconds without a hold let him drop, which shows that he collides with the
        // ground again after the flight.
        Game().RunSeconds(4);
        EXPECT_GT(Position().y, 0) << "the floor should stop him again";
        EXPECT_FALSE(m_Death);
    });
}

TEST_F(GadgetTest, AFlightThatIsCutShortLeavesTheClimberAsHeWas) {
    ReachChoice();
    const GadgetInPlayer& model = *Climber().m_GadgetInPlayer;
    // Read before the pack is worn, so that it is the untouched value to compare with after the
    // restart. The model is used again then too, so it must outlive the restart.
    const float turningRate = model.m_grappleFollower->BodyRotationOffGrapple();
    ClimbWith(std::array{ThrusterPack});
    FallUntilThrusterFires();

    // A second flight, before the pack has closed from the first.
    Climber().m_Grapple->FireGrappleAtValidPosition(WithZ(kHold));
    // Firing the rope ends the first flight, and the fall out of bounds straight after starts a
    // second. If that one took the state left by the first as the normal one, the checks after the
    // restart would show it.
    EXPECT_FALSE(Gadget_Rocket::IsOnRunning());
    Climber().Kill(CauseOfDeath::OutOfLevelBounds);
    EXPECT_TRUE(Gadget_Rocket::IsOnRunning());
    Game().RunSeconds(0.5f);

    // The restart comes half a second into the flight, so the collider, gravity, rotation and
    // turning rate must be put back by the cut and not by a landing.
    Restart();
    EXPECT_TRUE(Climber().m_ColliderMain->IsEnabled());
    EXPECT_EQ(Climber().m_RigidBody->GravityScale(), 1);
    EXPECT_FALSE(model.m_rigibody->IsRotationFrozen());
    EXPECT_EQ(model.m_grappleFollower->BodyRotationOffGrapple(), turningRate);
}

TEST_F(GadgetTest, ADeathOrAShotEndsAFlight) {
    ReachChoice();
    ClimbWith(std::array{ThrusterPack});
    FallUntilThrusterFires();
    // The events are raised by themselves, without a real death or shot, so it is the flight's own
    // answer to each that is tested.
    GlobalEvents::OnPlayerKilled.Raise(CauseOfDeath::DeathZone);
    EXPECT_FALSE(Gadget_Rocket::IsOnRunning());

    FallUntilThrusterFires();
    GrappleHook::OnGrappleLaunchedOut.Raise();
    EXPECT_FALSE(Gadget_Rocket::IsOnRunning());
}

TEST_F(GadgetTest, TheZorbBallTakesACrashAndLeavesNothingBehind) {
    WithoutThenWith(InflatingZorbBall, [this](bool equipped) {
        // At 60 units a second the six units down to zero take a tenth of a second, so the crash
        // is over well before the look at 0.35.
        Throw({0, 6}, {0, -60});
        Game().RunSeconds(0.35f);
        EXPECT_EQ(m_Death.has_value(), !equipped);
        EXPECT_EQ(Gadget_InflatingZorbBall::IsInActivated(), equipped);
    });
    Look("zorb");
    RunUntil([] { return !Gadget_InflatingZorbBall::IsInActivated(); }, 2.5f);

    // A second crash once the ball has run out: its ripple is cut off midway by a cause of death
    // that the ball does not stop, and must go when the gadgets are cleared.
    Throw({0, 6}, {0, -60});
    Game().RunSeconds(0.2f);
    EXPECT_TRUE(IsActive("Ripple"));
    EXPECT_FALSE(m_Death);
    Climber().Kill(CauseOfDeath::DeathZone);
    EXPECT_EQ(m_Death, CauseOfDeath::DeathZone);
    Gadgets::CleanAllGadgets(false);
    Game().RunFrames();
    EXPECT_FALSE(IsActive("Ripple"));
}

TEST_F(GadgetTest, TheRepulsorPunchesAGoatAwayBeforeItCanKick) {
    WithoutThenWith(HazardRepulsorUnit, [this](bool equipped) {
        const Goat& goat = *Gadgets::GetElementsByType<Goat>(LevelElementType::Goat).front();
        // He waits 14 units off first, and the sounds so far are taken, so that only what happens
        // beside the goat is counted.
        Throw(goat.GetNode().Position2D() + Vec2(-14, 0));
        Game().RunSeconds(1.5f);
        Game().TakeSounds();
        Throw(goat.GetNode().Position2D() + Vec2(-3, 0));
        Game().RunSeconds(0.15f);
        if (equipped) Look("repulsor");
        // The climber is on the goat's left, so a speed above 15 to the right means that it was
        // punched away from him.
        EXPECT_EQ(goat.m_RigidBody->Velocity().x > 15, equipped);

        Game().RunSeconds(1);
        const std::string cry = PlayerController::GetSoundEventPath(CharFXEvent::PlayerKicked);
        EXPECT_EQ(std::ranges::count(Game().TakeSounds(), cry) > 0, !equipped);
        EXPECT_FALSE(IsActive("Fist"));
    });
}

TEST_F(GadgetTest, TheGripHookHoldsUnderAWaterfall) {
    WithoutThenWith(ExtraGripHook, [this](bool equipped) {
        Throw({-26, 22});
        Climber().m_Grapple->FireGrappleAtValidPosition({-35, 32, 0});
        Game().RunSeconds(2);
        EXPECT_EQ(IsRoped(), equipped);
    });
    // Nothing has taken the sounds since the start, so this counts over both runs; the bare one
    // should add none to the two.
    EXPECT_THAT(Game().TakeSounds(), testing::Contains(SFXLib::FX::Gadgets_ExtraGripHookActivate).Times(2));
    Look("grip");

    const LineRenderer& rope = *Climber().GetComponent<LineRenderer>();
    // The hook widens the rope to 1.6 times, and the restart must bring it back to 1 on the same
    // renderer.
    EXPECT_EQ(rope.WidthMultiplier(), 1.6f);
    Restart();
    EXPECT_EQ(rope.WidthMultiplier(), 1);
}

TEST_F(GadgetTest, TheCoolantBuysTimeInLavaAndWarnsBeforeItRunsOut) {
    WithoutThenWith(Coolant, [this](bool equipped) {
        Throw({-65, 2});
        Game().RunSeconds(2);
        EXPECT_EQ(m_Death.has_value(), !equipped);
    });
    Look("coolant");
    // Waits for the warning to show on the coolant's own display. The death by heat must then
    // follow within three seconds, so the warning comes before the end and not with it.
    RunUntil([this] { return Do("get UICoolant")["values"].At(0)["CurIma"].AsBool(); }, 3);
    Game().RunSeconds(0.45f);
    Look("coolant-strained");
    RunUntil([this] { return m_Death == CauseOfDeath::ExceededMaxTemperature; }, 3);
}

TEST_F(GadgetTest, LavaThatWakesInTheMiddleOfAClimbIsCooledToo) {
    ReachChoice();
    ClimbWith(std::array{Coolant});
    Do("spawn Hazards/Lava 60 2");
    Game().RunFrames(2);
    const Value patches = Do("get LavaPatch")["values"];
    // The yard has a patch of its own, so at least two shows that the spawned one is among those
    // checked; with fewer, the loop would prove nothing about it.
    ASSERT_GE(patches.AsList().size(), 2);
    for (const Value& patch : patches.AsList()) EXPECT_TRUE(patch["IsHasCoolant"].AsBool()) << patch.ToText();
}

TEST_F(GadgetTest, TheRadarLeadsToTheNearestPickupThatIsLeft) {
    ReachChoice();
    ClimbWith(std::array{Radar});
    const auto beepsWhileAt = [this](Vec2 position) {
        Throw(position);
        // Kinematic, he stays where he was put for the whole 4.2 seconds, so the number of beeps
        // depends on the place alone.
        Climber().m_RigidBody->SetKinematic(true);
        Game().TakeSounds();
        Game().RunSeconds(4.2f);
        return std::ranges::count(Game().TakeSounds(), SFXLib::FX::Gadgets_RadarBeep);
    };
    const auto arrow = [] { return Scenes::FindNode("Radar/Pointer")->Forward(); };

    // The beeps quicken as he nears the pickup: none, then two, then five in the same time.
    EXPECT_EQ(beepsWhileAt({10, 30}), 0);
    EXPECT_GT(arrow().x, 0.99f);
    EXPECT_NEAR(Scenes::FindNode("UIGadgetRadar")->LocalPosition().x, 325, 1);
    EXPECT_EQ(beepsWhileAt({28, 22}), 2);
    Look("radar");
    EXPECT_EQ(beepsWhileAt({52, 30}), 5);
    EXPECT_FALSE(IsActive("UIGadgetRadar")) << "the survivor is on the screen";

    // From here the arrow has turned to the left, to what is left on that side. After the last two
    // stops nothing remains, and the pointer and the worn dish are both gone.
    beepsWhileAt({60, 30});
    EXPECT_LT(arrow().x, 0);
    beepsWhileAt({-75, 50});
    beepsWhileAt({0, 84});
    EXPECT_FALSE(IsActive("Radar/Pointer"));
    EXPECT_FALSE(IsActive("RadarDish"));
}

TEST_F(GadgetTest, TheScannerCountsWhatIsActiveInTheLoadedLevel) {
    ReachChoice();
    using enum LevelElementType;
    for (const auto type :
         {CollapsingSnow, Rock, Stalactite, LavaPatch, Waterfall, Goat, Mountaincat, Dynamite, HardIce})
        EXPECT_EQ(Gadgets::GetLevelElemnetCount(type), 1) << EnumName(type);
    EXPECT_TRUE(Gadgets::CheckLimitGadget(HazardRepulsorUnit));

    // The same questions in a level without hazards: the counts must come from the level now
    // loaded, and with no goat the repulsor is no longer allowed.
    EnterLevel("BareLevel");
    EXPECT_EQ(Gadgets::GetLevelElemnetCount(Goat), 0);
    EXPECT_FALSE(Gadgets::CheckLimitGadget(HazardRepulsorUnit));
}

TEST_F(GadgetTest, AShortInventoryKeepsItsStockAndGainsWhatItLacks) {
    InEarlierLaunch([this] {
        EnterMap();
        Gadgets::AddGadgetCount(ThrusterPack, 4);
        // Saves an inventory that is one record short. The next launch must add the lacking one at
        // zero and leave the four thrusters alone.
        Gadgets::UserGadgetData()->gadgets.pop_back();
        P_GameManager::instance->SaveAllDataRequest();
        Game().RunSeconds(1);
    });
    EnterMap();
    EXPECT_EQ(Owned(ThrusterPack).Count(), 4);
    EXPECT_EQ(Owned(Coolant).Count(), 0);
}

TEST_F(GadgetTest, ADeathIsAnsweredWithTheGadgetForItUnlessOneWasJustOffered) {
    // Set before the map is entered, so that the switch is already on when the game reads its
    // parameters.
    Game().Publisher().Config().onlineParameters["ad_gadget_push_switch"] = "1";
    EnterMap();
    using enum CauseOfDeath;
    for (const auto& [cause, offer] : {std::pair{DeathZone, ThrusterPack},
                                       {ExceededMaxTemperature, InflatingZorbBall},
                                       {Exploded, HazardRepulsorUnit},
                                       {SelfExploded, Unknown},
                                       {TimeOut, Unknown}}) {
        const GadgetConfigItem* row = Gadgets::GetDeathPush(cause);
        // No row means no offer, and Unknown stands for that in the table, as for a climber who
        // blew himself up or ran out of time.
        EXPECT_EQ(row ? row->gadgetType : Unknown, offer) << EnumName(cause);
    }
    // While this timer runs, even a cause that was answered a moment ago gets no offer.
    P_TimerManager::StartTimer(TimerType::GadgetPush);
    EXPECT_FALSE(Gadgets::GetDeathPush(DeathZone));
}

TEST_F(GadgetTest, TheSlotListOffersWhatTheOtherSlotDoesNotHold) {
    EnterLevel("BareLevel");
    EXPECT_EQ(Gadgets::GetGadgetBySlotId(0)->Type(), Radar);
    EXPECT_FALSE(Gadgets::ActiveEquipedGadgetOnSlot(0, true)) << "there is none in stock";

    const auto list = Instantiate(LoadTemplate<UIGadgetEquipListView>("UI/Gadgets/UIGadgetEquipListView"),
                                  UIRoot::CurrentSceneMenu()->GetNode());
    list->Init();
    list->onSelected = [](GadgetType type) { Gadgets::OnUserEquipGadgetToSlot(type, 0); };
    list->Open(0);
    Press("Gadget_Coolant");
    Press("Gadget_HazardRepulsorUnit");
    EXPECT_FALSE(IsActive("Gadget_ThrusterPack"));
    // The second press must not change the slot: it still holds the coolant that was pressed
    // first, and the radar it held before is no longer selected.
    EXPECT_EQ(Gadgets::GetGadgetBySlotId(0)->Type(), Coolant);
    EXPECT_FALSE(Owned(Radar).IsSelected());

    Press("UIGadgetEquipListView/Close");
    list->Open(1);
    EXPECT_FALSE(IsActive("Gadget_Coolant"));
    // Six gadgets less the coolant, which slot 0 holds, leave five; inactive items are counted
    // too, so none may linger from the first opening.
    EXPECT_THAT(list->GetNode().GetComponentsInChildren<UIGadgetListViewItem>(Search::IncludeInactive), SizeIs(5));
}

TEST_F(GadgetTest, AnAdvertEarnsOneGadgetAndTheCountStartsAgainOnAnotherDay) {
    ReachChoice();
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    Restart();
    Look("offer");
    // The radar is already packed from the stock, so choosing it as the gift is refused with a
    // message and uses nothing up; the coolant is then given instead.
    Game().Click(Tile(Radar));
    Game().Click("WatchAdvert");
    RunUntil([] { return IsActive("PickOne"); });
    Game().ClickWhenReady(Tile(Radar));
    Game().RunSeconds(0.5f);
    EXPECT_THAT(WordsOn("UIMessageBox"), HasSubstr("already"));
    Game().Click("Dialog/Close");
    Press(Tile(Coolant));
    EXPECT_TRUE(Owned(Coolant).Equiped());
    EXPECT_EQ(Owned(Coolant).ExtraCount(), 1);
    EXPECT_EQ(Owned(Radar).ExtraCount(), 0);
    EXPECT_EQ(Gadgets::Instance->GadgetByAdCount(), 1);
    Look("gift");

    Restart();
    EXPECT_TRUE(IsActive("CoolDown"));
    Look("cool-down");
    EXPECT_EQ(Gadgets::Instance->GadgetByAdCount(), 1);
    // With another day stored as that of the last free gadget, the restart sets the count back to
    // zero, where the one before had left it at one.
    Global::GameData()->m_LastGadgetFreeTimeData = "12/15/2026";
    Restart();
    EXPECT_EQ(Gadgets::Instance->GadgetByAdCount(), 0);
}

TEST_F(GadgetTest, AFreeGadgetIsOfferedOnlyWhileOneCanBeGivenAndOneThatCannotIsTold) {
    ReachChoice();
    Game().Publisher().Config().adverts = AdvertMode::Watch;
    // Only the thruster is of use here: there is nothing left for the radar to find, and no hazard.
    P_GameManager::GetLevelData(kLevelId)->WriteCollectedList("1_1_1");
    Row().elements = {};
    Restart();
    ASSERT_THAT(Choosable(), ElementsAre(ThrusterPack));
    EXPECT_TRUE(Controls::CanPress("WatchAdvert"));

    // Packed after the offer was made.
    Game().Click(Tile(ThrusterPack));
    ASSERT_TRUE(Owned(ThrusterPack).Equiped());
    Game().Click("WatchAdvert");
    RunUntil([] { return Controls::CanPress("UIMessageBox/Dialog/Close"); });
    EXPECT_THAT(WordsOn("UIMessageBox"), HasSubstr(Global::Translate("FreeGadget_NoneToGive")));
    Look("none-to-give");
    Game().Click("Dialog/Close");
    EXPECT_FALSE(IsActive("PickOne"));
    EXPECT_TRUE(IsActive("CoolDown"));
    EXPECT_EQ(Gadgets::Instance->GadgetByAdCount(), 0);

    // Given for this climb, it is packed from the start, and the advert is not offered.
    P_TimerManager::ResetTimer(TimerType::GadgetByAD);
    Gadgets::SetPushedGadget(ThrusterPack);
    Restart();
    ASSERT_TRUE(Owned(ThrusterPack).Equiped());
    EXPECT_FALSE(Controls::CanPress("WatchAdvert"));
    EXPECT_FALSE(IsActive("CoolDown"));
}

}  // namespace
}  // namespace torvane
