#pragma once

#include "game/world/base/ITriggerable.h"
#include "game/world/base/SceneObject.h"
#include "game/world/hazards/PooledEffect.h"

namespace torvane {

class CrackPattern;
class MeshRenderer;

/// Runs cracks across a mesh, in fits and starts, from where the rope last took hold. The mesh must lie unturned and
/// unscaled at the origin of its node's grandparent.
class Crackable final : public SceneObject, public ITriggerable {
public:
    static void Describe(Type<Crackable>& type);

    /// Once a life.
    void Crack() { StartSequence(CR_Crack()); }
    /// The cracks made so far stay until the reset.
    void StopCracking() { m_ContinueCracking = false; }
    void PerformTriggeredAction() override { Crack(); }
    void Reset() override;

private:
    /// The segments made so far.
    struct Tally {
        int inAll = 0;
        int inLine = 0;
        int sincePause = 0;
        int allowedBeforePause = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Sequence CR_Crack();
    Sequence CR_RunLines(CrackPattern pattern);
    Vec2 HookOnMesh() const;
    void StartLine(CrackPattern& pattern, int triangle, Tally& tally);
    void ShowSegment(const CrackPattern& pattern, Tally& tally);
    float DrawWidth() const;
    int DrawSegmentsBeforePause() const;
    static void PlayCrackSound(Ref<Node> where);

    Ref<MeshRenderer> m_MeshFilter;
    std::shared_ptr<const Mesh> m_OriginalMesh;  // never changed: the renderer cracks a copy
    Ref<ParticleSystem> m_ParticleSystemCrackAppearingPrefab;
    PooledEffect m_ParticleSystemCrackAppearing{*this};
    bool m_HasStartedCracking = false;
    bool m_ContinueCracking = true;

    float m_CrackSizeMin = 0.12f;
    float m_CrackSizeMax = 0.27f;
    float m_TriangleMaxZDistBetweenPoints = 0.3f;
    float m_DifferenceFactorInComparingIfTwoPointsAreTheSame = 0.05f;
    int m_NumCracksToCreateAtOnceMin = 5;
    int m_NumCracksToCreateAtOnceMax = 8;
    int m_MinimumNumCrackSegementsNededToWaitBetweenCrackLines = 3;
    int m_MaxNumberOfCracksToGenerateTotal = 500;

    // Seconds
    float m_TimeBetweenEachCrackSegment = 0.005f;
    float m_TimeBetweenCrackLineMin = 0.7f;
    float m_TimeBetweenCrackLineMax = 0.9f;
    float m_PauseBeforeContinuingCrackLineMin = 0.28f;
    float m_PauseBeforeContinuingCrackLineMax = 0.35f;
};

}  // namespace torvane
