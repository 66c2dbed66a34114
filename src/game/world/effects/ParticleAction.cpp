/*
 * Starts the node's particles when the level's start sequence or a dialog ends, and stops and
 * clears them when triggered. OnCreate finds the particle system that the handlers subscribed in
 * OnStart rely on.
 */
#include "game/world/effects/ParticleAction.h"

#include "engine/particles/ParticleSystem.h"
#include "game/core/level/LevelManager.h"
#include "game/tutorial/dialogs/P_DialogManager.h"

namespace torvane {

REGISTER_COMPONENT(ParticleAction);

void ParticleAction::OnCreate() {
    m_ParticleSystem = GetComponent<ParticleSystem>();
}

void ParticleAction::OnStart() {
    LevelManager::OnStartSequenceFinished.Subscribe(this, &ParticleAction::HandleEventStartSequenceFinished);
    P_DialogManager::OnDialogFinished.Subscribe(this, &ParticleAction::OnDialogFinished);
}

void ParticleAction::HandleEventStartSequenceFinished() {
    // While the first dialog is still to come, the start is left to OnDialogFinished.
    if (!P_DialogManager::IsFirstDialog()) m_ParticleSystem->Play();
}

void ParticleAction::OnDialogFinished() {
    m_ParticleSystem->Play();
}

void ParticleAction::PerformTriggeredAction() {
    m_ParticleSystem->Stop();
    m_ParticleSystem->Clear();
}

}  // namespace torvane
