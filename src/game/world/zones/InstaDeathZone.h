#pragma once

#include "engine/base/Color.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Component.h"

namespace torvane {

class Renderer;

/// Kills any living thing that touches it, and flashes as it does.
class InstaDeathZone final : public Component, public ITriggerListener2D {
private:
    void OnCreate() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    Sequence CR_ReturnHazardBackToNormal();

    Ref<Renderer> m_HazardMaterial;  // the renderer that holds it
    Color m_OriginialHazardColor;
};

}  // namespace torvane
