#pragma once

#include "engine/scene/Type.h"

namespace torvane {

enum class MeshRegeneration { Manual, SimpleConstantlyComplexAfterEditing, AfterFinishedEditing, Constantly };
ENUM_NAMES(MeshRegeneration, Manual, SimpleConstantlyComplexAfterEditing, AfterFinishedEditing, Constantly)

/// What content gives a PolyMesh. It is a record of its own so that the bake can read it without the game.
struct PolyMeshFields {
    static void Describe(Type<PolyMeshFields>& type);

    /// Tells the kinds of terrain apart, in play as well.
    std::string m_MeshConfigName;
    std::vector<Vec3> m_KeyPoints;
    /// For each key point that starts a curved segment, a point that the curve bends out to.
    std::vector<Vec3> m_CurvePoints;
    std::vector<bool> m_IsCurve;
    float m_CurveDetail = 0.15f;
    /// Scales the setting's crags; 0 keeps the outline exactly as drawn.
    float m_Roughness = 1;
    /// 1 to 9999, or 0 if none has been chosen.
    int m_Seed = 0;
    /// Written as a node is, and laid over the template that the setting builds around.
    Value m_TemplateOverrides;

    bool m_BuildCollider2D = true;
    bool m_BuildCollider3D = false;
    float m_Collider3DDepth = 1;
    bool m_Collider3DBuildEdges = false;
    bool m_Collider3DBuildFront = false;
    int m_ColliderLayer = 0;

    Vec2 m_UVPosition{0};
    float m_UVScale = 1;
    float m_UVRotation = 0;

    bool m_UsingMeshGeneration = true;
    bool m_AutoRecentrePivotOnEdit = true;
    bool m_FullDebugLogOnGenerateJustThisMesh = false;

    // Filled in by the generator
    bool m_GenerateAsStatic = true;
    /// The outline's area, or 0 if nothing needed it.
    float m_MeshSize2D = 0;
    bool m_DynamicColor = false;

    // Kept for an outline editor
    int m_MeshGeneratorConfigChoiceIndex = 0;
    MeshRegeneration m_MeshRegenerationStyle = MeshRegeneration::Manual;
    bool m_MakeUniqueOnDuplication = true;
    bool m_EditorPointsNeedReloading = false;
    int instanceID = 0;
};

}  // namespace torvane
