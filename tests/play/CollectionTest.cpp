// Groups of survivors, as whole climbs complete them.
#include "game/progression/collections/P_CollectionManager.h"
#include "play/PlayTest.h"
#include "playtest/Controls.h"
#include "playtest/Route.h"

namespace torvane {
namespace {

using CollectionTest = PlayTest;

TEST_F(CollectionTest, RescuingTheLastOfAGroupListsItAtTheFlag) {
    // The first two levels hold the six of the walking club between them.
    EnterLevel("100101");
    ASSERT_EQ(Do("climb all")["pickups"].AsInt(), 3);
    EXPECT_THAT(P_CollectionManager::Instance->LastLevelCompleteGroups(), testing::IsEmpty());
    Game().ClickWhenReady("NormalButtons/Next");

    Route::ToLevel(Game(), "100102");
    ASSERT_EQ(Do("climb all")["pickups"].AsInt(), 3);
    EXPECT_THAT(P_CollectionManager::Instance->LastLevelCompleteGroups(), testing::ElementsAre("101"));
}

}  // namespace
}  // namespace torvane
