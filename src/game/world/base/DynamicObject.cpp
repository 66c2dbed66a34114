/*
 * Remembers where an object stood under its parent and puts it back there on every reset. The note
 * is taken at creation and kept from then on unless a caller forces a new one, so objects that
 * have moved since do not lose their starting place. The rope's hold is a plain flag that creation
 * leaves alone but start and reset both clear.
 */
#include "game/world/base/DynamicObject.h"

#include "game/climber/rope/GrappleScript.h"

namespace torvane {

REGISTER_COMPONENT(DynamicObject);

void DynamicObject::Describe(Type<DynamicObject>& type) {
    type.Extends<SceneObject>();
    type.State("m_IsGrappleAttachedToMe", &DynamicObject::m_IsGrappleAttachedToMe);
    type.State("m_TimeLastReset", &DynamicObject::m_TimeLastReset);
}

void DynamicObject::OnCreate() {
    SceneObject::OnCreate();
    m_OriginalParent = GetNode().Parent();
    // With the flag still set, the unforced backup below would return without noting anything.
    m_backuped = false;
    BackupCurrentPositionAndRotation(false);
}

void DynamicObject::OnStart() {
    SceneObject::OnStart();
    m_IsGrappleAttachedToMe = false;
}

void DynamicObject::Reset() {
    SceneObject::Reset();
    m_IsGrappleAttachedToMe = false;
    m_TimeLastReset = Clock::Time();
    ResetPositionAndRotation();
}

void DynamicObject::ResetFromSubsceneLoad() {
    BackupCurrentPositionAndRotation(false);
    SceneObject::ResetFromSubsceneLoad();
}

void DynamicObject::TidyUpOnSubSceneRemoved() {
    if (PutAwayIfLeftBehind()) m_IsTidyUp = true;
}

void DynamicObject::BackupCurrentPositionAndRotation(bool forceBackup) {
    const Node& node = GetNode();
    if (!node.Parent() || (m_backuped && !forceBackup)) return;

    m_OriginalParent = node.Parent();
    m_InitialPosition = node.LocalPosition();
    m_InitialRotation = node.LocalRotation();
    m_backuped = true;
}

void DynamicObject::ResetPositionAndRotation() {
    if (!m_backuped) return;

    Node& node = GetNode();
    // The parent comes first because the noted position and rotation are local to it. Set under
    // another parent, the same numbers would mean a different place in the world.
    node.SetParent(m_OriginalParent);
    node.SetLocalPosition(m_InitialPosition);
    node.SetLocalRotation(m_InitialRotation);
}

void DynamicObject::GrappleConnected(GrappleScript& grapple) {
    m_ConnectedGrapple = grapple;
    m_IsGrappleAttachedToMe = true;
}

bool DynamicObject::IsCurrentlyInMotion(std::source_location caller) const {
    Log::Warning(
        "IsCurrentlyInMotion was called directly in DynamicObject by {} from function {}, instead of being overidden "
        "by a child class. Doing nothing.",
        GetNode().Name(), caller.function_name());
    return false;
}

}  // namespace torvane
