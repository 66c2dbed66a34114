#pragma once

#include "engine/scene/Type.h"

namespace torvane {

enum class ColliderCreation { None, Build2D, Build3DFaceOnly, Build3DSidesOnly, Build3DFaceAndSides };
ENUM_NAMES(ColliderCreation, None, Build2D, Build3DFaceOnly, Build3DSidesOnly, Build3DFaceAndSides)

enum class TriangulationMethod { None, SimpleSubdivision, Triangulation };
ENUM_NAMES(TriangulationMethod, None, SimpleSubdivision, Triangulation)

enum class DeformationType { None, ZAxisOnly, Spherical, SphericalAdditive, AlongOriginalNormals };
ENUM_NAMES(DeformationType, None, ZAxisOnly, Spherical, SphericalAdditive, AlongOriginalNormals)

enum class NoiseType { Billow, Ridge, Pink, VoronoiPits, VoronoiValleys };
ENUM_NAMES(NoiseType, Billow, Ridge, Pink, VoronoiPits, VoronoiValleys)

enum class SmoothType { None, Laplacian, Humphrey };
ENUM_NAMES(SmoothType, None, Laplacian, Humphrey)

enum class SnowGen { None, VertexColours, DuplicatedMesh };
ENUM_NAMES(SnowGen, None, VertexColours, DuplicatedMesh)

enum class NormalCalc { Standard, NormalSolver };
ENUM_NAMES(NormalCalc, Standard, NormalSolver)

enum class ShadowCastingMode { Off, On };
ENUM_NAMES(ShadowCastingMode, Off, On)

/// One ring of a mesh's sides: the rim, scaled and then moved.
struct ExtrusionData {
    static void Describe(Type<ExtrusionData>& type);

    Vec3 m_MeshExtrusionScale{0};
    Vec3 m_MeshExtrusionOffset{0};
};

/// The recipe for one kind of terrain. Left at its defaults it gives a flat, uncoloured sheet.
struct MeshGeneratorConfig {
    static void Describe(Type<MeshGeneratorConfig>& type);

    std::string Name;
    bool m_SubOperationRunning = false;

    // Looks
    /// A material's path, or one written in place. It stays as written, because the bake cannot load materials.
    Value m_Material;
    bool m_GenerateVertexColours = false;
    Color m_VertexColour;
    bool m_GenerateAsStatic = true;
    bool m_ReceiveShadows = false;
    ShadowCastingMode m_ShadowCastingMode = ShadowCastingMode::Off;
    /// Colours the mesh plain grey and white, for a material that is chosen in play to turn into rock and snow.
    bool m_DynamicColor = false;

    // The outline, before anything else reads it
    float m_CragLength = 0;
    float m_CragDepth = 0;
    float m_CragDepthOnLedges = 1;

    // Front and sides
    bool m_BuildMeshFront = true;
    /// Unless it is 0, the depth in the world that the outline's parent is moved to.
    float m_ParentOffsetZ = 0;
    bool m_ExtrudeMesh = false;
    std::vector<ExtrusionData> m_ExtrusionList;
    float m_EdgeBevelFactorTris = 0;
    float m_EdgeBevelFactorVerts = 0;
    bool m_GenerateUVs = false;
    float m_UVScale = 1;
    Vec2 m_UVPosition{0};
    float m_UVRotation = 0;

    // Colliders
    ColliderCreation m_ColliderCreation = ColliderCreation::Build2D;
    float m_ColliderDepth3D = 0;
    int m_ColliderLayer = 0;
    /// The path of a template that supplies the body, the colliders and the behaviour.
    std::string m_TemplateToConstructMeshAround;

    // Facets
    TriangulationMethod m_TriangulationMethod = TriangulationMethod::None;
    int m_NumSimpleSubdivisions = 6;
    double m_TriangulateMinAngle = 20;
    int m_TriangulateSampleDegrees = 1;
    int m_TriangulateRefineFactor = 4;
    bool m_AutoModifyRefineFactorByObjSize = true;
    /// Unless it is 0, the largest facet, in place of the refine factor: pieces of any size then look alike.
    float m_TriangulateFacetArea = 0;

    // Relief
    DeformationType m_DeformType = DeformationType::None;
    NoiseType m_NoiseType = NoiseType::Billow;
    float m_ProportionOfDeformToAddToOriginalShape = 1;
    float m_NoiseOffset = 0;
    /// A limit of 0 is no limit.
    float m_MaxOutputVal = 0;
    float m_MinOutputVal = 0;
    int m_SeedOffset = 0;
    int m_Octaves = 5;
    float m_NoiseInputResolution = 370;
    float m_Frequency = 0.3f;
    float m_Lacunarity = 1;
    float m_Persistence = 1;
    float m_TurbulenceFreqency = 0;
    float m_TurbulencePower = 0;
    int m_TurbulenceSeed = 1;
    float m_NoiseGain = 0.5f;
    float m_NoiseBias = 0.5f;
    float m_RidgeExponent = 0.5f;
    float m_RidgeOffset = 0.5f;
    float m_CoherentBinarizeThreshold = 0;
    bool m_UseCurve = false;
    Curve m_NoiseCurve;

    // Smoothing and simplifying
    SmoothType m_SmoothType = SmoothType::None;
    int m_SmoothIterations = 1;
    float m_SmoothHumpfreyAlpha = 0;
    float m_SmoothHumpfreyBeta = 0.5f;
    bool m_SimplifyMesh = false;
    float m_SimplifyRatio = 0.5f;
    int m_SimplifyRecursionLevel = 2;

    // Snow
    SnowGen m_SnowGenType = SnowGen::None;
    Color m_SnowColour;
    /// Snow lies on faces that look up to within this many degrees.
    float m_SnowVertexColourAngleLimit = 0;
    float m_SnowVertexColourTriSizeMin = 0;
    Vec3 m_SnowMeshOffset{0};
    Vec3 m_SnowMeshScale{0};

    // Normals
    NormalCalc m_NormalCalc = NormalCalc::Standard;
    float m_NormalCalculationAngle = 60;
    bool m_ForceNormalSolverToUseWholeTriangle = false;
    bool m_MakeAllVerticesUniqueForFlatShading = false;
};

}  // namespace torvane
