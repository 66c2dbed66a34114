#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Keeps distant scenery in view on a climb of any height. Near the world's origin it stands still, as real hills
/// would; further away it comes along with the camera, so that it is never left further behind than its slack.
class Backdrop final : public Component {
public:
    static void Describe(Type<Backdrop>& type);

    void OnLateUpdate() override;

private:
    Vec2 m_Slack{0};  // 0 follows the camera exactly
};

}  // namespace torvane
