/*
 * Checks two parts of endless mode: the tally of collected pickups with its payout, and the loader
 * that wakes hazards in batches. The tally is fed pickups built by hand and then asked for counts,
 * ids and coins. The loader is given a group of child nodes, and the active ones are counted frame
 * by frame to see the size of each batch.
 */
#include "game/core/config/RewardConfig.h"
#include "game/endless/EndlessHazardLoader.h"
#include "game/endless/EndlessLevelCollectionVO.h"
#include "game/world/pickups/InGamePickup.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CollectionTallyTest = SavedGameTest;

TEST_F(CollectionTallyTest, ItemsCountEachTimeAreRecordedOnceAndPayRoundedUpEach) {
    RewardConfig& rewards = Global::RewardConfig();
    rewards.endlessModeCoinRatio = 0.5f;
    rewards.rewards = {{.m_id = "low", .m_type = RewardType::Pick_ItemLowValue, .m_number = 3}};
    const auto picked = [](std::string id) {
        const Ref<Node> node = Node::Create("Pickup");
        // Switched off before the component is added, so the pickup is inactive while its id and
        // type are filled in.
        node->SetActive(false);
        const Ref<InGamePickup> pickup = node->AddComponent<InGamePickup>();
        pickup->m_id = std::move(id);
        pickup->vo.itemType = CollectItemType::Low;
        return pickup;
    };

    EndlessLevelCollectionVO tally;
    EXPECT_EQ(tally.GetItemCount(CollectItemType::Low), 0);
    tally.SubmitCollectedPickup(*picked("500001"));
    tally.SubmitCollectedPickup(*picked("500001"));
    // It has the type Low like the others, so it is the id that keeps it out.
    tally.SubmitCollectedPickup(*picked("100150"));  // a survivor, which is no collection item
    EXPECT_EQ(tally.GetItemCount(CollectItemType::Low), 2);
    EXPECT_THAT(tally.GetItemIds(CollectItemType::Low), ElementsAre("500001"));
    // Each item pays ceil(3 * 0.5) = 2. Rounding the sum instead would give 3.
    EXPECT_EQ(tally.GetRewardsForItems(CollectItemType::Low), 4) << "1.5 coins each, rounded up, for two";
    EXPECT_THAT(tally.GetItemIds(CollectItemType::High), IsEmpty());
    EXPECT_EQ(tally.GetRewardsForItems(CollectItemType::High), 0);
}

class HazardLoaderTest : public EngineTest {
protected:
    HazardLoaderTest() {
        // The parent is off while the tree is built, and the loader is added last, when all the
        // children it deals with exist.
        m_Hazards->SetActive(false);
        for (int index = 0; index < 25; ++index) Node::Create(fmt::format("Rock{}", index), m_Group);
        m_Asleep = Node::Create("Asleep", m_Group);
        m_Asleep->SetActive(false);
        Node::Create("Bare", m_Hazards);
        m_Loader = m_Hazards->AddComponent<EndlessHazardLoader>();
    }

    int Awake() const {
        int count = 0;
        for (const Ref<Node>& child : m_Group->Children()) count += child->IsActiveSelf() ? 1 : 0;
        return count;
    }

    /// How many more are awake at each frame, counted from none, until nothing changes for a few frames.
    std::vector<int> WokenPerFrame() const {
        std::vector<int> woken;
        // Counts before the first frame runs, so a batch woken at once is the first entry. Five
        // counts in a row without a rise end the loop.
        for (int before = 0, idle = 0; idle < 5; RunFrames()) {
            const int now = Awake();
            if (now > before) woken.push_back(now - before);
            idle = now > before ? 0 : idle + 1;
            before = now;
        }
        return woken;
    }

    Ref<Node> m_Hazards = Node::Create("Hazards");
    // Needs m_Hazards as its parent and so has to be declared after it.
    Ref<Node> m_Group = Node::Create("Placed", m_Hazards);
    Ref<Node> m_Asleep;
    Ref<EndlessHazardLoader> m_Loader;
};

TEST_F(HazardLoaderTest, ItHidesItsHazardsAsItIsCreatedAndWakesElevenAFrame) {
    m_Hazards->SetActive(true);  // hidden as the sub-level is made, then woken a batch a frame
    // The 25 rocks make two full batches and a rest of 3.
    EXPECT_THAT(WokenPerFrame(), ElementsAre(11, 11, 3));
    EXPECT_FALSE(m_Asleep->IsActiveSelf()) << "what slept before stays asleep";

    EndlessHazardLoader::HideAllChildNodes(*m_Group);
    EXPECT_EQ(Awake(), 0);
    m_Loader->StartSequence(m_Loader->WakeUpChildrenNode(m_Group));
    EXPECT_THAT(WokenPerFrame(), ElementsAre(11, 11, 4)) << "every child of the node, the sleeper too";
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains(testing::HasSubstr("Waken break[Placed] 11/26")));
}

}  // namespace
}  // namespace torvane
