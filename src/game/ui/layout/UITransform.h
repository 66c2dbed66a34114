#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class RectTransform;

/// Short ways to place an element from code.
class UITransform final : public Component {
public:
    static void Describe(Type<UITransform>& type);

    /// The screen's, in pixels, unless one was set.
    float Width() const;
    void SetWidth(float width);
    void SetSize(float topOffset, float bottomOffset, float leftOffset, float rightOffset);
    /// With autoAlign it also takes its authored margins.
    void SetParent(Ref<Node> parent, bool autoAlign);
    void SetPos(float x, float y) { GetNode().SetLocalPosition({x, y, 0}); }
    void SetScale(float scale) { GetNode().SetLocalScale(Vec3(scale)); }
    void SetRotation(float angle) { GetNode().SetEulerAngles({0, 0, angle}); }

    /// How far it can slide to either side.
    Vec2 m_horizontalRange{0};

private:
    void OnCreate() override;

    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    float m_width = 0;
    Ref<RectTransform> m_transform;
};

}  // namespace torvane
