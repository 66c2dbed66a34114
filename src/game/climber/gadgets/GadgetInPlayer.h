#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class GadgetThrustOnPlayer;
class GrappleFollower;
class GrappleOnPlayer;
class JointedRenderer;
class Mesh;
class RigidBody3D;

/// The parts of the climber's model that skins and gadgets change. Whatever is not set is left alone.
class GadgetInPlayer final : public Component {
public:
    static void Describe(Type<GadgetInPlayer>& type);

    void ShowGadgetBelt(bool show) const { Show(GadgetBelt, show); }
    void ShowGadgetPropellerCover(bool show) const { Show(GadgetShield, show); }
    void ShowGadgetRadar(bool show) const { Show(GadgetRadar, show); }
    /// Shows it whatever the flag says.
    void ShowGadgetEXHook(bool show);
    void ShowGadgetRocket(bool show) const;

    void OpenThrust(std::function<void()> onOpened) const;
    void CloseThrust(std::function<void()> onClosed) const;
    /// Cuts a closing short.
    void FoldThrust() const;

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
    Ref<GadgetThrustOnPlayer> Thrust;
    Ref<Node> m_grappleBase;
    Ref<Node> m_grappleHook;
};

}  // namespace torvane
