#pragma once

#include "engine/scene/Component.h"

namespace torvane {

struct JointedMesh;
struct Material;
class Mesh;

/// The meshes and colours that dress the climber and the rope. It sits on a skin's template.
class CharacterSkin final : public Component {
public:
    static void Describe(Type<CharacterSkin>& type);

    std::shared_ptr<const JointedMesh> CharacterMesh;
    // The gear as it is carried.
    std::shared_ptr<const Mesh> HookMesh;
    std::shared_ptr<const Mesh> GrappleMesh;
    // The hook once it has been shot.
    std::shared_ptr<const Mesh> GrappleHookTravelling;
    std::shared_ptr<const Mesh> GrappleHookConnected;
    Color LineColor;
    /// If set, the body is drawn with this as well.
    std::shared_ptr<const Material> ExtraMat;
};

}  // namespace torvane
