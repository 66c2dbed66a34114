#pragma once

#include "engine/audio/SoundHandle.h"
#include "engine/physics/Contacts.h"
#include "game/world/base/SceneObject.h"

namespace torvane {

class PhysicalObject;
class Renderer;

/// Falling water. It spins whatever enters, carries it down, and knocks the climber's rope loose.
class Waterfall final : public SceneObject, public ITriggerListener2D {
public:
    static void Describe(Type<Waterfall>& type);

    void Reset() override;
    void StartSounds();
    /// Fades out its roar: it is put away, switched off or gone.
    void StopSounds();

private:
    /// The name of a material's one texture. Any other name is taken for one of its parameters.
    static constexpr const char* kMainTexture = "_MainTex";

    void OnLateUpdate() override;
    void SetupFromSpawned() override;
    void TidyUpOnSubSceneRemoved() override;
    void OnDisable() override { StopSounds(); }
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Vec2 Current() const;
    /// The share of the water's force that the object feels.
    float GripOn(const PhysicalObject& object) const;

    Ref<Renderer> m_WaterWithAnimatingUvs;
    Ref<Node> m_SoundPosition;
    SoundHandle m_Ambience = SoundHandle::None;
    std::string m_TextureName = kMainTexture;
    Vec2 m_UvOffset{0};
    float m_WaterAnimRate = 2;  // lengths of the texture a second

    float m_ForceDownward = 20;      // a speed
    float m_ForceToTheSideMax = 10;  // a speed
    bool m_ApplySideWaysForce = false;
    float m_TorqueOnBeingPulledDown = 200;
    float m_TimeToAccelerateToWaterfallForce = 0.25f;  // seconds
    float m_AmountToScaleDownForceForLargeObjects = 0.2f;
};

}  // namespace torvane
