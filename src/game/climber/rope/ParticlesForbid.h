#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// The mark that flashes where a tap found nothing to hold.
class ParticlesForbid final : public Component {
public:
    static void Describe(Type<ParticlesForbid>& type);

    void Show();
    void Hide() { mChildForbidAnim->SetActive(false); }

private:
    Ref<Node> mChildForbidAnim;
};

}  // namespace torvane
