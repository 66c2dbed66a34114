#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class JointedRenderer;

/// The climber's double, who rides in the helicopter. The real model is hidden for as long as this one is shown.
class PlayerInHelicopter final : public Component {
public:
    static constexpr std::string_view K_PRFAB_PATH = "InGame/PlayerInHelicopter";
    static constexpr char K_STARTACTION_STATE_NAME[] = "StartAction";

    static void Describe(Type<PlayerInHelicopter>& type);
    /// The target is the climber's model.
    static Ref<PlayerInHelicopter> Create(Ref<Node> target);

    void Init(Ref<Node> target);
    bool Active() const { return GetNode().IsActiveSelf(); }
    void SetActive(bool value);
    void Reset() { SetActive(true); }
    void SetIdleState(const std::string& state);
    /// Takes the seat that the chosen helicopter has near that marker.
    void SetParent(Ref<Node> p);

private:
    void OnCreate() override;
    void OnPlayerStartLevel() { SetIdleState(K_STARTACTION_STATE_NAME); }
    Sequence CR_OnInitFlow();

    Ref<Node> m_targetObject;
    int m_targetLayer = 0;
    std::string m_animName;
    Ref<JointedRenderer> m_meshRender;
    Ref<Node> m_anchor;
    Vec3 m_angOffset{0, 130, 0};  // degrees
    float m_prepareTime = 1.8f;   // seconds
};

}  // namespace torvane
