/*
 * Ties the keys that content writes to the members of a terrain recipe and of its extrusion rings.
 * Each string is a key of its own, so renaming a member does not rename what content has to write.
 * Nothing is checked or combined here: limits and links between fields take effect where the
 * values are read.
 */
#include "game/meshgen/common/MeshGeneratorConfig.h"

namespace torvane {

void ExtrusionData::Describe(Type<ExtrusionData>& type) {
    // The offset is added after scaling and is not scaled itself: a rim point (2, 3, 0) with scale
    // (2, 2, 1) and offset (0, 0, 5) lands at (4, 6, 5). The scale starts at 0, which shrinks the
    // ring to a single point, so an entry has to write it.
    type.Field("m_MeshExtrusionScale", &ExtrusionData::m_MeshExtrusionScale);
    type.Field("m_MeshExtrusionOffset", &ExtrusionData::m_MeshExtrusionOffset);
}

void MeshGeneratorConfig::Describe(Type<MeshGeneratorConfig>& type) {
    using Config = MeshGeneratorConfig;
    // Lookups by name take the first exact match, so a second setting with the same name is never
    // reached that way.
    type.Required("Name", &Config::Name);
    type.Field("m_SubOperationRunning", &Config::m_SubOperationRunning);
    type.Field("m_Material", &Config::m_Material);
    // MeshColourizer does not read this switch. It paints whenever it is given a setting, so its
    // caller has to decide.
    type.Field("m_GenerateVertexColours", &Config::m_GenerateVertexColours);
    type.Field("m_VertexColour", &Config::m_VertexColour);
    type.Field("m_GenerateAsStatic", &Config::m_GenerateAsStatic);
    type.Field("m_ReceiveShadows", &Config::m_ReceiveShadows);
    type.Field("m_ShadowCastingMode", &Config::m_ShadowCastingMode);
    // Overrides both m_VertexColour and m_SnowColour in MeshColourizer, whatever those two say.
    type.Field("m_DynamicColor", &Config::m_DynamicColor);
    type.Field("m_CragLength", &Config::m_CragLength);
    type.Field("m_CragDepth", &Config::m_CragDepth);
    type.Field("m_CragDepthOnLedges", &Config::m_CragDepthOnLedges);
    type.Field("m_BuildMeshFront", &Config::m_BuildMeshFront);
    // Because 0 leaves the parent where it is, this cannot move it to a depth of exactly 0.
    type.Field("m_ParentOffsetZ", &Config::m_ParentOffsetZ);
    type.Field("m_ExtrudeMesh", &Config::m_ExtrudeMesh);
    type.Field("m_ExtrusionList", &Config::m_ExtrusionList);
    type.Field("m_EdgeBevelFactorTris", &Config::m_EdgeBevelFactorTris);
    type.Field("m_EdgeBevelFactorVerts", &Config::m_EdgeBevelFactorVerts);
    type.Field("m_GenerateUVs", &Config::m_GenerateUVs);
    type.Field("m_UVScale", &Config::m_UVScale);
    type.Field("m_UVPosition", &Config::m_UVPosition);
    type.Field("m_UVRotation", &Config::m_UVRotation);
    // Starts as Build2D, so a setting that wants no collider has to say None.
    type.Field("m_ColliderCreation", &Config::m_ColliderCreation);
    type.Field("m_ColliderDepth3D", &Config::m_ColliderDepth3D);
    type.Field("m_ColliderLayer", &Config::m_ColliderLayer);
    type.Field("m_TemplateToConstructMeshAround", &Config::m_TemplateToConstructMeshAround);
    type.Field("m_TriangulationMethod", &Config::m_TriangulationMethod);
    type.Field("m_NumSimpleSubdivisions", &Config::m_NumSimpleSubdivisions);
    type.Field("m_TriangulateMinAngle", &Config::m_TriangulateMinAngle);
    type.Field("m_TriangulateSampleDegrees", &Config::m_TriangulateSampleDegrees);
    type.Field("m_TriangulateRefineFactor", &Config::m_TriangulateRefineFactor);
    type.Field("m_AutoModifyRefineFactorByObjSize", &Config::m_AutoModifyRefineFactorByObjSize);
    type.Field("m_TriangulateFacetArea", &Config::m_TriangulateFacetArea);
    type.Field("m_DeformType", &Config::m_DeformType);
    type.Field("m_NoiseType", &Config::m_NoiseType);
    type.Field("m_ProportionOfDeformToAddToOriginalShape", &Config::m_ProportionOfDeformToAddToOriginalShape);
    type.Field("m_NoiseOffset", &Config::m_NoiseOffset);
    // Zero switches a limit off, so neither this nor m_MinOutputVal can set a bound at exactly 0.
    type.Field("m_MaxOutputVal", &Config::m_MaxOutputVal);
    type.Field("m_MinOutputVal", &Config::m_MinOutputVal);
    type.Field("m_SeedOffset", &Config::m_SeedOffset);
    type.Field("m_Octaves", &Config::m_Octaves);
    type.Field("m_NoiseInputResolution", &Config::m_NoiseInputResolution);
    type.Field("m_Frequency", &Config::m_Frequency);
    type.Field("m_Lacunarity", &Config::m_Lacunarity);
    type.Field("m_Persistence", &Config::m_Persistence);
    type.Field("m_TurbulenceFreqency", &Config::m_TurbulenceFreqency);
    type.Field("m_TurbulencePower", &Config::m_TurbulencePower);
    type.Field("m_TurbulenceSeed", &Config::m_TurbulenceSeed);
    type.Field("m_NoiseGain", &Config::m_NoiseGain);
    type.Field("m_NoiseBias", &Config::m_NoiseBias);
    type.Field("m_RidgeExponent", &Config::m_RidgeExponent);
    type.Field("m_RidgeOffset", &Config::m_RidgeOffset);
    type.Field("m_CoherentBinarizeThreshold", &Config::m_CoherentBinarizeThreshold);
    type.Field("m_UseCurve", &Config::m_UseCurve);
    type.Field("m_NoiseCurve", &Config::m_NoiseCurve);
    type.Field("m_SmoothType", &Config::m_SmoothType);
    type.Field("m_SmoothIterations", &Config::m_SmoothIterations);
    type.Field("m_SmoothHumpfreyAlpha", &Config::m_SmoothHumpfreyAlpha);
    type.Field("m_SmoothHumpfreyBeta", &Config::m_SmoothHumpfreyBeta);
    type.Field("m_SimplifyMesh", &Config::m_SimplifyMesh);
    type.Field("m_SimplifyRatio", &Config::m_SimplifyRatio);
    type.Field("m_SimplifyRecursionLevel", &Config::m_SimplifyRecursionLevel);
    // Only VertexColours makes MeshColourizer paint snow. With None or DuplicatedMesh it gives the
    // whole mesh the rock colour.
    type.Field("m_SnowGenType", &Config::m_SnowGenType);
    type.Field("m_SnowColour", &Config::m_SnowColour);
    // The angle has to be strictly below this, so the default of 0 paints no snow even on a level
    // face. A limit of 30 takes a slope of 29 and refuses one of 30.
    type.Field("m_SnowVertexColourAngleLimit", &Config::m_SnowVertexColourAngleLimit);
    type.Field("m_SnowVertexColourTriSizeMin", &Config::m_SnowVertexColourTriSizeMin);
    type.Field("m_SnowMeshOffset", &Config::m_SnowMeshOffset);
    type.Field("m_SnowMeshScale", &Config::m_SnowMeshScale);
    type.Field("m_NormalCalc", &Config::m_NormalCalc);
    type.Field("m_NormalCalculationAngle", &Config::m_NormalCalculationAngle);
    type.Field("m_ForceNormalSolverToUseWholeTriangle", &Config::m_ForceNormalSolverToUseWholeTriangle);
    type.Field("m_MakeAllVerticesUniqueForFlatShading", &Config::m_MakeAllVerticesUniqueForFlatShading);
}

}  // namespace torvane
