// One attempt at a level, from the loading screen to the flag.
#include "play/PlayTest.h"

namespace torvane {
namespace {

using LevelFlowTest = PlayTest;

TEST_F(LevelFlowTest, TheIntroLeadsToTheFirstShot) {
    EnterLevel("BareLevel");
    EXPECT_EQ(Do("state")["gameState"].AsText(), "ReadyToStart");
}

}  // namespace
}  // namespace torvane
