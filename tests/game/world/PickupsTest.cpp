// What a pickup is, and the figures and items that no level places by hand.
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider3D.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/config/CollectionConfig.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/world/hazards/shattering/Shatterable.h"
#include "game/world/pickups/CollectionsForEndless.h"
#include "game/world/pickups/Human.h"
#include "game/world/pickups/InGamePickupVO.h"
#include "game/world/pickups/PickupCollection.h"
#include "game/world/pickups/PickupEndless.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSubsetOf;
using PickupsTest = SavedGameTest;

TEST_F(PickupsTest, AnIdsFirstDigitTellsASurvivorFromAnItem) {
    struct Case {
        std::string_view id;
        bool member;
        bool item;
    };
    // The two predicates look at the id alone and not at the config, so "A1" passes as a member
    // although no such survivor exists. The empty id is neither.
    for (const auto [id, member, item] :
         {Case{"10101", true, false}, Case{"500009", false, true}, Case{"A1", true, false}, Case{"", false, false}}) {
        EXPECT_EQ(InGamePickupVO::IsPickupAsMember(id), member) << id;
        EXPECT_EQ(InGamePickupVO::IsPickupAsCollection(id), item) << id;
    }

    const InGamePickupVO survivor = InGamePickupVO::Create("10101");
    EXPECT_TRUE(survivor.IsMember());
    EXPECT_TRUE(survivor.modelTemplate);
    EXPECT_EQ(survivor.linkedLevelIds, std::vector{Global::GetMemberInfo("10101")->m_level_id});

    const InGamePickupVO item = InGamePickupVO::Create("500009");
    EXPECT_EQ(item.type, PickupType::Collection);
    EXPECT_EQ(item.itemType, Global::GetCollectionItem("500009")->m_type);

    // Create goes further than the predicates and looks the id up: "A1" passes for a member by its
    // first character but ends as Unknown, with no model.
    for (const char* nothing : {"", "A1", "49999"}) {
        const InGamePickupVO unknown = InGamePickupVO::Create(nothing);
        EXPECT_EQ(unknown.type, PickupType::Unknown) << nothing;
        EXPECT_FALSE(unknown.modelTemplate) << nothing;
    }
}

TEST_F(PickupsTest, ASurvivorsAnimatedPartIsFoundInItsTemplate) {
    const MemberConfigItem& member = *Global::GetMemberInfo("10101");
    const Ref<Node> animated = InGamePickupVO::FindPrefabFormMemberInfo(&member);
    ASSERT_TRUE(animated);
    EXPECT_TRUE(animated->GetComponent<Animator>());
    // No member gives an empty result, so a caller may pass on a failed lookup unchecked.
    EXPECT_FALSE(InGamePickupVO::FindPrefabFormMemberInfo(nullptr));
}

TEST_F(PickupsTest, EndlessItemsAreDrawnOnlyFromTheirOwnWorth) {
    std::vector<CollectionsForEndless::Row> rows;
    // The loop takes references because rows keeps pointers into the config; pointers to copies
    // would dangle.
    for (const CollectionConfigItem& row : Global::CollectionConfig().collections) {
        // A Low row is taken only while the list is empty, so there is at most one and it stands
        // at the front. The rest are Medium.
        if (row.m_type == CollectItemType::Low && rows.empty()) rows.push_back(&row);
        if (row.m_type == CollectItemType::Medium) rows.push_back(&row);
    }
    // More than two rows means at least two Medium ones, which gives the draws below a real
    // choice.
    ASSERT_GT(rows.size(), 2u);
    const CollectionsForEndless items(rows);

    EXPECT_EQ(items.RandomGetItem(CollectItemType::Low), rows.front());
    EXPECT_EQ(items.RandomGetItem(CollectItemType::High), nullptr);
    EXPECT_EQ(items.GetItemsByType(CollectItemType::Medium).size(), rows.size() - 1);
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(items.RandomGetItem(CollectItemType::Medium)->m_type, CollectItemType::Medium);
}

TEST_F(PickupsTest, AFigureOnShowCelebratesAndOnlyAHumanOneMovesOnItsOwn) {
    const auto statesOver = [](const Animator& animator, float seconds) {
        std::vector<std::string> seen;
        // Looks after each single frame, so that short states are not missed, and notes a state
        // once, in the order of first sight. At 60 frames a second, 12 s are 720 looks.
        for (int frame = 0; frame < RoundToInt(seconds / kFrameTime); ++frame) {
            RunFrames();
            if (std::ranges::find(seen, animator.CurrentState()) == seen.end())
                seen.emplace_back(animator.CurrentState());
        }
        return seen;
    };

    PickupCollection& human = *Spawn("use: Survivors/Exhibit")->GetComponent<PickupCollection>();
    const Animator& moves = *human.GetComponent<Animator>();
    const std::vector<std::string> onTheMountain = statesOver(moves, 12);
    EXPECT_THAT(onTheMountain, IsSubsetOf({"Idle", "MountainWave", "stand_trapped_idle"}));
    EXPECT_THAT(onTheMountain, Contains("MountainWave"));

    human.StayInCollection();
    // Without this wait MountainWave would still be playing and would break the subset check
    // below.
    RunSeconds(5.1f);  // the last wave ends
    const std::vector<std::string> onShow = statesOver(moves, 30);
    EXPECT_THAT(onShow, IsSubsetOf({"Idle", "Clap", "Bow", "Wave", "Jump", "Nod"}));
    EXPECT_GE(onShow.size(), 3u);

    // Both calls change the state at once, with no frame in between. The second also shows that
    // the behaviour MountainHang plays a state of another name, SideHang.
    human.RoleJump();
    EXPECT_EQ(moves.CurrentState(), "Jump");
    EXPECT_TRUE(human.ChangeBehaviourState(HelperBehaviourState::MountainHang));
    EXPECT_EQ(moves.CurrentState(), "SideHang");

    human.SetActiveStateOfAnyLinkedMeshes(false);
    for (const Ref<MeshRenderer>& mesh : human.GetNode().GetComponentsInChildren<MeshRenderer>())
        EXPECT_FALSE(mesh->IsEnabled()) << mesh->GetNode().Name();

    PickupCollection& item =
        *Spawn("{use: Survivors/Exhibit, PickupCollection: {m_Category: Item}}")->GetComponent<PickupCollection>();
    const Animator& still = *item.GetComponent<Animator>();
    const std::string before(still.CurrentState());
    // An exact match with one state, not a subset: a figure of the Item category must hold the
    // state it started in for the whole 12 s.
    EXPECT_THAT(statesOver(still, 12), testing::ElementsAre(before));
}

TEST_F(PickupsTest, ABystanderKeepsGoingBackToStandingAbout) {
    const Ref<Node> bystander = Spawn("use: Survivors/Bystander");
    Animator& moves = *bystander->GetComponent<Animator>();
    Human& human = *bystander->GetComponent<Human>();

    moves.Play("Clap");
    // The call reports success, yet the clap goes on; the bystander returns to Idle by its own
    // timing.
    EXPECT_TRUE(human.ChangeBehaviourState(HelperBehaviourState::Wave));
    EXPECT_EQ(moves.CurrentState(), "Clap");
    RunSeconds(1.1f);
    EXPECT_EQ(moves.CurrentState(), "Idle");

    moves.Play("Clap");
    // The first return came within 1.1 s of the start, but this clap holds for 2.8 s and ends by
    // 3.1 s, so later returns are further apart than the first.
    RunSeconds(2.8f);
    EXPECT_EQ(moves.CurrentState(), "Clap");
    RunSeconds(0.3f);
    EXPECT_EQ(moves.CurrentState(), "Idle");
}

TEST_F(PickupsTest, AnEndlessItemWearsTheArtItIsGivenOrSaysWhyNot) {
    PickupEndless& pickup = *Spawn("use: Pickups/Endless")->GetComponent<PickupEndless>();

    const Ref<Node> bare = Spawn("{name: Bare, active: false}");
    pickup.SpawnArtObject(bare);
    EXPECT_THAT(TakeLog(LogLevel::Error), Contains(HasSubstr("Could not get renderer for art prefab: Bare")));
    // The refused art is looked for after a frame has passed, when it must be gone from the
    // pickup.
    RunFrames();
    EXPECT_EQ(pickup.GetNode().FindChild("Bare"), nullptr);

    const Ref<Node> art = Spawn("{name: Art, active: false, MeshRenderer: {mesh: Items/Lost/Backpack}}");
    pickup.SpawnArtObject(art);
    // The renderer is fetched from the node below the pickup, since that is the art which
    // SetVisualActiveState has to switch off.
    const Ref<MeshRenderer> worn = pickup.GetNode().FindChild("Art")->GetComponent<MeshRenderer>();
    pickup.SetVisualActiveState(false);
    EXPECT_FALSE(worn->IsEnabled());
}

/// Snow over a survivor that was authored without a mesh still has to stop being solid when it breaks.
TEST_F(PickupsTest, SomethingWithoutAMeshStillBreaksIntoNothing) {
    // The dot makes the node's own collider the one that Shatterable switches off. The missing
    // mesh brings a warning, but the breaking must still go through.
    const Ref<Node> snow = Spawn("{BoxCollider3D: {}, Shatterable: {m_OriginalCollider: .}}");
    EXPECT_THAT(TakeLog(LogLevel::Warning), Contains(HasSubstr("No mesh renderer found on object")));
    snow->GetComponent<Shatterable>()->Shatter();
    RunFrames(2);
    EXPECT_FALSE(snow->GetComponent<BoxCollider3D>()->IsEnabled());
}

}  // namespace
}  // namespace torvane
