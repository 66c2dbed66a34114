/*
 * Registers the skin component and ties its fields to the names under which data supplies them, so
 * a name changed here must change in that data too. PlayerController reads the fields when it
 * dresses the climber.
 */
#include "game/climber/CharacterSkin.h"

#include "engine/render/JointedRenderer.h"

namespace torvane {

REGISTER_COMPONENT(CharacterSkin);

void CharacterSkin::Describe(Type<CharacterSkin>& type) {
    type.Field("CharacterMesh", &CharacterSkin::CharacterMesh);
    type.Field("HookMesh", &CharacterSkin::HookMesh);
    type.Field("GrappleMesh", &CharacterSkin::GrappleMesh);
    type.Field("GrappleHookTravelling", &CharacterSkin::GrappleHookTravelling);
    type.Field("GrappleHookConnected", &CharacterSkin::GrappleHookConnected);
    type.Field("LineColor", &CharacterSkin::LineColor);
    type.Field("ExtraMat", &CharacterSkin::ExtraMat);
}

}  // namespace torvane
