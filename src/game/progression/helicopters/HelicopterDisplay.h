#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shows the helicopter that the player has chosen.
// TODO: only the interface so far.
class HelicopterDisplay final : public Component {
public:
    Ref<Node> m_playerMarker;
};

}  // namespace torvane
