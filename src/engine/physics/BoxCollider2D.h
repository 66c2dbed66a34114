#pragma once

#include "engine/physics/Collider2D.h"

namespace torvane {

/// A rectangular collider, centred on its offset.
class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Type<BoxCollider2D>& type);

    Vec2 Size() const { return m_Size; }
    void SetSize(const Vec2& size);

private:
    Form GetForm() const override;

    Vec2 m_Size{1};
};

}  // namespace torvane
