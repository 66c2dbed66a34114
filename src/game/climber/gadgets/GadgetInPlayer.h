#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GrappleFollower;
class GrappleOnPlayer;
class JointedRenderer;
class Mesh;
class RigidBody3D;

/// The parts of the climber's model that skins and gadgets change. Whatever is not set is left alone.
// TODO: the thruster pack (Thrust, ShowGadgetRocket, OpenThrust, CloseThrust).
class GadgetInPlayer final : public Component {
public:
    static void Describe(Type<GadgetInPlayer>& type);

    void ShowGadgetBelt(bool show) const { Show(GadgetBelt, show); }
    void ShowGadgetPropellerCover(bool show) const { Show(GadgetShield, show); }
    void ShowGadgetRadar(bool show) const { Show(GadgetRadar, show); }
    /// Shows it whatever the flag says.
    void ShowGadgetEXHook(bool show);

    void SetHookMesh(std::shared_ptr<const Mesh> grappleBase, std::shared_ptr<const Mesh> grappleHook) const;
    /// Hangs an effect on the model.
    void AddVFX(std::string_view vfxPath) const;

    Ref<GrappleFollower> m_grappleFollower;
    Ref<JointedRenderer> m_skinMeshRenderer;
    Ref<RigidBody3D> m_rigibody;

private:
    static void Show(Ref<Node> part, bool show);
    static void BindMeshToObject(Ref<Node> target, std::shared_ptr<const Mesh> mesh);

    Ref<Node> GadgetBelt;
    Ref<Node> GadgetShield;
    Ref<Node> GadgetRadar;
    Ref<GrappleOnPlayer> GadgetEXHook;
    Ref<Node> m_grappleBase;
    Ref<Node> m_grappleHook;
};

}  // namespace torvane
