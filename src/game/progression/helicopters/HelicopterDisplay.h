#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Shows the helicopter that the player has chosen.
class HelicopterDisplay final : public Component {
public:
    static void Describe(Type<HelicopterDisplay>& type);

    /// Catches up with a new choice.
    void ChangeSkin();

    /// Where the climber sits.
    Ref<Node> m_playerMarker;

private:
    void OnStart() override { ChangeSkin(); }
    size_t ChosenModel() const;

    std::vector<Ref<Node>> m_displayList;  // templates, by the last digit of a helicopter's id
    Ref<Node> m_meshAnchor;
};

}  // namespace torvane
