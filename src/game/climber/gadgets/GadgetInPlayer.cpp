/*
 * Gives skins and gadgets one place to switch parts of the climber's model, without knowing which
 * parts a given model has. Calls either toggle a node, pass on to the thruster or grip hook
 * component, or swap meshes and add effects. Optional parts are checked at the point of use, so a
 * call for a missing one does nothing.
 */
#include "game/climber/gadgets/GadgetInPlayer.h"

#include "engine/physics/RigidBody3D.h"
#include "engine/render/JointedRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/climber/gadgets/GadgetThrustOnPlayer.h"
#include "game/climber/model/GrappleFollower.h"
#include "game/climber/model/GrappleOnPlayer.h"

namespace torvane {

REGISTER_COMPONENT(GadgetInPlayer);

void GadgetInPlayer::Describe(Type<GadgetInPlayer>& type) {
    // Required because AddVFX uses it without a check, unlike the parts that the methods below
    // reach.
    type.Required("m_grappleFollower", &GadgetInPlayer::m_grappleFollower);
    type.Field("GadgetBelt", &GadgetInPlayer::GadgetBelt);
    type.Field("GadgetShield", &GadgetInPlayer::GadgetShield);
    type.Field("GadgetRadar", &GadgetInPlayer::GadgetRadar);
    type.Field("GadgetEXHook", &GadgetInPlayer::GadgetEXHook);
    type.Field("Thrust", &GadgetInPlayer::Thrust);
    type.Field("m_skinMeshRenderer", &GadgetInPlayer::m_skinMeshRenderer);
    type.Field("m_rigibody", &GadgetInPlayer::m_rigibody);
    type.Field("m_grappleBase", &GadgetInPlayer::m_grappleBase);
    type.Field("m_grappleHook", &GadgetInPlayer::m_grappleHook);
}

void GadgetInPlayer::Show(Ref<Node> part, bool show) {
    if (part) part->SetActive(show);
}

void GadgetInPlayer::ShowGadgetEXHook(bool) {
    // The flag is ignored, so passing false runs Init as well and hides nothing.
    if (GadgetEXHook) GadgetEXHook->Init(this);
}

void GadgetInPlayer::ShowGadgetRocket(bool show) const {
    if (Thrust) Thrust->SetActive(show);
}

void GadgetInPlayer::OpenThrust(std::function<void()> onOpened) const {
    // Without a thruster the callback is dropped and not called, so nothing that must happen may
    // depend on it alone.
    if (Thrust) Thrust->Open(std::move(onOpened));
}

void GadgetInPlayer::CloseThrust(std::function<void()> onClosed) const {
    if (Thrust) Thrust->Close(std::move(onClosed));
}

void GadgetInPlayer::FoldThrust() const {
    if (Thrust) Thrust->Fold();
}

void GadgetInPlayer::SetHookMesh(std::shared_ptr<const Mesh> grappleBase,
                                 std::shared_ptr<const Mesh> grappleHook) const {
    BindMeshToObject(m_grappleBase, std::move(grappleBase));
    BindMeshToObject(m_grappleHook, std::move(grappleHook));
}

void GadgetInPlayer::BindMeshToObject(Ref<Node> target, std::shared_ptr<const Mesh> mesh) {
    // A missing node and a node without a renderer are treated alike: the mesh is let go and the
    // model keeps its look.
    if (const Ref<MeshRenderer> renderer = target ? target->GetComponent<MeshRenderer>() : nullptr)
        renderer->SetMesh(std::move(mesh));
}

void GadgetInPlayer::AddVFX(std::string_view vfxPath) const {
    const Ref<Node> original = LoadTemplate(vfxPath);
    if (!original) return;

    // Each call adds another instance and keeps no reference to it, so two calls with one path
    // leave two effects.
    const Ref<Node> effect = Instantiate(original, m_grappleFollower->GetNode());
    effect->SetLocalScale(Vec3(1));
    effect->SetLocalPosition(Vec3(0));
    effect->SetLocalRotation(kNoRotation);
}

}  // namespace torvane
