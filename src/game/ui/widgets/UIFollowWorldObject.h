#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class Camera;
class RectTransform;

/// Keeps an element over a thing in the world. The element is anchored at the centre of the screen.
class UIFollowWorldObject final : public Component {
public:
    static void Describe(Type<UIFollowWorldObject>& type);

    /// Moves there now, and stays.
    void UpdateOnce();
    /// A fixed axis keeps the element's own coordinate.
    void FixAxis(bool fixX, bool fixY);

    Ref<Node> m_WorldObjToFollow;
    Vec3 m_Offset{0};  // world units

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool m_fixX = false;
    bool m_fixY = false;

    Ref<RectTransform> m_MyRectTransform;
    Ref<RectTransform> m_RectTransOfMainCanvas;
    Ref<Camera> m_currentCamera;
    bool m_StopUpdate = false;
};

}  // namespace torvane
