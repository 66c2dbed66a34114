// The row of a level's pickups on the pause and end screens, and the close look at one item of the collection.
#include "engine/render/Renderer.h"
#include "engine/ui/text/Text.h"
#include "game/presentation/scenery/Rotate3DWorld.h"
#include "game/progression/collections/UICollectionListItem.h"
#include "game/progression/collections/UICollectionListView.h"
#include "game/progression/collections/UICollectionSharePanel.h"
#include "game/ui/framework/UIGroup.h"
#include "game/world/pickups/InGamePickupVO.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

// Works on a spawned row whose slots are reused by each setup, so a later setup has to replace
// what an earlier one left in them.
class CollectedItemsTest : public SavedGameTest {
public:
    // The two flags are independent: a pickup can be collected without being new, which is the
    // case of one found on an earlier climb.
    static InGamePickupVO Pickup(std::string id, bool collected, bool justNow, int reward) {
        InGamePickupVO vo = InGamePickupVO::Create(std::move(id));
        vo.pickupState = collected ? PickupState::Collected : PickupState::NotCollected;
        vo.isJustCollected = justNow;
        vo.reward = reward;
        return vo;
    }

    static bool IsShown(const Ref<Node>& slot, std::string_view part) {
        return slot->FindDescendant(part)->IsActiveSelf();
    }
    // Gives null when the slot holds no model, which the tests use as a sign of a missing item.
    // The stage itself must exist, as it is dereferenced.
    static Ref<Node> ModelOf(const Ref<UICollectionListItem>& slot) {
        return slot->GetNode().FindDescendant("Stage")->FindDescendant("Model");
    }

    Ref<UICollectionListView> m_Row = Spawn("use: UI/Collections/ListView")->GetComponent<UICollectionListView>();
};

TEST_F(CollectedItemsTest, TheRowFillsASlotAFrameAndShowsOnlyThisClimbsFindsAsNew) {
    // Two pickups go into a row of three slots, so the third has to present itself as missing.
    m_Row->Setup({Pickup("10101", true, true, 30), Pickup("500009", true, false, 10)});
    const std::vector<Ref<UICollectionListItem>> slots = m_Row->ItemList();
    ASSERT_EQ(slots.size(), 3u);
    RunFrames(1);
    EXPECT_TRUE(slots[0]->IsCollected());
    EXPECT_FALSE(slots[1]->IsCollected()) << "one slot a frame while the row is showing";
    // Three frames in all fill the three slots; checking the later slots any sooner would find
    // them still empty.
    RunFrames(2);

    const Ref<Node> rescued = slots[0]->GetNode();
    EXPECT_EQ(rescued->Name(), "Collection_10101");
    EXPECT_TRUE(IsShown(rescued, "New"));
    EXPECT_FALSE(IsShown(rescued, "Reward")) << "the coins wait for the end screen to show them";
    EXPECT_EQ(rescued->FindDescendant("Amount")->GetComponent<Text>()->GetText(), "+30");
    ASSERT_TRUE(ModelOf(slots[0]));
    EXPECT_EQ(ModelOf(slots[0])->LocalScale(), Vec3(50));

    const Ref<Node> foundBefore = slots[1]->GetNode();
    // An item found earlier keeps its model and counts as collected, but gets neither the new mark
    // nor, later on, its reward of 10.
    EXPECT_TRUE(slots[1]->IsCollected());
    EXPECT_TRUE(ModelOf(slots[1]));
    EXPECT_FALSE(IsShown(foundBefore, "New"));
    EXPECT_FALSE(IsShown(foundBefore, "Reward"));

    EXPECT_FALSE(slots[2]->IsCollected());
    EXPECT_FALSE(ModelOf(slots[2]));
    EXPECT_TRUE(IsShown(slots[2]->GetNode(), "Missing"));

    // The end screen shows the rewards, popping the slots in one after another.
    EXPECT_FLOAT_EQ(m_Row->ShowCurrentCollectedItems(true, true), 1.35f);
    RunSeconds(0.15f);
    EXPECT_GT(rescued->LocalScale().x, 0.1f);
    EXPECT_EQ(foundBefore->LocalScale().x, 0) << "the second waits 0.3 s";
    // Together with the 0.15 s above this makes the full 1.35 s, after which the slots must have
    // reached their normal size.
    RunSeconds(1.2f);
    for (const Ref<UICollectionListItem>& slot : slots) EXPECT_NEAR(slot->GetNode().LocalScale().x, 1, 1e-4);
    EXPECT_TRUE(IsShown(rescued, "Reward"));
    EXPECT_FALSE(IsShown(foundBefore, "Reward"));

    // More than three pickups: the row has no room for the fourth. A hidden row is filled at once.
    m_Row->SetActive(false);
    // No frame is run before the checks, since a hidden row does not spread the work over frames.
    // The third pickup lands in the last slot, and the first slot, collected before, must now read
    // as not collected.
    m_Row->Setup({Pickup("10101", false, false, 0), Pickup("10102", false, false, 0), Pickup("10103", true, true, 5),
                  Pickup("500009", true, true, 5)});
    EXPECT_EQ(slots[2]->GetNode().Name(), "Collection_10103");
    EXPECT_FALSE(slots[0]->IsCollected());
    // Without the animation there is nothing to wait for, so the time is 0.
    EXPECT_EQ(m_Row->ShowCurrentCollectedItems(false, false), 0);
}

// The panel has two groups, a letter to read and a showcase with a turntable, and one shows at a
// time. The item's class decides which, and the turntable rotates only with the showcase.
TEST_F(CollectedItemsTest, TheCloseLookReadsALetterAndTurnsAModel) {
    const Ref<Node> node = Spawn("use: UI/Collections/SharePanel");
    UICollectionSharePanel& panel = *node->GetComponent<UICollectionSharePanel>();
    const Ref<UIGroup> letter = node->FindDescendant("Letter")->GetComponent<UIGroup>();
    const Ref<UIGroup> showcase = node->FindDescendant("Showcase")->GetComponent<UIGroup>();
    const Ref<Node> turntable = node->FindDescendant("Turntable");
    RunFrames(1);

    panel.ShowSharePanel("500006");  // of the third class, which is read rather than turned
    RunFrames(1);
    EXPECT_FALSE(turntable->GetComponent<Rotate3DWorld>()->IsEnabled());
    EXPECT_TRUE(letter->m_GroupActive);
    EXPECT_FALSE(showcase->m_GroupActive);
    // The text is looked up by a term built from the item's id, so the term is compared and not
    // the translated words.
    EXPECT_EQ(node->FindDescendant("Words")->GetComponent<Text>()->Term(), "Collection_Desc_500006");

    panel.ShowSharePanel("500001");
    RunFrames(1);
    EXPECT_FALSE(letter->m_GroupActive);
    EXPECT_TRUE(showcase->m_GroupActive);
    EXPECT_TRUE(turntable->GetComponent<Rotate3DWorld>()->IsEnabled());
    ASSERT_EQ(turntable->ChildCount(), 1);
    const Ref<Node> model = turntable->Child(0);
    EXPECT_EQ(model->LocalScale(), Vec3(150));

    // The panel is shown again without being closed first, so replacing the model is up to the
    // showing itself.
    panel.ShowSharePanel("500002");
    RunFrames(1);
    EXPECT_EQ(turntable->ChildCount(), 1) << "the earlier model is gone";

    panel.ButtonClose();
    RunFrames(1);
    EXPECT_FALSE(panel.m_GroupActive);
    EXPECT_FALSE(showcase->m_GroupActive);
    EXPECT_FALSE(turntable->GetComponent<Rotate3DWorld>()->IsEnabled());
    // Closing keeps the model under the turntable and only switches its renderers off, so the
    // child can still be fetched here.
    for (const Ref<Renderer>& renderer : turntable->Child(0)->GetComponentsInChildren<Renderer>())
        EXPECT_FALSE(renderer->IsEnabled());
}

}  // namespace
}  // namespace torvane
