/*
 * Checks how the daily bonus model turns rescues in the saved game into coins and into a tree of
 * zones, groups and members. The fixture puts a collection manager in place; a test then marks
 * pickups as collected or replaces the member table, and only afterwards builds the model from the
 * game data. The expected sums come from the constants below, so a change to the reward amounts
 * has to be made here as well.
 */
#include "game/liveops/bonus/DailyLoginVO.h"
#include "game/progression/collections/MemberConfig.h"
#include "game/progression/collections/P_CollectionManager.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

using enum GroupColletionState;
using testing::ElementsAre;

// The shipped reward table: a rescued VIP pays 15, anyone else 5, and a complete group 20 more.
constexpr int kVip = 15;
constexpr int kMember = 5;
constexpr int kGroup = 20;

MemberConfigItem Row(std::string id, std::string group, std::string zone, int type = 0) {
    MemberConfigItem row;
    row.m_id = std::move(id);
    row.m_group_id = std::move(group);
    row.m_zone_id = std::move(zone);
    row.m_type = type;
    return row;
}

class DailyBonusModelTest : public SavedGameTest {
protected:
    DailyBonusModelTest() {
        const Ref<Node> node = Node::Create("Collections");
        node->KeepAcrossScenes();
        node->AddComponent<P_CollectionManager>();
        P_GameManager::OnGameDataInitialised.Raise();
    }
    // The instance pointer is static and outlives the fixture, so it is cleared lest the next test
    // find this one's manager.
    ~DailyBonusModelTest() override { P_CollectionManager::Instance = nullptr; }

    static void Rescue(const std::vector<std::string>& memberIds) {
        for (const std::string& id : memberIds) {
            // The ids must be in the member table, as the result is dereferenced unchecked.
            const MemberConfigItem& member = *Global::MemberConfig().FindItemById(id);
            // Positions in the table count from 1 and pickups from 0, so position 1 is pickup 0.
            Level(member.m_level_id).SetPickupCollected(member.m_level_pos - 1, true);
        }
    }

    static const DailyLoginGroupVO& Group(const DailyLoginVO& model, int id) {
        // The first star opens the iterator and the second the stored pointer. The id has to be
        // present, since the end iterator is not tested for.
        return **std::ranges::find(model.Groups(), id, &DailyLoginGroupVO::m_id);
    }
};

TEST_F(DailyBonusModelTest, AGroupPaysByWhoIsBackAndACompleteOneAsIfItHadItsLeader) {
    // 10101 leads group 101 of six; 10107 leads group 102.
    const std::tuple<std::vector<std::string>, GroupColletionState, int> cases[]{
        {{}, NoneFound, 0},
        {{"10101", "10103"}, VipFound, kVip + kMember},
        {{"10102", "10104"}, VipMissing, 2 * kMember},
        {{"10101", "10102", "10103", "10104", "10105", "10106"}, AllComplete, kVip + kGroup + 5 * kMember},
    };
    for (const auto& [rescued, state, coins] : cases) {
        // A new game for each case keeps earlier rescues from adding up. The complete group then
        // comes to 15 + 20 + 5 * 5 = 60.
        StartNewGame();
        Rescue(rescued);
        const std::unique_ptr<DailyLoginVO> model = DailyLoginVO::Build(Global::GameData().Get());
        const DailyLoginGroupVO& group = Group(*model, 101);
        EXPECT_EQ(group.m_collectionState, state) << rescued.size();
        EXPECT_EQ(group.m_rewards, coins) << rescued.size();
        EXPECT_EQ(model->m_totalRewards, coins) << rescued.size();
        EXPECT_EQ(group.m_members.front().ID(), 10101);
        EXPECT_EQ(group.m_vip->ID(), 10101);
    }
}

TEST_F(DailyBonusModelTest, OddRowsAreLeftOutOrGroupedAsZeroAndTheTreeKeepsTableOrder) {
    std::vector<MemberConfigItem>& members = Global::MemberConfig().members;
    // Group "x" is read as 0, and rows 6, 7 and 8 drop out because of their zones. Zone 1002 stays
    // ahead of 1001 as in the table, while group 0 comes before 7 and members 3, 2, 1 come out as
    // 1, 2, 3.
    members = {Row("3", "7", "1002"), Row("2", "7", "1002"), Row("1", "7", "1002", 1), Row("4", "x", "1002"),
               Row("5", "1", "1001"), Row("6", "1", "0"),    Row("7", "1", "peak"),    Row("8", "1", "9999")};
    const std::unique_ptr<DailyLoginVO> model = DailyLoginVO::Build(Global::GameData().Get());
    std::vector<int> zones, groups, order;
    for (const DailyLoginZoneVO& zone : model->Zones()) zones.push_back(zone.ID());
    for (const DailyLoginGroupVO* group : model->Groups()) groups.push_back(group->m_id);
    for (const DailyLoginMemberVO* member : model->Members()) order.push_back(member->ID());
    EXPECT_THAT(zones, ElementsAre(1002, 1001));
    EXPECT_THAT(groups, ElementsAre(0, 7, 1));
    EXPECT_THAT(order, ElementsAre(4, 1, 2, 3, 5));
    EXPECT_EQ(model->m_totalRewards, 0);
    EXPECT_EQ(DailyLoginVO::Build(nullptr), nullptr);
}

}  // namespace
}  // namespace torvane
