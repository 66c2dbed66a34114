#pragma once

#include "engine/scene/Component.h"

namespace torvane {

/// Paints a back wall in the colours of the zone that its level belongs to.
class AutoSetMeshColour final : public Component {
public:
    static void Describe(Type<AutoSetMeshColour>& type);

private:
    void OnStart() override;
    void Recolour();

    bool m_SetColour = false;  // it has been given colours of its own, and keeps them
};

}  // namespace torvane
