#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GadgetInPlayer;
class Renderer;

/// Another hook for the climber's hand, which takes the usual one's place while it is shown.
class GrappleOnPlayer final : public Component {
public:
    static void Describe(Type<GrappleOnPlayer>& type);

    void Init(Ref<GadgetInPlayer> gp);
    void SetActive(bool value);

private:
    Ref<Node> m_defaultGraple;
    Ref<Renderer> m_hookMesh;
    Ref<GadgetInPlayer> m_gadgetInPlayer;
};

}  // namespace torvane
