// The level's camera, and what the device is trusted to draw.
#include "engine/physics/BoxCollider3D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Device.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/PlayerController.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/presentation/OptimizeManager.h"
#include "game/presentation/camera/CameraClipObject.h"
#include "game/presentation/camera/CameraDragger.h"
#include "game/presentation/camera/CameraManager.h"
#include "game/presentation/camera/CameraShaker.h"
#include "play/PlayTest.h"
#include "playtest/Route.h"
#include "playtest/bot/ClimbBot.h"

namespace torvane {
namespace {

/// A change of the climber's velocity in one frame, in units a second, that only a blow gives.
constexpr float kKnock = 5;
// Seconds after a knock in which the camera's jolts are not counted. Because lastKnock starts at
// -1, a climb without any knock is measured from its first frames on.
constexpr float kAfterAKnock = 0.3f;

class CameraTest : public PlayTest {
protected:
    static Camera& View() { return *CameraManager::Instance->MainCamera(); }
    // Usable only while a level is loaded: LevelManager::instance is null on the map, and the
    // player is looked up anew at each call.
    static PlayerController& Climber() { return *LevelManager::instance->m_Player; }

    /// The mean difference between a pixel's strongest and weakest channel.
    static float Colourfulness() {
        const Pixels screen = RenderSystem::Current()->CaptureScreen();
        double sum = 0;
        // A pixel of (200, 120, 40) adds 160 and any grey adds 0, so the mean falls towards 0 as
        // the picture loses its colour, however bright it is.
        for (const Color32& c : screen.colors) sum += std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        return static_cast<float>(sum / screen.colors.size());
    }

    // One tap, then twelve seconds without input. The tests that use this compare the camera or
    // the picture with how it stood at rest, so leftover movement would be taken for the effect
    // under test.
    void HangStill() {
        EnterLevel("RescueYard");
        Game().TapWorld({8, 12});
        Game().RunSeconds(12);
    }

    /// How far the camera strays from where it stood.
    float Sway(float seconds) {
        // The rest position is taken at the call, so a call made during a shake measures from
        // wherever the shake has put the camera.
        const Vec3 rest = View().GetNode().Position();
        float farthest = 0;
        for (float time = 0; time < seconds; time += Playtest::kFrameTime) {
            // Looks after every single frame, so a shake that swings out and back within the time
            // still counts at its widest.
            Game().RunFrames();
            farthest = std::max(farthest, Distance(View().GetNode().Position(), rest));
        }
        return farthest;
    }
};

TEST_F(CameraTest, ItKeepsAFastClimberWellInViewAndClosesInOnTheFlag) {
    EnterLevel("100101");
    // Read before the climb, because the last check compares the view at the flag with it.
    const float climbingFieldOfView = View().FieldOfView();
    float farthestFromCentre = 0;
    // The largest change of the camera's velocity from one frame to the next, in units a second: a snap would show.
    // A climber knocked against the rock turns at once, and the camera, which looks ahead of him, turns with him for
    // a moment; that is his jolt, not the camera's.
    float hardestJolt = 0;
    // Empty until the first measured frame, so the camera's distance from the origin is never
    // taken for a step.
    std::optional<Vec3> lastPosition;
    Vec3 lastStep(0);
    Vec2 lastVelocity(0);
    float lastKnock = -1;
    // Runs in each frame's draw phase for as long as watch lives. It holds references to the
    // locals above, so they must be declared before it.
    const FrameSystem watch(FramePhase::Draw, [&] {
        // Viewport coordinates have the middle of the screen at 0.5, so a climber at (0.5, 0.8) is
        // 0.3 from the centre. The limit of 0.4 below keeps him out of the outer tenth at each
        // edge.
        const Vec2 seen = XY(View().WorldToViewport(Climber().GetNode().Position())) - 0.5f;
        farthestFromCentre = std::max({farthestFromCentre, std::abs(seen.x), std::abs(seen.y)});
        const Vec2 velocity = Climber().m_RigidBody->Velocity();
        // The exchange stores this frame's velocity while handing back the last one. A turn from
        // (0, 6) to (4, 2) is a change of about 5.7 and counts as a knock. This stays above the
        // state check so that the stored velocity is never stale.
        if (Length(velocity - std::exchange(lastVelocity, velocity)) > kKnock) lastKnock = Clock::Time();
        // The camera's own moves outside the climb, such as closing in on the flag, are not held
        // to the jolt limit; the climber's place in view is checked in every state.
        if (LevelManager::instance->m_GameState != GameState::Normal) return;
        const Vec3 position = View().GetNode().Position();
        if (lastPosition && Clock::Time() - lastKnock > kAfterAKnock)
            hardestJolt = std::max(hardestJolt, Length(position - *lastPosition - lastStep) / Playtest::kFrameTime);
        // Also recorded during a knock, so that the first frame counted afterwards is compared
        // with the step just before it. The very first step is taken as zero, as if the camera had
        // been at rest.
        lastStep = lastPosition ? position - *lastPosition : Vec3(0);
        lastPosition = position;
    });
    ClimbBot(Game()).ClimbToFlag();
    // Gives the camera time to close in before the field of view is read.
    Game().RunSeconds(1);
    Game().Shot(ShotFile("camera-flag"));

    // Would fail if the watch had never run, in which case the upper limits below would hold
    // without proving anything.
    EXPECT_GT(farthestFromCentre, 0);
    EXPECT_LT(farthestFromCentre, 0.4f);
    EXPECT_LT(hardestJolt, 2.5f);
    // A smaller field of view is a closer look, here by more than ten degrees.
    EXPECT_LT(View().FieldOfView(), climbingFieldOfView - 10);
}

TEST_F(CameraTest, ItTurnsAfterAFatalFallUntilTheNextLife) {
    HangStill();
    Climber().Kill(CauseOfDeath::DeathZone);
    // Nothing else lets time pass between the death and the check, so the camera has to turn while
    // the strip is taken.
    Game().Strip(ShotFile("camera-death"), 6, 20);
    // The forward vector has length 1, so -0.2 means looking down by more than about 11.5 degrees.
    EXPECT_LT(View().GetNode().Forward().y, -0.2f);

    Do("call LevelManager ReStartLevel");
    Game().RunFrames();
    // Taken one frame after the restart, when terrain that was hidden for the new life has to be
    // back already.
    EXPECT_GT(Game().Shot(ShotFile("camera-restart")).triangles, 3000) << "the mountain is missing";
    Route::ToFirstShot(Game());
    // Level again to within about 0.6 degrees, by the time the first shot is possible.
    EXPECT_NEAR(View().GetNode().Forward().y, 0, 0.01f);
}

TEST_F(CameraTest, TheColourDrainsAndComesBack) {
    HangStill();
    const float colourful = Colourfulness();
    CameraManager::Instance->TurnOnDesaturationDeathEffect();
    // No frame is run between the switch and this capture, so the effect has to show in the very
    // next picture.
    EXPECT_LT(Colourfulness(), colourful / 2);
    Game().Shot(ShotFile("camera-grey"));
    CameraManager::Instance->TurnOffDesaturationDeathEffect();
    EXPECT_NEAR(Colourfulness(), colourful, 1);
}

TEST_F(CameraTest, AShakeDiesAwayAndShutsOutTheNextForAMoment) {
    HangStill();
    // What the camera moves by itself. The later limits are set against it, so a slight drift
    // neither passes for a shake nor hides one.
    const float calm = Sway(0.4f);

    CameraShaker::instance->StartCamShake(ShakeType::WallCollisionHeavy, 1);
    EXPECT_GT(Sway(0.6f), calm + 0.3f);
    // Asked for 0.6 seconds after the first shake, and expected to be ignored. The low limit below
    // also shows that the first one has died away by then.
    CameraShaker::instance->StartCamShake(ShakeType::ExplosionDynamite, 1);
    EXPECT_LT(Sway(0.4f), calm + 0.1f);

    // With the two measurements before it, this puts the next request 1.5 seconds after the first
    // shake (0.6 + 0.4 + 0.5), when a new one is accepted again.
    Game().RunSeconds(0.5f);
    CameraShaker::instance->StartCamShake(ShakeType::ExplosionDynamite, 1);
    EXPECT_GT(Sway(0.6f), calm + 0.3f);

    // Waits out the shut-out time once more, so that the shake in the pictures really starts.
    // Nothing is checked after this.
    Game().RunSeconds(1.5f);
    CameraShaker::instance->StartCamShake(ShakeType::WallCollisionHeavy, 1);
    Game().Strip(ShotFile("camera-shake"), 6, 3);
}

TEST_F(CameraTest, APauseHoldsAShakeWhereItIsInsteadOfStoringItUp) {
    HangStill();
    // This test compares rotation, not position, against the camera's attitude before the shake.
    const Quat rest = View().GetNode().Rotation();
    CameraShaker::instance->StartCamShake(ShakeType::WallCollisionHeavy, 1);
    // Short enough that the shake is still under way when the pause begins; the test above finds
    // it gone only after 0.6 seconds.
    Game().RunSeconds(0.2f);
    LevelManager::instance->SetPauseState(true);
    Game().RunSeconds(1);
    LevelManager::instance->SetPauseState(false);

    float widest = 0;
    // The widest angle over ten frames is kept, because a single frame could catch the shake as it
    // passes through its middle.
    for (int frame = 0; frame < 10; ++frame) {
        Game().RunFrames();
        widest = std::max(widest, Angle(rest, View().GetNode().Rotation()));
    }
    EXPECT_GT(widest, 0.01f) << "the shake goes on after the pause";
    EXPECT_LT(widest, 3) << "in degrees; a second of paused frames must not come out at once";
}

TEST_F(CameraTest, ANarrowerScreenStandsTheCameraFurtherBack) {
    EnterLevel("100101");
    CameraManager& camera = *CameraManager::Instance;
    const Vec3 portrait = camera.GetOrientationOffset();
    // Aspect is width over height. Up to 1125/2436 the distance stays at 46 and from 9/16 on at
    // 39, with a straight line between them: 0.5 lies about 38 percent of the way, and -46 + 0.379
    // * 7 gives -43.35.
    for (const auto [aspect, z] : {std::pair{1080.0f / 2340, -46.0f},
                                   {1125.0f / 2436, -46.0f},
                                   {1440.0f / 2880, -43.35f},
                                   {1080.0f / 1920, -39.0f},
                                   {3.0f / 4, -39.0f}}) {
        // The offset has to be worked out from this field at each call, since nothing else is told
        // of the change.
        camera.m_DeviceAspectRatio = aspect;
        const Vec3 offset = camera.GetOrientationOffset();
        EXPECT_NEAR(offset.z, z, 0.01f) << aspect;
        // Only the depth may depend on the screen; the sideways and upward offsets must match
        // exactly.
        EXPECT_EQ(XY(offset), XY(portrait)) << aspect;
    }
}

TEST_F(CameraTest, TerrainIsShownAsTheViewReachesItAndHiddenOnlyFarOutsideIt) {
    EnterLevel("100504");
    Node& camera = View().GetNode();
    // Reads the box where the camera is now, so it must be called anew after each movement. A
    // positive margin grows the box and a negative one shrinks it: with -3, a side from 0 to 40
    // becomes 3 to 37.
    const auto box = [&](std::string_view name, float margin) {
        Bounds bounds = camera.FindChild(name)->GetComponent<BoxCollider3D>()->WorldBounds();
        return Bounds{bounds.min - margin, bounds.max + margin};
    };
    // The meshes hang under the clip object's parent, not under the clip itself. One active mesh
    // node is enough to count as shown.
    const auto isShown = [](CameraClipObject& clip) {
        const auto meshes = clip.GetNode().Parent()->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
        return std::ranges::any_of(meshes,
                                   [](const Ref<MeshRenderer>& mesh) { return mesh->GetNode().IsActiveSelf(); });
    };
    // Inactive ones are included so that no piece escapes the checks by being switched off at the
    // moment of the search.
    const auto clips = Scenes::FindComponents<CameraClipObject>(Search::IncludeInactive);
    // With no clips the loops below would pass without checking anything.
    ASSERT_GT(clips.size(), 20u);
    // A step's worth of the camera's movement lies between what the boxes last reported and where they are now.
    constexpr float kStepOfTheCamera = 3;
    std::vector<std::string> missing;
    const auto checkEverythingInViewIsShown = [&] {
        // Shrunk by a step, so a piece that the view has only just touched is not yet demanded.
        const Bounds inView = box("InnerClip", -kStepOfTheCamera);
        for (const Ref<CameraClipObject>& clip : clips) {
            if (inView.Overlaps(clip->GetComponent<BoxCollider3D>()->WorldBounds()) && !isShown(*clip))
                missing.push_back(fmt::format("{} at {:.1f} s", clip->GetNode().Parent()->Name(), Clock::Time()));
        }
    };

    checkEverythingInViewIsShown();
    std::vector<Ref<CameraClipObject>> seenAtTheStart;
    // Remembers the pieces that are both shown and inside the inner box now; they are the ones the
    // climb should leave behind.
    std::ranges::copy_if(clips, std::back_inserter(seenAtTheStart), [&](const Ref<CameraClipObject>& clip) {
        return isShown(*clip) && box("InnerClip", 0).Overlaps(clip->GetComponent<BoxCollider3D>()->WorldBounds());
    });
    int frame = 0;
    const FrameSystem watch(FramePhase::Draw, [&] {
        // Every fifteenth frame is checked, as each check goes through all the clips and their
        // meshes.
        if (++frame % 15 == 0) checkEverythingInViewIsShown();
    });
    // If the climb stopped short, the checks on what was left behind would say nothing, so the
    // test ends here.
    ASSERT_TRUE(ClimbBot(Game()).ClimbToFlag().finished);
    Game().RunSeconds(1);
    checkEverythingInViewIsShown();
    EXPECT_THAT(missing, testing::IsEmpty()) << "terrain missing in view";

    int leftBehind = 0;
    for (const Ref<CameraClipObject>& clip : seenAtTheStart) {
        // Pieces still near the outer box are skipped. Between the two boxes a piece may be either
        // shown or hidden, which keeps it from flickering at an edge.
        if (box("OuterClip", kStepOfTheCamera).Overlaps(clip->GetComponent<BoxCollider3D>()->WorldBounds())) continue;
        ++leftBehind;
        EXPECT_FALSE(isShown(*clip)) << clip->GetNode().Parent()->Name() << " is far behind and still drawn";
    }
    EXPECT_GT(leftBehind, 0) << "the climb never left the start behind";

    // A new life starts by hiding everything, and the boxes show again what the camera sees from the start.
    std::vector<Ref<CameraClipObject>> seenAtTheFlag;
    // Takes everything shown at the flag, including pieces between the two boxes.
    std::ranges::copy_if(clips, std::back_inserter(seenAtTheFlag),
                         [&](const Ref<CameraClipObject>& clip) { return isShown(*clip); });
    LevelManager::instance->ReStartLevel();
    // Gives the boxes a few frames to report what they touch after everything has been hidden.
    Game().RunFrames(3);
    checkEverythingInViewIsShown();
    // The list is not cleared after the climb, so a piece that was missing then is reported here
    // as well.
    EXPECT_THAT(missing, testing::IsEmpty()) << "terrain missing in view after a restart";
    for (const Ref<CameraClipObject>& clip : seenAtTheFlag) {
        if (!box("OuterClip", kStepOfTheCamera).Overlaps(clip->GetComponent<BoxCollider3D>()->WorldBounds()))
            EXPECT_FALSE(isShown(*clip)) << clip->GetNode().Parent()->Name() << " is still drawn after a restart";
    }
}

TEST_F(CameraTest, ADraggerFollowsTheFingerAndGlidesWhereItIsSent) {
    EnterMap();
    const Ref<Node> node = Node::Create("Dragged");
    const Ref<CameraDragger> dragger = node->AddComponent<CameraDragger>();
    // Lets the new component start up before any event or finger reaches it.
    Game().RunFrames(2);
    GlobalEvents::OnMainMenuReady.Raise();
    Game().Drag({270, 300}, {270, 500}, 0.3f);
    // The absolute value leaves the direction open: the node may move with the finger or against
    // it.
    EXPECT_GT(std::abs(node->Position().y), 1);

    bool arrived = false;
    CameraDragger::OnFinishedMovingToLocation.Subscribe(&Game(), [&] { arrived = true; });
    dragger->HandleEventMapUpdating({10, 20, 30}, 1);
    // The glide is asked to take 1 second, so a tenth is left over for the frames around it.
    RunUntil([&] { return arrived; }, 1.1f);
    // The target's depth of 30 is not followed: the node ends at depth 0.
    EXPECT_LT(Distance(node->Position(), Vec3(10, 20, 0)), 0.2f);
}

TEST_F(CameraTest, PowerSavingDrawsLessAndLessOftenUntilItIsSwitchedOff) {
    HangStill();
    EXPECT_EQ(OptimizeManager::GetOptimizeValue(OptimizeKey::Downscale), 1280) << "a desktop keeps the default";
    // A window shorter than that height keeps its size; a taller one is drawn at that height.
    for (const Vec2i screen : {Screen::Size(), Vec2i(810, 1440)}) {
        Screen::Reset(screen);
        // On and then off for each size, so the second pass also shows that everything is put
        // back.
        for (const bool saving : {true, false}) {
            OptimizeManager::SetPowerSavingMode(saving);
            EXPECT_EQ(RenderQuality::Current().shadows, !saving);
            EXPECT_EQ(Screen::TargetFrameRate(), saving ? 30 : 60);
            // At 810x1440 saving gives min(1440, 1280) = 1280 lines, and without saving all 1440
            // are drawn.
            EXPECT_EQ(Screen::RenderSize().y, saving ? std::min(screen.y, 1280) : screen.y);
            EXPECT_EQ(Scenes::FindNode("PostProcess") == nullptr, saving);
            EXPECT_FALSE(OptimizeManager::GetOptimize(OptimizeKey::LowFPS)) << "nothing is stored";
        }
    }
}

TEST_F(CameraTest, PowerSavingKeepsTheGradingOffOnTheWayBackToTheMap) {
    HangStill();
    OptimizeManager::SetPowerSavingMode(true);
    Game().Click("HUD/Pause");
    Game().ClickWhenReady("Leave");
    // The level manager goes away with the level, which shows that the level has really been left.
    RunUntil([] { return !LevelManager::instance; });
    Game().RunSeconds(1);
    // The map is a newly loaded scene, and must not bring the grading back while saving is on.
    EXPECT_EQ(Scenes::FindNode("PostProcess"), nullptr);

    // The switch has to work on the scene that was loaded while saving was on.
    OptimizeManager::SetPowerSavingMode(false);
    EXPECT_NE(Scenes::FindNode("PostProcess"), nullptr);
}

TEST_F(CameraTest, EachSavingOnItsOwnChangesWhatIsDrawnOrHowOften) {
    // Taller than the height that a lowered resolution draws at.
    m_Options.engine.screenSize = Vec2i(810, 1440);
    HangStill();
    // The mean over all pixels of the three channel differences added together: a pixel off by 3,
    // 0 and 2 adds 5. Both pictures must have the same number of pixels, as b is read by a's
    // indices.
    const auto difference = [](const Pixels& a, const Pixels& b) {
        double sum = 0;
        for (size_t i = 0; i < a.colors.size(); ++i) {
            const Color32 x = a.colors[i], y = b.colors[i];
            sum += std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
        }
        return sum / a.colors.size();
    };
    const Vec2i fullSize = Screen::RenderSize();
    const Pixels full = RenderSystem::Current()->CaptureScreen();
    const int fullShadow = RenderSystem::Current()->Stats().shadowTriangles;
    // If there were no shadow to begin with, the count would be 0 for every key and the check on
    // shadows would mean nothing.
    ASSERT_GT(fullShadow, 0);
    for (const OptimizeKey key : {OptimizeKey::DisableShadow, OptimizeKey::DisablePostProcessing,
                                  OptimizeKey::LowResolution, OptimizeKey::LowFPS}) {
        OptimizeManager::SetOptimize(key, true);
        const Pixels saving = RenderSystem::Current()->CaptureScreen();
        // Belongs to the capture just taken, so it has to be read after it.
        const int shadow = RenderSystem::Current()->Stats().shadowTriangles;
        const bool changesThePicture = key == OptimizeKey::DisableShadow || key == OptimizeKey::DisablePostProcessing;
        // Lowering the resolution or the frame rate must leave the picture almost as it was, at a
        // mean difference of 1 or less.
        EXPECT_EQ(difference(full, saving) > 1, changesThePicture) << EnumName(key);
        EXPECT_EQ(shadow == 0, key == OptimizeKey::DisableShadow) << EnumName(key);
        EXPECT_EQ(Screen::RenderSize().y < fullSize.y, key == OptimizeKey::LowResolution) << EnumName(key);
        EXPECT_EQ(Screen::TargetFrameRate(), key == OptimizeKey::LowFPS ? 30 : 60) << EnumName(key);
        OptimizeManager::SetOptimize(key, false);
        // The full picture has to return, or the next key would be compared with a picture that
        // still carries this one's saving.
        EXPECT_LT(difference(full, RenderSystem::Current()->CaptureScreen()), 0.01) << EnumName(key);
    }
}

TEST_F(CameraTest, APhoneIsJudgedByItsParts) {
    struct Phone {
        int megahertz, megabytes;
        const char* graphics;
        bool lowFrameRate, noPostProcessing;
        int catchSize;
    };
    EnterMap();
    for (const Phone& phone :
         {Phone{2400, 4096, "Adreno (TM) 540", false, false, 16}, Phone{2400, 1500, "Adreno (TM) 506", false, true, 12},
          Phone{1200, 900, "Other", true, false, 8}}) {
        // A reference to the facts the game itself reads, so writing to it changes the device
        // being judged.
        DeviceFacts& facts = Device::Facts();
        facts.type = DeviceType::Handheld;
        facts.processorMegahertz = phone.megahertz;
        facts.systemMegabytes = phone.megabytes;
        facts.graphicsName = phone.graphics;
        // Two toggles end in the state they began in, but make the manager judge the device again
        // with the new facts.
        OptimizeManager::Toggle();
        OptimizeManager::Toggle();

        EXPECT_EQ(OptimizeManager::GetOptimize(OptimizeKey::LowFPS), phone.lowFrameRate);
        EXPECT_EQ(OptimizeManager::GetOptimize(OptimizeKey::DisablePostProcessing), phone.noPostProcessing);
        // The catch size falls with the phone's strength, from 16 through 12 to 8, while the other
        // two savings are each expected on just one of the three.
        EXPECT_EQ(OptimizeManager::EndlessCatchSize(), phone.catchSize);
    }
}

TEST_F(CameraTest, APhonesScreenAndProcessorDecideHowFarItsResolutionIsLowered) {
    struct Phone {
        Vec2i screen;
        int megahertz;
        Vec2i lowered;
        bool isTiny, lowFrameRate;
    };
    EnterMap();
    for (const Phone& phone :
         {Phone{{1080, 2340}, 2048, {590, 1280}, false, false}, Phone{{1080, 1920}, 2048, {540, 960}, false, false},
          Phone{{1080, 1920}, 1400, {405, 720}, false, true}, Phone{{720, 1280}, 2048, {405, 720}, false, false},
          Phone{{720, 900}, 2048, {576, 720}, true, true}}) {
        Screen::Reset(phone.screen);
        Device::Facts().type = DeviceType::Handheld;
        Device::Facts().processorMegahertz = phone.megahertz;
        // The manager judges the screen when it is created, so the old one has to go after the
        // screen and the facts are set, and before Instance() makes the next.
        DestroyNow(OptimizeManager::Instance()->GetNode());
        ASSERT_TRUE(OptimizeManager::Instance()) << "a new one judges the new screen";

        const std::string which = fmt::format("{}x{} at {} MHz", phone.screen.x, phone.screen.y, phone.megahertz);
        // The same 1080x1920 screen is lowered to 960 lines at 2048 MHz but to 720 at 1400, so the
        // processor counts as well as the size.
        EXPECT_EQ(OptimizeManager::GetOptimizeValue(OptimizeKey::Downscale), phone.lowered.y) << which;
        // The picture keeps the screen's shape, which may take a pixel or two off the height asked for.
        EXPECT_EQ(Screen::RenderSize().x, phone.lowered.x) << which;
        // For 1080x2340 at 1280 lines the width is 590.8, cut to 590, and that width in the
        // screen's shape gives about 1278 lines.
        EXPECT_NEAR(Screen::RenderSize().y, phone.lowered.y, 2) << which;
        EXPECT_TRUE(OptimizeManager::GetOptimize(OptimizeKey::DisableShadow)) << which;
        EXPECT_EQ(OptimizeManager::GetOptimize(OptimizeKey::LowFPS), phone.lowFrameRate) << which;
        // Only the 720x900 screen loses its post-processing; a slow processor alone does not cause
        // it.
        EXPECT_EQ(OptimizeManager::GetOptimize(OptimizeKey::DisablePostProcessing), phone.isTiny) << which;
    }
}

}  // namespace
}  // namespace torvane
