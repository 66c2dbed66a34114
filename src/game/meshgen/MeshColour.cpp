/*
 * Registers the component and describes its colour by name.
 */
#include "game/meshgen/MeshColour.h"

namespace torvane {

REGISTER_COMPONENT(MeshColour);

void MeshColour::Describe(Type<MeshColour>& type) {
    type.Field("meshColour", &MeshColour::meshColour);
}

}  // namespace torvane
