#pragma once

#include <source_location>

#include "game/world/base/SceneObject.h"

namespace torvane {

class GrappleScript;

/// A scene object that can move, and that the rope can hold. Every reset puts it back where it began.
class DynamicObject : public SceneObject {
public:
    static void Describe(Type<DynamicObject>& type);

    void Reset() override;
    /// Notes the place to go back to. An object without a parent keeps none.
    virtual void BackupCurrentPositionAndRotation(bool forceBackup);

    virtual void GrappleConnected(GrappleScript& grapple);
    virtual void GrappleDisconnected() { m_IsGrappleAttachedToMe = false; }
    /// The caller is named when an object that cannot tell is asked.
    virtual bool IsCurrentlyInMotion(std::source_location caller = std::source_location::current()) const;

    float TimeLastReset() const { return m_TimeLastReset; }

    bool m_IsGrappleAttachedToMe = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void ResetFromSubsceneLoad() override;
    void TidyUpOnSubSceneRemoved() override;
    virtual void ResetPositionAndRotation();

    static constexpr float kNeverReset = 999999.9f;

    Ref<Node> m_OriginalParent;
    Ref<GrappleScript> m_ConnectedGrapple;  // the last to attach, even once it has let go
    float m_TimeLastReset = kNeverReset;
    Vec3 m_InitialPosition{0};
    Quat m_InitialRotation = kNoRotation;

private:
    bool m_backuped = false;
};

}  // namespace torvane
