#include "game/core/GlobalEvents.h"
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
    timer->Pause();
    RunSeconds(2);
    EXPECT_NEAR(timer->GetTime(), 5, 0.01);
    timer->Resume();
    RunSeconds(2);
    EXPECT_NEAR(timer->GetTime(), 7, 0.01);
    timer->Stop();
    EXPECT_EQ(timer->GetTime(), 0);
}

TEST_F(UtilTest, StoredTextsAndPreferencesFallBackAsTheirReadersExpect) {
    EXPECT_TRUE(Util::ToValue("ON", false));
    EXPECT_FALSE(Util::ToValue("yes", true));
    EXPECT_EQ(Util::ToValue("abc", 5), 0);
    EXPECT_EQ(Util::GetPrefOrCreateIfNotExist("Volume", 0.5f), 0.5f);
    EXPECT_EQ(Util::GetPrefOrCreateIfNotExist("Volume", 1.0f), 0.5f);
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 1u);
    EXPECT_EQ(TermManager::Get("Nothing"), "LexoNoFound_Nothing");
    EXPECT_EQ(TermManager::Get("Hud_Metres"), "m");
}

class PoolTest : public SceneTest {
protected:
    static const PoolManager::PoolInfo& Pool() { return PoolManager::Instance().Pools().front(); }
    Ref<GameTimer> Take() { return PoolManager::GetPoolObject(m_Template, m_Parent); }

    Ref<GameTimer> m_Template = Spawn("{name: Dust, scale: 3, GameTimer: {}}")->GetComponent<GameTimer>();
    Ref<Node> m_Parent = Spawn("{position: [4, 5]}");
};

TEST_F(PoolTest, CopiesAreReusedAndDestroyedOnesPassedOver) {
    PoolManager::InitPool(m_Template, 1, 1);
    PoolManager::InitPool(m_Template, 2, 2);
    ASSERT_EQ(Pool().pool.size(), 2u);
    DestroyNow(Pool().pool.front()->GetNode());

    Ref<GameTimer> borrowed = Take();
    const Ref<GameTimer> copy = borrowed;
    EXPECT_EQ(Pool().create, 1);
    EXPECT_EQ(copy->GetNode().Position(), Vec3(4, 5, 0));
    EXPECT_EQ(copy->GetNode().LocalScale(), Vec3(1));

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
    EXPECT_EQ(Pool().max, 7);

    GlobalEvents::OnAboutToReturnToMenu.Raise();
    PoolManager::RepoolObject(m_Template, first);
    RunFrames();
    EXPECT_EQ(m_Parent->ChildCount(), 0);
    EXPECT_EQ(PoolManager::Instance().GetNode().ChildCount(), 3);
    EXPECT_EQ(Pool().pool.size(), 3u);
}

}  // namespace

}  // namespace torvane
