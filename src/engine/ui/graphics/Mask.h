#pragma once

#include "engine/ui/Widget.h"

namespace torvane {

/// Hides whatever of its node and descendants lies outside the rectangle, from the eye and from the pointer.
class Mask final : public Widget {
public:
    static void Describe(Type<Mask>& type);

    void Affect(Placement& placement) const override;

private:
    float m_Radius = 0;  // of the corners
};

}  // namespace torvane
