/*
 * Seats a copy of the climber in the helicopter and plays its animations until the level starts.
 * Create builds the figure from a template and calls Init, which copies the model's mesh and
 * starts CR_OnInitFlow. That sequence finds the seat, shows the figure in place of the model, and
 * plays the start action after m_prepareTime. SetActive(false) later brings the model back.
 */
#include "game/climber/model/PlayerInHelicopter.h"

#include "engine/anim/Animator.h"
#include "engine/render/JointedRenderer.h"
#include "game/climber/gadgets/GadgetInPlayer.h"
#include "game/core/Global.h"
#include "game/core/GlobalEvents.h"
#include "game/core/level/LevelManager.h"
#include "game/core/save/GameData.h"
#include "game/core/util/NodeUtil.h"
#include "game/progression/helicopters/HelicopterConfig.h"
#include "game/progression/helicopters/HelicopterDisplay.h"

namespace torvane {

REGISTER_COMPONENT(PlayerInHelicopter);

void PlayerInHelicopter::Describe(Type<PlayerInHelicopter>& type) {
    type.Field("m_animName", &PlayerInHelicopter::m_animName);
    type.Field("m_meshRender", &PlayerInHelicopter::m_meshRender);
    type.Field("m_angOffset", &PlayerInHelicopter::m_angOffset);
    type.Field("m_prepareTime", &PlayerInHelicopter::m_prepareTime);
}

Ref<PlayerInHelicopter> PlayerInHelicopter::Create(Ref<Node> target) {
    const Ref<PlayerInHelicopter> figure = Instantiate(LoadTemplate<PlayerInHelicopter>(K_PRFAB_PATH));
    figure->Init(target);
    return figure;
}

void PlayerInHelicopter::OnCreate() {
    GlobalEvents::OnPlayerStartingLevel.Subscribe(this, &PlayerInHelicopter::OnPlayerStartLevel);
}

void PlayerInHelicopter::Init(Ref<Node> target) {
    GetNode().SetName("PlayerInHelicopter");
    m_targetObject = target;
    // Read before SetActive(true) changes it, since SetActive(false) puts this value back.
    m_targetLayer = target->Layer();

    const Ref<GadgetInPlayer> model = target->GetComponent<GadgetInPlayer>();
    if (model && model->m_skinMeshRenderer && m_meshRender) m_meshRender->SetMesh(model->m_skinMeshRenderer->GetMesh());

    m_anchor = nullptr;
    if (m_animName.empty()) m_animName = K_STARTACTION_STATE_NAME;
    SetIdleState(m_animName);
    StartSequence(CR_OnInitFlow());
}

Sequence PlayerInHelicopter::CR_OnInitFlow() {
    co_await EndOfFrame();
    if (const Ref<HelicopterDisplay> helicopter = LevelManager::instance->Helicopter())
        m_anchor = helicopter->m_playerMarker;
    // Without a helicopter the figure keeps the place it has and is shown all the same.
    if (m_anchor) SetParent(m_anchor);
    co_await EndOfFrame();

    // This sequence hides the real model only now, after the double has been given its seat.
    SetActive(true);
    co_await Seconds(m_prepareTime);
    SetIdleState(K_STARTACTION_STATE_NAME);
}

void PlayerInHelicopter::SetActive(bool value) {
    GetNode().SetActive(value);
    if (!m_targetObject) return;
    // A change of layer hides the model while its node stays active.
    value ? Util::SetChildrenLayer(m_targetObject, "EditorOnly")
          : Util::SetChildrenLayer(m_targetObject, m_targetLayer);
}

void PlayerInHelicopter::SetIdleState(const std::string& state) {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(state);
}

void PlayerInHelicopter::SetParent(Ref<Node> p) {
    GetNode().SetParent(p);
    const std::string& helicopterId = Global::GameData()->m_CurrrentHelicopterId;
    // Set after the parent, as the offset is relative to it. An unknown id skips this step.
    if (const HelicopterConfigItem* helicopter = Global::HelicopterConfig().FindHelicopterConfig(helicopterId))
        GetNode().SetLocalPosition(helicopter->offset);
    GetNode().SetLocalEulerAngles(m_angOffset);
}

}  // namespace torvane
