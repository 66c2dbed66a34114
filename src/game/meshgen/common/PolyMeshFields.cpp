/*
 * Ties the keys of one terrain piece to its members, from its outline to its colliders and texture
 * placement. The recipe stays in MeshGeneratorConfig, and a piece only names it.
 */
#include "game/meshgen/common/PolyMeshFields.h"

namespace torvane {

void PolyMeshFields::Describe(Type<PolyMeshFields>& type) {
    type.Field("m_MeshConfigName", &PolyMeshFields::m_MeshConfigName);
    type.Field("m_KeyPoints", &PolyMeshFields::m_KeyPoints);
    type.Field("m_CurvePoints", &PolyMeshFields::m_CurvePoints);
    type.Field("m_IsCurve", &PolyMeshFields::m_IsCurve);
    type.Field("m_CurveDetail", &PolyMeshFields::m_CurveDetail);
    // Starts at 1, so a piece that leaves it out takes the setting's crags at their full size.
    type.Field("m_Roughness", &PolyMeshFields::m_Roughness);
    // Zero stands for no choice, so it cannot serve as a seed itself.
    type.Field("m_Seed", &PolyMeshFields::m_Seed);
    // Held as a plain Value, since what it may contain depends on the template named in
    // m_TemplateToConstructMeshAround.
    type.Field("m_TemplateOverrides", &PolyMeshFields::m_TemplateOverrides);
    type.Field("m_BuildCollider2D", &PolyMeshFields::m_BuildCollider2D);
    type.Field("m_BuildCollider3D", &PolyMeshFields::m_BuildCollider3D);
    type.Field("m_Collider3DDepth", &PolyMeshFields::m_Collider3DDepth);
    type.Field("m_Collider3DBuildEdges", &PolyMeshFields::m_Collider3DBuildEdges);
    type.Field("m_Collider3DBuildFront", &PolyMeshFields::m_Collider3DBuildFront);
    type.Field("m_ColliderLayer", &PolyMeshFields::m_ColliderLayer);
    type.Field("m_UVPosition", &PolyMeshFields::m_UVPosition);
    type.Field("m_UVScale", &PolyMeshFields::m_UVScale);
    type.Field("m_UVRotation", &PolyMeshFields::m_UVRotation);
    type.Field("m_UsingMeshGeneration", &PolyMeshFields::m_UsingMeshGeneration);
    type.Field("m_AutoRecentrePivotOnEdit", &PolyMeshFields::m_AutoRecentrePivotOnEdit);
    type.Field("m_FullDebugLogOnGenerateJustThisMesh", &PolyMeshFields::m_FullDebugLogOnGenerateJustThisMesh);
    // The generator fills this in, so a value written in content may be replaced.
    type.Field("m_GenerateAsStatic", &PolyMeshFields::m_GenerateAsStatic);
    // Zero can mean that the area was never worked out, so test for it before dividing by it.
    type.Field("m_MeshSize2D", &PolyMeshFields::m_MeshSize2D);
    type.Field("m_DynamicColor", &PolyMeshFields::m_DynamicColor);
    type.Field("m_MeshGeneratorConfigChoiceIndex", &PolyMeshFields::m_MeshGeneratorConfigChoiceIndex);
    type.Field("m_MeshRegenerationStyle", &PolyMeshFields::m_MeshRegenerationStyle);
    type.Field("m_MakeUniqueOnDuplication", &PolyMeshFields::m_MakeUniqueOnDuplication);
    type.Field("m_EditorPointsNeedReloading", &PolyMeshFields::m_EditorPointsNeedReloading);
    type.Field("instanceID", &PolyMeshFields::instanceID);
}

}  // namespace torvane
