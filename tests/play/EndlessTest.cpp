/*
 * Plays endless climbs in the running game and checks how the mountain is stacked, what it spawns,
 * how height is measured and saved, and how the HUD behaves over it. A test enters a level through
 * the fixture, often changing the level's sets or its saved best before the first sub-levels are
 * drawn. It then sends a bot up the mountain, or raises the game's events and moves nodes by hand.
 * Events are gathered into local lists by handlers, so that order and repeats can be compared. The
 * manager and the climber belong to the level, so they are asked for only once it has been
 * entered.
 */
#include "engine/base/Json.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"
#include "game/climber/PlayerController.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/P_GameManager.h"
#include "game/core/level/IntroSequence.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/save/LevelData.h"
#include "game/core/util/Util.h"
#include "game/endless/EndlessEndMarker.h"
#include "game/endless/EndlessLevelSettings.h"
#include "game/endless/EndlessModeManager.h"
#include "game/endless/EndlessSpawnerManager.h"
#include "game/endless/Spawner.h"
#include "game/ui/level/UISeeThrough.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/pickups/PickupEndless.h"
#include "game/world/zones/InstaDeathZone.h"
#include "play/EndlessFixture.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"
#include "playtest/sight/Sight.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kLevel = kEndlessLevel;

// Adds the reading of logged errors to the fixture; the suites with parameters build on it as
// well.
class EndlessTest : public EndlessFixture {
protected:
    /// The errors logged since last asked.
    std::vector<std::string> Errors() {
        // Taking the log empties it, so lines of other levels are dropped here too, and a second
        // call gives only what was logged since the first. A caller with several checks to make
        // must keep the list.
        std::vector<std::string> lines;
        for (const LogLine& line : Game().TakeLog()) {
            if (line.level == LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }
};

// One case is a sub-level's name and whether it is mirrored: 24 names both ways make 48 climbs.
class SlowEndlessSubLevelTest : public EndlessTest, public testing::WithParamInterface<SubLevelCase> {};

TEST_P(SlowEndlessSubLevelTest, TheBotClimbsItToItsTop) {
    const auto [sceneName, mirrored] = GetParam();
    EnterSubLevel(sceneName, mirrored);
    Do(fmt::format("overview {}",
                   ShotFile(fmt::format("endless-{}{}", sceneName, mirrored ? "-mirrored" : "")).string()));

    // Measured from where the climber stands now to the end marker, and 8 beyond: with the marker
    // at 90 and the climber at 2, the bot is asked for 96. The extra height carries the climber
    // past the marker, which the check of the scene index needs.
    const float height = HeightPastFirstSubLevel();
    const ClimbBot::Result climb = ClimbBot(Game()).ClimbToHeight(height);
    ASSERT_TRUE(climb.finished) << climb.cause << " at " << climb.height << " of " << height;
    // The index starts at 0 and goes up by one for a marker passed, so 1 means that this
    // sub-level's marker was counted and the next one's was not.
    EXPECT_EQ(Manager().SceneIndex(), 1) << "its end marker saw the climber pass";
}

INSTANTIATE_TEST_SUITE_P(EverySubLevel, SlowEndlessSubLevelTest, EverySubLevelBothWays(), SubLevelCaseName);

class EndlessAnimalTest : public EndlessTest, public testing::WithParamInterface<const char*> {};

// The goats and cats that the mountain places in a sub-level as a climb comes to it stand where they were placed,
// alive, for as long as nothing comes near them.
TEST_P(EndlessAnimalTest, AnAnimalLeftAloneStaysAliveWhereItWasPlaced) {
    const std::string sceneName = GetParam();
    // Nothing is turned after entry, unlike in EnterSubLevel, so the sub-level stands as the
    // mountain drew it and the animals have not been moved since they were placed.
    EnterEndless(kLevel, [&](EndlessLevelSettings& settings) { OnlyThatThenAnother(settings, sceneName); });
    std::vector<std::pair<Ref<Animal>, Vec2>> placed;
    // Only what the mountain itself chose to spawn is judged. A spawner that holds nothing, or
    // something other than an animal, gives a null reference and is passed over, as are those of
    // the sub-level above. The place kept is the spawner's, so a fall that began before this loop
    // still counts against the animal.
    for (const Ref<Spawner>& spawner : Scenes::FindComponents<Spawner>()) {
        const Ref<Animal> animal = spawner->SpawnedObject().As<Animal>();
        if (animal && spawner->TargetScene() == sceneName) placed.emplace_back(animal, spawner->GetNode().Position2D());
    }
    Game().RunSeconds(6);
    for (const auto& [animal, at] : placed) {
        const Vec2 now = animal->GetNode().Position2D();
        EXPECT_THAT(animal->Behaviour(), Not(testing::AnyOf(BehaviourState::Dead, BehaviourState::Deactivated)))
            << animal->GetNode().Name() << " placed at (" << at.x << ", " << at.y << ")";
        // An animal may move about a little. Placed at (4, 10) and now at (5, 12), it is about 2.2
        // away and passes; straight down at (4, 7) it is 3 away and fails.
        EXPECT_LT(Length(now - at), 3) << animal->GetNode().Name() << " went from (" << at.x << ", " << at.y << ") to ("
                                       << now.x << ", " << now.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySubLevel, EndlessAnimalTest, testing::ValuesIn(kSubLevels),
                         [](const auto& info) { return std::string(info.param); });

// The parameter is the level's id, which picks the save record, names the shots and decides which
// hazards are expected.
class SlowEndlessZoneTest : public EndlessTest, public testing::WithParamInterface<const char*> {};

TEST_P(SlowEndlessZoneTest, TheBotPassesAThousandMetresWithSpawnsTheBestLineAndTheRecordNotice) {
    std::vector<int> beaten;
    // Subscribed before the level is entered, so that no notice of the climb is missed.
    EndlessModeManager::OnBeatPreviousHeight.Subscribe(&Game(), [&](int best) { beaten.push_back(best); });
    // The most of each that were out at once.
    size_t pickups = 0, goats = 0, cats = 0;
    // Counted at the end of each round of spawning, keeping the highest count, because what was
    // out low on the mountain need not be there at the top. Rounds with 2, 0 and 1 goats leave the
    // count at 2.
    EndlessSpawnerManager::OnFinishedSpawningRegisteredSpawners.Subscribe(&Game(), [&] {
        pickups = std::max(pickups, Scenes::FindComponents<PickupEndless>().size());
        goats = std::max(goats, Scenes::FindComponents<Goat>().size());
        cats = std::max(cats, Scenes::FindComponents<MountainCat>().size());
    });

    EnterMap();
    // The old best has to be in the record before the climb begins, since both the best line and
    // the notice are taken from it.
    P_GameManager::GetLevelData(GetParam())->m_BestClimbMeters = 120;
    EnterEndless(GetParam());
    // The sub-levels placed at the start, to see that they join without a seam.
    Do(fmt::format("overview {}", ShotFile(fmt::format("endless-{}-start", GetParam())).string()));
    const ClimbBot::Result climb = ClimbBot(Game()).ClimbToHeight(1000);
    ASSERT_TRUE(climb.finished) << climb.cause << " at " << climb.height << " m";
    Game().Shot(ShotFile(fmt::format("endless-{}-1000m", GetParam())));

    // Six sub-levels passed in about 1000 metres means that they average no more than some 167
    // metres each.
    EXPECT_GE(Manager().SceneIndex(), 6);
    EXPECT_GT(pickups, 0u);
    EXPECT_GT(goats, 0u);
    // Only the hazards that the player has met come out: the first endless climb has met no cats.
    if (GetParam() == std::string("100209")) EXPECT_EQ(cats, 0u);
    // Made a string so that the text is compared; two plain character pointers would be compared
    // by address.
    if (GetParam() == std::string("100509")) EXPECT_GT(cats, 0u);
    // The notice carries the best that was beaten, not the new height, and comes once although the
    // climb goes on to 1000.
    EXPECT_THAT(beaten, testing::ElementsAre(120));
    // The height climbed is taken off the climber's position to find where measuring began. With
    // the body at 1004 and 1000 climbed, the start is 4 and the line belongs at 124. This holds
    // only above the start, as the height does not go below 0.
    const float startY = Climber().m_RigidBody->Position().y - Manager().m_CurrentHeight;
    EXPECT_NEAR(Manager().m_BestLine->Position().y, startY + 120, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryZone, SlowEndlessZoneTest, testing::Values("100209", "100309", "100409", "100509"));

TEST_F(EndlessTest, TheStarOfTheHaulSitsWithinItsPill) {
    EnterEndless(kLevel);
    Do("climb 10");
    // Raised by hand with an empty argument, so that the haul shows without a pickup having to be
    // reached.
    GlobalEvents::OnPickupCollected.Raise({});  // the haul shows for a while after each pickup
    Game().RunSeconds(1.5f);
    const RectTransform& pill = RectTransform::Of(*Scenes::FindNode("HUD/Pickups/Haul"));
    const RectTransform& star = RectTransform::Of(*Scenes::FindNode("HUD/Pickups/Haul/Star"));
    // Two opposite corners are enough, as long as the star is not turned against the pill: a shape
    // without hollows that holds both corners of an upright box along one diagonal is tested here
    // at its extremes.
    for (const Vec2 corner : {star.LocalRect().min, star.LocalRect().max}) {
        const Vec2 onScreen = star.LocalToScreen(corner);
        EXPECT_TRUE(pill.ContainsScreenPoint(onScreen)) << onScreen.x << ", " << onScreen.y;
    }
    Game().Shot(ShotFile("endless-haul"));
}

// The height counter and the SOS button lie over the mountain below the climber: each fades while a pickup lies
// under it, and comes back once it has gone. A tap on the counter then goes through to the pickup, but the SOS button,
// the way out of a climb that has stuck, takes its taps all the while, as the pause button does.
TEST_F(EndlessTest, TheCountersAndTheSosButtonGiveWayToAPickupUnderThemAndTheSosButtonStillTakesItsTaps) {
    constexpr float kHelpSeconds = 20;  // for the helicopter to come and lift the climber out
    EnterEndless(kLevel);
    Do("climb 10");
    GlobalEvents::OnEndlessNeedHelp.Raise(true);
    Game().RunSeconds(1);
    const std::vector<Ref<Pickup>> pickups = Scenes::FindComponents<Pickup>();
    // A pickup that has already been taken would not be given way to, so the first one still
    // waiting is used.
    const auto waiting = std::ranges::find(pickups, PickupState::NotCollected, &Pickup::m_PickupState);
    ASSERT_NE(waiting, pickups.end());
    const Ref<Pickup> pickup = *waiting;
    const Camera& camera = *Camera::Main();
    // Turning a point on the screen into one in the world needs a distance from the camera. Using
    // the pickup's own distance keeps it in its plane, so it moves only across the view.
    const float depth = pickup->GetNode().Position().z - camera.GetNode().Position().z;
    // Puts the pickup behind the centre of a HUD part and gives the fade half a second. The pickup
    // must still be uncollected, or the part would have no reason to fade. An ASSERT in here
    // leaves the lambda and not the test.
    const auto putUnder = [&](Node& part) {
        const Vec3 under = camera.ScreenToWorld(WithZ(RectTransform::Of(part).ScreenRect().Center(), depth));
        pickup->GetNode().SetPosition(under);
        Game().RunSeconds(0.5f);
        ASSERT_EQ(pickup->m_PickupState, PickupState::NotCollected);
        EXPECT_LT(Sight::ShownAlpha(part), 1);
    };
    // Worked out once, before the pickup is first moved, so it is a fixed place: a pickup that
    // stood at height 12 goes to -18, wherever it has been since.
    const Vec3 away = pickup->GetNode().Position() - Vec3(0, 30, 0);  // below the screen

    Node& height = *Scenes::FindNode("HUD/Height");
    putUnder(height);
    EXPECT_LE(Sight::ShownAlpha(height), 0.35f) << "faded so far that the pickup shows through";
    // Looks at the same point that the pickup was put under, where the counter would otherwise be
    // in the way of the tap.
    EXPECT_FALSE(Pointers::IsOverControl(RectTransform::Of(height).ScreenRect().Center()))
        << "a tap goes to the pickup";
    Game().Shot(ShotFile("endless-give-way-Height"));
    pickup->GetNode().SetPosition(away);
    Game().RunSeconds(0.5f);
    EXPECT_EQ(Sight::ShownAlpha(height), 1);

    Node& sos = *Scenes::FindNode("HUD/SOS/CallForHelp");
    putUnder(sos);
    Game().Shot(ShotFile("endless-give-way-CallForHelp"));
    // The button is still faded as it is tapped, with the pickup right behind it. That the button
    // goes away shows that it took the tap; that the pickup is uncollected at the end shows that
    // the tap did not reach it.
    Game().Tap(RectTransform::Of(sos).ScreenRect().Center());
    EXPECT_FALSE(Sight::IsShown(sos)) << "the tap on the faded button went through it";
    EXPECT_TRUE(
        Game().RunUntil([] { return LevelManager::instance->GetCauseOfDeath() == CauseOfDeath::SOS; }, kHelpSeconds));
    EXPECT_EQ(pickup->m_PickupState, PickupState::NotCollected);
}

// What a part of the HUD gives way to follows the scenes as they change: a bare model under the height counter is
// passed over until it is put below a pickup, and is then given way to until the pickup is taken.
TEST_F(EndlessTest, TheHeightCounterGivesWayToAModelOnceItIsPartOfAPickupAndOnlyUntilThatIsTaken) {
    EnterEndless(kLevel);
    Do("climb 10");
    Game().RunSeconds(1);
    const std::vector<Ref<Pickup>> pickups = Scenes::FindComponents<Pickup>();
    const auto waiting = std::ranges::find(pickups, PickupState::NotCollected, &Pickup::m_PickupState);
    ASSERT_NE(waiting, pickups.end());
    Node& pickup = (*waiting)->GetNode();
    // Only the mesh is borrowed, to give the bare model a shape that can be seen.
    const Ref<MeshRenderer> shape = pickup.GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(shape);
    const Camera& camera = *Camera::Main();
    const float depth = pickup.Position().z - camera.GetNode().Position().z;
    // The pickup's own shape must be out from under the counter, or the counter would fade for
    // that and not for the model.
    pickup.SetPosition(pickup.Position() - Vec3(0, 30, 0));  // below the screen
    Node& height = *Scenes::FindNode("HUD/Height");
    const Ref<Node> model = Node::Create("Model");
    model->SetPosition(camera.ScreenToWorld(WithZ(RectTransform::Of(height).ScreenRect().Center(), depth)));
    model->AddComponent<MeshRenderer>()->SetMesh(shape->GetMesh());
    Game().RunSeconds(0.5f);
    EXPECT_EQ(Sight::ShownAlpha(height), 1) << "a model of nothing that the level placed";

    // The model has to keep its place in the world as it gets its parent, since the pickup is far
    // below the screen and only the model lies under the counter.
    model->SetParent(pickup);
    Game().RunSeconds(0.5f);
    EXPECT_LE(Sight::ShownAlpha(height), 0.35f) << "the same model, now the pickup's";
    (*waiting)->m_PickupState = PickupState::Collected;
    // Only the state was changed: the model is still there under the counter, so the counter can
    // come back for no other reason.
    Game().RunSeconds(0.5f);
    EXPECT_EQ(Sight::ShownAlpha(height), 1) << "the model of a pickup that has been taken";
}

// What a part of the HUD lies over follows a change to what a model stands for at once, before anything else in view
// has changed.
TEST_F(EndlessTest, TheHeightCounterLiesOverAModelFromTheMomentItIsMadeAHazardAndUntilItIsNoLongerOne) {
    EnterEndless(kLevel);
    Do("climb 10");
    Game().RunSeconds(1);
    const Ref<MeshRenderer> shape = Scenes::FindComponent<Pickup>()->GetNode().GetComponentInChildren<MeshRenderer>();
    ASSERT_TRUE(shape);
    const Camera& camera = *Camera::Main();
    Node& height = *Scenes::FindNode("HUD/Height");
    const Ref<Node> model = Node::Create("Model");
    const float depth = Climber().GetNode().Position().z - camera.GetNode().Position().z;
    model->SetPosition(camera.ScreenToWorld(WithZ(RectTransform::Of(height).ScreenRect().Center(), depth)));
    model->AddComponent<MeshRenderer>()->SetMesh(shape->GetMesh());
    Game().RunSeconds(0.5f);
    const UISeeThrough& counter = *height.GetComponent<UISeeThrough>();
    // Without this starting point the change below would prove nothing, so the test stops here if
    // it fails.
    ASSERT_FALSE(counter.LiesOverSomething()) << "a model of nothing that the level placed";

    const Ref<InstaDeathZone> hazard = model->AddComponent<InstaDeathZone>();
    // No frame is run between adding the component and asking, so an answer kept from the frame
    // before would fail here.
    EXPECT_TRUE(counter.LiesOverSomething()) << "the same model, just made a hazard";
    Destroy(hazard);
    // A destroyed component is given one frame to go, while an added one counts at once.
    Game().RunFrames(1);
    EXPECT_FALSE(counter.LiesOverSomething()) << "the same model, a hazard no longer";
}

TEST_F(EndlessTest, TheBestHeightSurvivesARelaunch) {
    constexpr int kClimbed = 150;
    // Looks the record up at each call, so that the last check reads what the new launch loaded
    // and not an object of the earlier one.
    const auto best = [] { return P_GameManager::GetLevelData(kLevel)->m_BestClimbMeters; };
    InEarlierLaunch([&] {
        EnterEndless(kLevel);
        ASSERT_TRUE(ClimbBot(Game()).ClimbToHeight(kClimbed).finished);
        Climber().Kill(CauseOfDeath::DeathZone);
        // An endless climb ends with its chest, opened and put away, and then the end screen.
        Game().ClickWhenReady("OpenGroup/Open");
        Game().ClickWhenReady("NextGroup/NextButton");
        Game().ClickWhenReady("Skip");
        // The earlier launch must not end until the new best is in the record. The bot may climb a
        // little past 150, hence at least and not equal.
        RunUntil([&] { return best() >= kClimbed; });
    });
    EnterMap();
    EXPECT_GE(best(), kClimbed);
}

TEST_F(EndlessTest, AMissingOrEmptySubLevelOrSetIsLoggedAndTheClimbGoesOn) {
    EnterEndless(kLevel, [](EndlessLevelSettings& settings) {
        // Two names that cannot carry a climb stand beside three that can, and the second set is
        // left with no names at all, so that dealing from it finds nothing.
        const std::span<EndlessLevelSet> sets = settings.GetEndlessLevelDifficultySets();
        sets[0].m_LevelNames = {"EL_Nowhere", "EL_Empty", "EL_Meadow", "EL_Spring", "EL_Saddle"};
        sets[1].m_LevelNames.clear();
    });
    // The level wakes in the frame that loads it, so the names were checked before they were changed here: the missing
    // one fails only when it is loaded.
    const std::vector<std::string> errors = Errors();
    // Each check asks for one line that holds the text, in no set order, and lets other errors
    // stand beside it.
    EXPECT_THAT(errors, Contains(HasSubstr("Scene load failed. Does scene exist? SceneName: EL_Nowhere")));
    EXPECT_THAT(errors, Contains(HasSubstr("Couldn't find a new anchor")));
    EXPECT_THAT(errors, Contains(HasSubstr("has no free sub-level")));

    const std::span<const EndlessSceneNode> inUse = Manager().SubLevelsInUse();
    ASSERT_GE(inUse.size(), 3u);
    for (size_t i = 0; i < inUse.size(); ++i) {
        EXPECT_NE(inUse[i].sceneName, "EL_Empty");
        // Each sub-level must start well above the one before it, so none may be stacked on the
        // spot where a load failed. Anchors at 0 and 45 pass; 0 and 20 do not, as the gap must be
        // more than 20.
        if (i > 0) EXPECT_GT(inUse[i].anchor.y, inUse[i - 1].anchor.y + 20) << inUse[i].sceneName;
    }

    const float height = TopOf(inUse.front()).y - Climber().GetNode().Position().y + 3;
    const ClimbBot::Result climb = ClimbBot(Game()).ClimbToHeight(height);
    ASSERT_TRUE(climb.finished) << climb.cause;
    EXPECT_GE(Manager().SceneIndex(), 1);
}

TEST_F(EndlessTest, TheClimbIsMeasuredFromItsFirstShotAndABestIsPassedOnlyByAWholeMetre) {
    // The one template in the list, so that a pickup drawn at random can be compared with a known
    // node.
    const Ref<Node> pickupTemplate = Node::Create("OnlyPickup");
    EnterEndless(kLevel, [&](EndlessLevelSettings& settings) {
        // Set while the level is being arranged, after its objects exist but before the first
        // shot, from which the climb is measured.
        Global::GameData()->GetLevelData(kLevel)->m_BestClimbMeters = 51;
        settings.GetEndlessBaseConfig().m_Template_PickupItemsValueLow = {pickupTemplate};
    });
    LevelData& record = *Global::GameData()->GetLevelData(kLevel);
    ASSERT_NE(record.m_Status, LevelStatus::Completed);
    std::vector<int> passed;
    std::vector<int> stored;
    EndlessModeManager::OnBeatPreviousHeight.Subscribe(&Game(), [&](int best) { passed.push_back(best); });
    EndlessModeManager::OnFinishedLevelBeatingPreviousBestHeight.Subscribe(&Game(),
                                                                           [&](int best) { stored.push_back(best); });

    Do("climb 10");
    EXPECT_EQ(record.m_Status, LevelStatus::Completed) << "an endless climb counts as done once begun";
    EXPECT_EQ(Global::GameData()->m_NumTimesAttemptedEndlessMountain, 1);
    RigidBody2D& body = *Climber().m_RigidBody;
    // With physics off, the body stays exactly where the test puts it and does not fall between
    // frames.
    body.SetSimulated(false);
    const Vec2 start = body.Position() - Vec2(0, Manager().m_CurrentHeight);
    EXPECT_NEAR(Manager().m_BestLine->Position().y, start.y + 51, 0.01f);

    // Stands the climber at a height above the start and runs the game on, because the manager
    // measures the height as it updates.
    const auto standAt = [&](float height) {
        body.SetPosition(start + Vec2(0, height));
        Game().RunFrames();
    };
    // Heights count in whole metres and must be greater than the best: 51.5 counts as 51, which
    // only equals it, while 52.5 counts as 52 and passes.
    standAt(51.5f);
    EXPECT_THAT(passed, testing::IsEmpty()) << "51 whole metres do not pass a best of 51";
    standAt(52.5f);
    EXPECT_THAT(passed, ElementsAre(51));
    standAt(-20);
    EXPECT_EQ(Manager().m_CurrentHeight, 0) << "never below the start";
    // The highest point of the attempt outlasts the drop: 52 from the stand at 52.5, although the
    // current height is now 0.
    EXPECT_EQ(Manager().m_MaxHeightReachedThisAttempt, 52);
    EXPECT_FALSE(Manager().ShouldWeAwardBonusForReachingMinHeight());
    standAt(101.5f);
    EXPECT_TRUE(Manager().ShouldWeAwardBonusForReachingMinHeight());
    EXPECT_THAT(passed, ElementsAre(51)) << "told once a level load";

    // The second call finds 101 already stored, and 101 does not beat 101, so the event is raised
    // once.
    Manager().StoreNewMaxHeightIfBeatBest();
    Manager().StoreNewMaxHeightIfBeatBest();
    EXPECT_EQ(record.m_BestClimbMeters, 101);
    EXPECT_THAT(stored, ElementsAre(101));

    // What scene objects and the mountain's outlines ask of it.
    const Ref<Node> object = Node::Create("Object");
    // The limit is 15 below the climber and is itself still kept: 15 stays, 15.01 goes.
    object->SetPosition(WithZ(body.Position() - Vec2(0, 15), 0));
    EXPECT_FALSE(Manager().ShouldThisObjectBeTidiedUp(*object));
    object->SetPosition(WithZ(body.Position() - Vec2(0, 15.01f), 0));
    EXPECT_TRUE(Manager().ShouldThisObjectBeTidiedUp(*object));
    EXPECT_EQ(Manager().GetCurrentSubSceneName(), Util::GetCurrentSceneNameKey()) << "still on the start piece";
    EXPECT_FALSE(Manager().GenerateSecondaryMeshColourForBackwall());
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(Manager().GetTemplateForItemPickup(CollectItemType::Low), pickupTemplate);
    EXPECT_FALSE(Manager().GetTemplateForItemPickup(CollectItemType::Clue));
}

TEST_F(EndlessTest, TheSingleSceneTestModeFillsWhatIsLoadedUnderOneName) {
    EnterEndless(kLevel);
    // One list for all three events, so that their order among each other is checked too.
    std::vector<std::string> raised;
    EndlessModeManager::OnSubSceneLoaded.Subscribe(
        &Game(), [&](const std::string& name) { raised.push_back("loaded " + name); });
    EndlessModeManager::OnSubSceneSpwan.Subscribe(
        &Game(), [&](const std::string& name, const EndlessBaseConfig* config, const EndlessStage* stage) {
            // Compared by address: the handler must be given the manager's own config and the
            // level's own last stage, not copies.
            EXPECT_EQ(config, &Manager().GetCurrentEndlessBaseConfig());
            EXPECT_EQ(stage, &Scenes::FindComponent<EndlessLevelSettings>()->GetEndlessLevelStages().back());
            raised.push_back("spawn " + name);
        });
    EndlessModeManager::OnInitialSubscenesFinishedLoading.Subscribe(&Game(), [&] { raised.push_back("ready"); });

    Manager().m_EditorSingleSceneTestMode = true;
    Manager().StartSequence(Manager().CR_EditorSingleSceneTestModeInitialise());
    Game().RunSeconds(1);
    EXPECT_THAT(raised, ElementsAre("loaded SingleSceneTest", "spawn SingleSceneTest", "ready"));
    EXPECT_THAT(Game().TakeLog(), Contains(testing::Field(&LogLine::text, HasSubstr("Entering test mode"))));
}

TEST_F(EndlessTest, AnEndMarkerSettlesForAMomentAndARecoveryAboveItStillFinishesItsSubLevel) {
    EnterEndless(kLevel);
    // A copy, since the events raised below may change the list of sub-levels in use.
    const EndlessSceneNode first = Manager().SubLevelsInUse().front();
    EndlessEndMarker& marker = *Holder(first).GetComponentInChildren<EndlessEndMarker>(Search::IncludeInactive);
    ASSERT_EQ(marker.m_SceneIndex, first.index);
    std::vector<int> ended;
    GlobalEvents::OnEndlessSubLevelEnd.Subscribe(&Game(), [&](int index) { ended.push_back(index); });

    // A reset starts a short time in which touches are ignored. A touch in the same frame tells
    // nothing; after 0.15 seconds it counts.
    marker.Reset();
    marker.PerformTriggeredAction();
    EXPECT_THAT(ended, testing::IsEmpty()) << "touched as it is put in place";
    Game().RunSeconds(0.15f);
    marker.PerformTriggeredAction();
    marker.PerformTriggeredAction();
    EXPECT_THAT(ended, ElementsAre(first.index, first.index)) << "every touch tells, the streaming sorts them out";

    ended.clear();
    // Reset again so that the recovery meets a marker that has not been touched since. The event
    // carries where the climber was dropped, and the marker compares that with its own height: 1
    // below tells nothing, 1 above ends the sub-level without a touch.
    marker.Reset();
    Game().RunSeconds(0.15f);
    const Vec2 top = marker.GetNode().Position2D();
    IntroSequence::OnPlayerResurrectionFinished.Raise(top - Vec2(0, 1));
    EXPECT_THAT(ended, testing::IsEmpty()) << "dropped back below it";
    IntroSequence::OnPlayerResurrectionFinished.Raise(top + Vec2(0, 1));
    EXPECT_THAT(ended, ElementsAre(first.index)) << "dropped back above it, never having reached it";
}

TEST_F(EndlessTest, MarkersPassedTogetherMoveTheWindowOnceEachAndARecoveryNeverGoesBelowTheStart) {
    EnterEndless(kLevel);
    // Makes the start look like a recovery while the index is already 0, the lowest it may be. The
    // flag is cleared afterwards so that it cannot affect the markers below.
    LevelManager::instance->m_RecoveryUsedLastTimePlayerReset = true;
    GlobalEvents::OnPlayerStartingLevel.Raise();
    EXPECT_EQ(Manager().SceneIndex(), 0);
    LevelManager::instance->m_RecoveryUsedLastTimePlayerReset = false;

    // All four are raised without a frame between them, so the later ones arrive before the
    // loading for the first can have finished. The wait then gives the streaming time to catch up.
    for (int index = 1; index <= 4; ++index) GlobalEvents::OnEndlessSubLevelEnd.Raise(index);
    Game().RunSeconds(8);
    EXPECT_EQ(Manager().SceneIndex(), 4);

    // Sets drop duplicates, so a set as large as the list proves that no index and no scene name
    // is in use twice. A repeated name would also make the holder, which is looked up by name,
    // ambiguous.
    std::set<int> indices;
    std::set<std::string> names;
    for (const EndlessSceneNode& subLevel : Manager().SubLevelsInUse()) {
        indices.insert(subLevel.index);
        names.insert(subLevel.sceneName);
        // With the climber at index 4 only indices above 2 may remain, so the sub-level just
        // below, 3, is kept. The highest must be at least 6.
        EXPECT_GT(subLevel.index, Manager().SceneIndex() - 2) << subLevel.sceneName << " stayed behind";
        EXPECT_TRUE(Holder(subLevel).IsActive()) << subLevel.sceneName;
    }
    EXPECT_EQ(indices.size(), Manager().SubLevelsInUse().size());
    EXPECT_EQ(names.size(), Manager().SubLevelsInUse().size());
    EXPECT_GE(*indices.rbegin(), Manager().SceneIndex() + 2) << "two ahead of the climber";
}

}  // namespace
}  // namespace torvane
