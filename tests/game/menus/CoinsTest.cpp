/*
 * Checks that coins are spent and awarded exactly, and that both coin displays follow. Purchases
 * and awards go through the economy manager, which works on the balance in the saved game; the
 * plain display is then read back from its text, while the counter is tested alone with a target
 * of its own.
 */
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "game/menus/bars/UICoinCounter.h"
#include "game/menus/bars/UIUserCoins.h"
#include "game/progression/P_EconomyManager.h"
#include "support/SavedGameTest.h"

namespace torvane {
namespace {

class CoinsTest : public SavedGameTest {
public:
    // The economy manager is a member, so it is created before this body sets the balance to 250.
    CoinsTest() { Game().m_NumCredits = 250; }

    Ref<P_EconomyManager> m_Economy = Node::Create("Economy")->AddComponent<P_EconomyManager>();
};

TEST_F(CoinsTest, APurchaseTakesExactlyItsPriceOrNothing) {
    std::vector<int> refused;
    P_EconomyManager::OnFailedPurchase.Subscribe(m_Economy.Get(), [&](int cost) { refused.push_back(cost); });

    // The refused purchase must leave the 250 untouched, or the exact purchase after it would
    // fail.
    EXPECT_FALSE(m_Economy->AttemptPurchaseWithCredits(251));
    EXPECT_TRUE(m_Economy->HasEnoughCredits(250));
    EXPECT_TRUE(m_Economy->AttemptPurchaseWithCredits(250));
    EXPECT_EQ(Game().m_NumCredits, 0);
    EXPECT_EQ(refused, std::vector{251});
}

TEST_F(CoinsTest, ThePlainDisplayFollowsAwardsAndWidensForThem) {
    const Ref<Node> display = Instantiate(LoadTemplate("UI/Widgets/UserCoins"));
    RunFrames(1);
    m_Economy->AwardCredits(750);
    EXPECT_EQ(display->GetComponentInChildren<Text>()->GetText(), "1000");
    EXPECT_EQ(RectTransform::Of(*display).Width(), 195);
}

TEST_F(CoinsTest, TheCounterStepsToItsTargetAndNoFurther) {
    const Ref<Node> node = Node::Create("Counter");
    node->AddComponent<Text>();
    const Ref<UICoinCounter> counter = node->AddComponent<UICoinCounter>(Value::Map{{"m_coinText", "."}});
    // The text shows 20 at once. 890 is no multiple of 20, so counting on in twenties would pass
    // from 880 to 900 unless the last step is cut short.
    counter->Add(890);
    EXPECT_EQ(counter->CoinText(), "20");
    RunFrames(180);
    EXPECT_EQ(counter->CoinText(), "890");
}

}  // namespace
}  // namespace torvane
