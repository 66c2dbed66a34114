#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Animator;

/// An effect of the endless chest, and when in one of its grade animations it goes off.
struct PFXEvent {
    static void Describe(Type<PFXEvent>& type);

    std::string clipName;
    float time = 0;     // seconds into the clip
    std::string param;  // the effect's name, among the children of VFXList
};

/// Sets off the endless chest's effects at moments of its animations.
class EndlessBoxPFX final : public Component {
public:
    static void Describe(Type<EndlessBoxPFX>& type);

    void PlayPfx(const std::string& param);
    void HidePFX();

private:
    void OnCreate() override;

    Ref<Node> VFXList;
    std::vector<PFXEvent> PFXEvents;
    Ref<Animator> animator;
    std::vector<Ref<Node>> allVFX;
};

}  // namespace torvane
