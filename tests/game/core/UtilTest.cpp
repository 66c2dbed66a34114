/*
 * Checks the game's helpers against results worked out by hand: the pausable timer, text and
 * preference readers, translated terms, triangle geometry, node searches, debugging aids and the
 * object pool. The tests call a helper and then read back its return value, the nodes it touched
 * or the lines it logged. Time and frames move on only through calls such as RunSeconds and
 * RunFrames, so whatever takes effect later needs one before it can be checked. Some helpers keep
 * state between calls, among them the seeds, the preferences and the pools, and the expectations
 * depend on the order of the calls.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/util/DebugUtil.h"
#include "game/core/util/GameTimer.h"
#include "game/core/util/PoolManager.h"
#include "game/core/util/TermManager.h"
#include "game/core/util/Util.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using UtilTest = EngineTest;

TEST_F(UtilTest, TheTimerLeavesOutItsPauses) {
    const Ref<GameTimer> timer = Node::Create("Timer")->AddComponent<GameTimer>();
    RunSeconds(1);
    timer->Begin();
    RunSeconds(5);
    timer->Pause();
    RunSeconds(1);
    // Pausing a paused timer changes nothing: all 3 seconds up to Resume are left out, and the
    // reading stays at 5.
    timer->Pause();
    RunSeconds(2);
    EXPECT_NEAR(timer->GetTime(), 5, 0.01);
    timer->Resume();
    RunSeconds(2);
    EXPECT_NEAR(timer->GetTime(), 7, 0.01);
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(timer->GetTime(), 7, 0.01) << "a stopped clock holds it as a pause does";
    // The state tells a stopped clock from a pause: the time stands still in both, but here the
    // timer still counts as running.
    EXPECT_EQ(timer->m_TimerState, TimerState::Running);
    Clock::SetTimeScale(1);
    timer->Stop();
    EXPECT_EQ(timer->GetTime(), 0);
}

TEST_F(UtilTest, StoredTextsAndPreferencesFallBackAsTheirReadersExpect) {
    EXPECT_TRUE(Util::ToValue("ON", false));
    // A text that is not recognised reads as false, whatever fallback is passed. The number below
    // behaves likewise and gives 0, not 5.
    EXPECT_FALSE(Util::ToValue("yes", true));
    EXPECT_EQ(Util::ToValue("abc", 5), 0);
    EXPECT_EQ(Util::GetPrefOrCreateIfNotExist("Volume", 0.5f), 0.5f);
    // The first call stored 0.5, so the new default of 1.0 is ignored.
    EXPECT_EQ(Util::GetPrefOrCreateIfNotExist("Volume", 1.0f), 0.5f);
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1u);
    // A missing term comes back as a marker with its own name in it, so it shows up on screen
    // instead of leaving a blank.
    EXPECT_EQ(TermManager::Get("Nothing"), "LexoNoFound_Nothing");
    EXPECT_EQ(TermManager::Get("Hud_Metres"), "m");
}

TEST_F(UtilTest, EveryTermThatCodeNamesIsTranslatedInBothLanguages) {
    using S = ScriptLocalization;
    // Holds functions and not their results, so that each text is fetched again after the language
    // changes. In the last two rows the accessor is not a ScriptLocalization function named after
    // its term.
    const std::pair<const char*, std::string (*)()> accessors[] = {
        {"EndlessMode_BeatPreviousBestHeight", S::EndlessMode_BeatPreviousBestHeight},
        {"Hud_Metres", S::Hud_Metres},
        {"Hud_MinusSymbolForLossOfCredits", S::Hud_MinusSymbolForLossOfCredits},
        {"Hud_PlusSymbolForGainingCredits", S::Hud_PlusSymbolForGainingCredits},
        {"Hud_TimesSymbolForMultiplierOnCredits", S::Hud_TimesSymbolForMultiplierOnCredits},
        {"LevelIntro_ObjectiveEndlessMode", S::LevelIntro_ObjectiveEndlessMode},
        {"LevelIntro_ObjectiveEndlessMode_BeatPreviousScore", S::LevelIntro_ObjectiveEndlessMode_BeatPreviousScore},
        {"LevelIntro_ObjectiveReachTop", S::LevelIntro_ObjectiveReachTop},
        {"LevelLauncher_EndlessMountainLevelDescription", S::LevelLauncher_EndlessMountainLevelDescription},
        {"LevelMenu_EndlessModeLevelName", S::LevelMenu_EndlessModeLevelName},
        {"MainMenu_Shop_PriceNotAvailable", S::MainMenu_Shop_PriceNotAvailable},
        {"WarningMessage_AdFail_FailedToShowAdvert", S::WarningMessage_AdFail_FailedToShowAdvert},
        {"WarningMessage_AdFail_NoAdsAvailable", S::WarningMessage_AdFail_NoAdsAvailable},
        {"WarningMessage_AdFail_NoInternet", S::WarningMessage_AdFail_NoInternet},
        {"WarningMessage_AdFail_UnknownReason", S::WarningMessage_AdFail_UnknownReason},
        {"LevelName_TimeLimit", S::LimitTimeBanelText},
        {"MainMenu_CurrencyShop_Remove_Ads", TermManager::MainMenu_CurrencyShop_Remove_Ads},
    };
    for (const Language& language : Localization::kLanguages) {
        // Must succeed before the comparisons, or they would run against the language set before
        // and prove nothing about this one.
        ASSERT_TRUE(Localization::SetLanguage(language.code));
        for (const auto& [term, accessor] : accessors) {
            EXPECT_FALSE(accessor().empty()) << term << " in " << language.code;
            // The accessor, the lookup by name, the term manager and the global translation must
            // all agree, since callers may use any of them.
            EXPECT_EQ(accessor(), S::Get(term)) << term;
            EXPECT_EQ(TermManager::Get(term), accessor()) << term;
            EXPECT_EQ(Global::Translate(term), accessor()) << "a language that reads left to right is left as it is";
        }
    }
}

TEST_F(UtilTest, TheSeedsGoRoundInTensAndTheTriangleTestsMeasureAsTheirCallersExpect) {
    std::vector<int> seeds(21);
    std::ranges::generate(seeds, Util::GetNextSeed);
    // Compares each seed with the next modulo 200, because the round holds 200 where the remainder
    // is 0: after 190 comes 200, and (190 + 10) % 200 equals 200 % 200. Nothing is assumed about
    // the first seed, as earlier calls may have moved the round on.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seeds[(i + 1) % 20] % 200, (seeds[i] + 10) % 200) << i;
    EXPECT_EQ(seeds[20], seeds[0]);
    EXPECT_EQ(std::ranges::max(seeds), 200);

    // The index wraps within the three corners: 2 + 2 = 4, which is 1 modulo 3.
    EXPECT_EQ(Util::IncrementTriIndexWithLoop(2, 2), 1);
    EXPECT_EQ(Util::IncrementTriIndexWithLoop(0, 1), 1);
    EXPECT_EQ(Util::IncrementTriIndexWithLoop(2, 1), 0);
    EXPECT_EQ(Util::ReturnLargestFloat(1, 3, 2), 3);
    EXPECT_EQ(Util::ReturnSmallestFloat(1, 3, -2), -2);

    const Vec2 a{0, 0}, b{2, 0}, c{0, 2};
    // The area is 2 * 2 / 2 = 2, so a triangle exactly at the limit is big enough.
    EXPECT_TRUE(Util::IsTheAreaOfThisTriangleBigEnough2D(a, b, c, 2));
    EXPECT_FALSE(Util::IsTheAreaOfThisTriangleBigEnough2D(a, b, c, 2.01f));
    EXPECT_TRUE(Util::AreTheEdgesOfThisTriangleBigEnough(a, b, c, 1.9f));
    // The third corner lies about 0.71 from a, below the limit of 1. One short edge is enough to
    // fail.
    EXPECT_FALSE(Util::AreTheEdgesOfThisTriangleBigEnough(a, b, {0.5f, 0.5f}, 1)) << "a corner too close to a";
    EXPECT_TRUE(Util::AreTheseTwoVectorsDifferentEnough3D({0, 0, 0}, {0, 0, 0.6f}, 0.5f));
    // The axes are judged one by one and must exceed the limit. The straight distance here is
    // about 0.87, yet no single axis differs by more than 0.5.
    EXPECT_FALSE(Util::AreTheseTwoVectorsDifferentEnough3D({0, 0, 0}, {0.5f, -0.5f, 0.5f}, 0.5f));

    const Vec3 p{0, 0, 0}, q{4, 0, 1}, r{0, 3, 3};
    // The widest gap in z is 3, between p and r. It has to exceed the limit, so a limit of 3 no
    // longer counts as too long.
    EXPECT_TRUE(Util::IsTheZDistBetweenAnyPointsOnThisTriTooLong(p, q, r, 2.9f));
    EXPECT_FALSE(Util::IsTheZDistBetweenAnyPointsOnThisTriTooLong(p, q, r, 3));
    // The box is 4 wide, but the width does not decide: with the flag off it is the height that
    // must stay strictly below the limit, with the flag on the depth.
    EXPECT_TRUE(Util::IsTriangleBoundingBoxBelowSizeLimit(p, q, r, 3.5f, false)) << "3 high";
    EXPECT_FALSE(Util::IsTriangleBoundingBoxBelowSizeLimit(p, q, r, 3, false));
    EXPECT_TRUE(Util::IsTriangleBoundingBoxBelowSizeLimit(p, q, {0, 3, 2}, 2.5f, true)) << "2 deep";
    EXPECT_FALSE(Util::IsTriangleBoundingBoxBelowSizeLimit(p, q, {0, 3, 2}, 2.5f, false));
    EXPECT_EQ(Util::FindCentreOfTriangle(p, {3, 0, 0}, {0, 3, 3}), Vec3(1, 1, 1));
    EXPECT_EQ(Util::CalculateTriangleNormal(p, {2, 0, 0}, {0, 5, 0}), Vec3(0, 0, 1));
    // The factor is not held to 1, so the point may lie past the second one: 1 + 2 * 1.5 = 4 and 1
    // + 4 * 1.5 = 7.
    EXPECT_EQ(Util::GetPointAlongFace({1, 1, 1}, {3, 5, 1}, 1.5f), Vec3(4, 7, 1));
    // The offset from the pivot is (2, 0); a quarter turn about z makes it (0, 2), and adding the
    // pivot gives (1, 3). The sine and cosine round, hence the tolerance below.
    const Vec3 turned = Util::RotatePointAroundPivot({3, 1, 0}, {1, 1, 0}, {0, 0, 90});
    EXPECT_NEAR(turned.x, 1, 1e-5);
    EXPECT_NEAR(turned.y, 3, 1e-5);
}

TEST_F(UtilTest, TextsAreFoundAndReadAsTheirStoredForms) {
    EXPECT_TRUE(Util::DoesStringExist("abc", {"x", ""}));
    // The listed texts are looked for inside the first one, not the other way round: "bc" is part
    // of "abc", while "abcd" merely contains it.
    EXPECT_TRUE(Util::DoesStringExist("abc", {"x", "bc"}));
    EXPECT_FALSE(Util::DoesStringExist("abc", {"x", "abcd"}));
    EXPECT_FLOAT_EQ(Util::ToValue("2.5", 1.0f), 2.5f);
    EXPECT_EQ(Util::ToValue("1", false), true);
    EXPECT_EQ(Util::ToValue("7", 5), 7);
    EXPECT_EQ(Util::ToValue(std::string_view("as it is"), std::string("other")), "as it is");
    // The umlaut takes more than one byte, so the round trip has to keep bytes and not just plain
    // letters.
    EXPECT_EQ(Util::FromBase64StringToString(Util::ToBase64String("Höhe")), "Höhe");
    EXPECT_EQ(Util::FromBase64StringToString("no base64!"), std::nullopt);
}

TEST_F(UtilTest, TreeSearchesGoDepthFirstAndReachSwitchedOffNodes) {
    const Ref<Node> root = Node::Create("Root");
    const Ref<Node> first = Node::Create("First", root);
    // This target is three levels down but in the first branch, so it must be found before the one
    // directly under the root.
    const Ref<Node> deep = Node::Create("Target", Node::Create("Middle", first));
    const Ref<Node> later = Node::Create("Target", root);
    first->SetActive(false);
    EXPECT_EQ(Util::FindDescendentTransform(root, "Target"), deep);
    EXPECT_EQ(Util::FindChildByName(root, "Middle"), deep->Parent());
    EXPECT_FALSE(Util::FindChildByName(root, "Root")) << "the parent itself is not below it";
    EXPECT_FALSE(Util::FindChildByName({}, "Target"));

    // Renderers are reached on the active branches only.
    const Ref<MeshRenderer> shown = later->AddComponent<MeshRenderer>();
    const Ref<MeshRenderer> hidden = deep->AddComponent<MeshRenderer>();
    Util::SetVisible(root, false);
    Util::SetChildrenLayer(root, "IgnoredFromGrappleRaycasts");
    EXPECT_FALSE(shown->IsEnabled());
    EXPECT_TRUE(hidden->IsEnabled());
    EXPECT_EQ(later->Layer(), *FindLayer("IgnoredFromGrappleRaycasts"));
    // The layer, too, is left alone on the switched-off branch.
    EXPECT_EQ(deep->Layer(), 0);
    EXPECT_EQ(Util::GetInterfaces<Renderer>(later), std::vector<Ref<Renderer>>{shown});

    // The copies take the settings and leave the mesh.
    shown->SetCastShadows(false);
    shown->SetReceiveShadows(false);
    // Gives the source a mesh the target lacks, so that a mesh copied by mistake would be noticed.
    shown->SetMesh(Mesh::Cube());
    Util::CopyMeshRendererValues(*shown, *hidden);
    EXPECT_FALSE(hidden->CastsShadows() || hidden->ReceivesShadows() || hidden->GetMesh());
    const Ref<Node> elsewhere = Node::Create("Elsewhere");
    auto& copy = dynamic_cast<MeshRenderer&>(Util::CopyComponent(*shown, elsewhere));
    EXPECT_EQ(elsewhere->GetComponent<MeshRenderer>(), &copy);
    // The source was disabled by SetVisible above, so this shows that the enabled flag is copied
    // as well.
    EXPECT_FALSE(copy.IsEnabled() || copy.CastsShadows());

    Util::RemoveChildren(root);
    Util::RemoveChildren({});
    // The children are counted after frames have run, which gives the removal time to take effect.
    RunFrames();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_TRUE(root);
}

TEST_F(UtilTest, TheDebuggingAidsShowWhatTheyAreGiven) {
    // Throws away earlier info lines, because the exact match further down allows no others.
    TakeLog(LogLevel::Info);
    const Ref<Node> cube = Util::CreateDebugVisualAtPoint({1, 2, 3}, 0.5f);
    EXPECT_EQ(cube->Name(), "Debug_cube");
    EXPECT_EQ(cube->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(cube->LocalScale(), Vec3(0.5f));
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::ElementsAre("This should never happen outside of debugging!"));

    Util::DebugLogMeshVertices("Cube", *Mesh::Cube());
    Util::PrintAllValues(std::vector<std::string>{"a", "b"});
    EXPECT_THAT(TakeLog(LogLevel::Info),
                testing::ElementsAre(fmt::format("Mesh: Cube has {} vertices", Mesh::Cube()->VertexCount()),
                                     "Item: 0 is: a", "Item: 1 is: b"));

    Util::DebugDrawColoredRectangle({0, 0, 0}, 2, Color{1, 0, 0, 1});
    EXPECT_TRUE(Scenes::FindNode("Debug_rectangle"));
    RunFrames();
    EXPECT_FALSE(Scenes::FindNode("Debug_rectangle")) << "it lasts one frame";
}

class PoolTest : public SceneTest {
protected:
    // Looks at the first pool, which is the one for m_Template as long as a test sets up no other
    // before it.
    static const PoolManager::PoolInfo& Pool() { return PoolManager::Instance().Pools().front(); }
    Ref<GameTimer> Take() { return PoolManager::GetPoolObject(m_Template, m_Parent); }

    // The scale of 3 and the parent's position differ from the defaults, so a copy shows which of
    // them it took on.
    Ref<GameTimer> m_Template = Spawn("{name: Dust, scale: 3, GameTimer: {}}")->GetComponent<GameTimer>();
    Ref<Node> m_Parent = Spawn("{position: [4, 5]}");
};

TEST_F(PoolTest, CopiesAreReusedAndDestroyedOnesPassedOver) {
    PoolManager::InitPool(m_Template, 1, 1);
    // A second call tops the pool up to the number asked for: it ends with 2 copies, not 1 + 2.
    PoolManager::InitPool(m_Template, 2, 2);
    ASSERT_EQ(Pool().pool.size(), 2u);
    DestroyNow(Pool().pool.front()->GetNode());

    Ref<GameTimer> borrowed = Take();
    // Keeps a second reference, since RepoolObject clears the one it is handed.
    const Ref<GameTimer> copy = borrowed;
    EXPECT_EQ(Pool().create, 1);
    EXPECT_EQ(copy->GetNode().Position(), Vec3(4, 5, 0));
    // The copy has a scale of 1 and not the template's 3.
    EXPECT_EQ(copy->GetNode().LocalScale(), Vec3(1));

    // Without a template the pool has to be found from the object itself.
    PoolManager::RepoolObject(nullptr, borrowed);
    EXPECT_FALSE(borrowed);
    EXPECT_FALSE(copy->IsLive());
    EXPECT_EQ(Take(), copy);
    EXPECT_TRUE(copy->IsLive());

    PoolManager::RepoolObject(nullptr, m_Template);
    EXPECT_TRUE(m_Template) << "no pool lent it";
}

TEST_F(PoolTest, LeavingForTheMenuTakesEverythingBackOnce) {
    PoolManager::InitPool(m_Template, 3, 3);
    Ref<GameTimer> first = Take();
    for (int i = 0; i < 6; ++i) Take();
    // Lending a seventh copy raised the limit from 3 to 7.
    EXPECT_EQ(Pool().max, 7);

    GlobalEvents::OnAboutToReturnToMenu.Raise();
    // This copy was already taken back by the event, so returning it again must not enter it in
    // the pool twice.
    PoolManager::RepoolObject(m_Template, first);
    RunFrames();
    EXPECT_EQ(m_Parent->ChildCount(), 0);
    // Only the initial 3 of the 7 copies are kept; the other 4 are gone.
    EXPECT_EQ(PoolManager::Instance().GetNode().ChildCount(), 3);
    EXPECT_EQ(Pool().pool.size(), 3u);
}

}  // namespace

}  // namespace torvane
