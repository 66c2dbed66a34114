#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GrappleFollower;

/// Ties the climber's figures in a test scene to the body and the hook that they follow.
class PlayerTester final : public Component {
public:
    static void Describe(Type<PlayerTester>& type);

private:
    void OnStart() override;

    std::vector<Ref<GrappleFollower>> m_followers;
    Ref<Node> m_bodyNode;
    Ref<Node> m_grappleNode;
};

}  // namespace torvane
