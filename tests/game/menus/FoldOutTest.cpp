/*
 * Checks that opening one fold-out closes the one that was open and shows the group which that one
 * names as its origin. The panels are built in code, each on a node of its own with a canvas
 * group.
 */
#include "engine/ui/CanvasGroup.h"
#include "game/menus/bars/UIFoldOut.h"
#include "support/EngineTest.h"

namespace torvane {
namespace {

using FoldOutTest = EngineTest;

template <class Panel>
Ref<Panel> MakePanel(std::string name, const Value& fields = Value::Map{}) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->AddComponent<CanvasGroup>();
    return node->AddComponent<Panel>(fields);
}

TEST_F(FoldOutTest, OpeningOneClosesTheOtherAndBringsBackItsOrigin) {
    const Ref<UIGroup> origin = MakePanel<UIGroup>("Origin");
    // The origin is given by node name, so its node is created first.
    const Ref<UIFoldOut> first = MakePanel<UIFoldOut>("First", Value::Map{{"m_OriginUIGroup", "Origin"}});
    const Ref<UIFoldOut> second = MakePanel<UIFoldOut>("Second");
    first->SetActiveState(true);
    RunFrames(1);

    second->SetActiveState(true);
    EXPECT_FALSE(first->m_GroupActive);
    EXPECT_TRUE(second->m_GroupActive);
    EXPECT_TRUE(origin->m_GroupActive);
}

}  // namespace
}  // namespace torvane
