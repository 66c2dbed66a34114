/*
 * Holds the single steps that the pipeline applies to a mesh, each driven by the setting and
 * changing the mesh in place. Steps that rebuild the vertices project the UVs again, while normals
 * are left to RecalculateNormals at the end. The long steps are coroutines that pause between
 * items and keep references to the mesh and to this object, so both must outlive them. Though the
 * methods are const, they write to the outline: its measured size, and the flag that tells the
 * pipeline a subtask is under way.
 */
#include "game/meshgen/authoring/MeshStages.h"

#include "game/meshgen/authoring/DelaunayMesher.h"
#include "game/meshgen/authoring/MeshExtrusion.h"
#include "game/meshgen/authoring/MeshHelper.h"
#include "game/meshgen/authoring/MeshSmoothFilter.h"
#include "game/meshgen/authoring/NormalSolver.h"
#include "game/meshgen/authoring/Simplification.h"
#include "game/meshgen/common/MeshColourizer.h"
#include "game/meshgen/common/MeshUtil.h"

namespace torvane {

void MeshStages::TriangulateMesh(MeshData& mesh) const {
    if (m_Config.m_AutoModifyRefineFactorByObjSize) {
        // A size already recorded for the template's instance is reused; only 0 leads to
        // measuring.
        if (m_Outline.m_MeshSize2D == 0) m_Outline.m_MeshSize2D = Util::CalculateArea(mesh);
        m_Outline.DebugLog("TriangulateMesh() mesh size is {}", m_Outline.m_MeshSize2D);
    }
    // An empty mesh is given 0 here, so RefineFactor never divides by a count of zero. The check
    // below also catches infinity and NaN, for instance from a standard size of 0, and leaves the
    // mesh as it was.
    const float factor = mesh.indices.empty() ? 0 : RefineFactor(mesh.indices.size() / 3);
    if (!std::isfinite(factor) || factor <= 0) {
        Log::Error("TriangulateMesh(): {} has no front triangles or no refine factor", m_Outline.GetPlace().name);
        return;
    }

    m_Outline.DebugLog("TriangulateMesh() creating the input geometry from {} points", mesh.positions.size());
    DelaunayMesher mesher(mesh.positions);
    m_Outline.DebugLog("TriangulateMesh() finished triangulating geometry object.");
    // Refining goes in two steps. This one halves the largest area to even out the long triangles
    // of the bare outline, so that the second step measures a more typical largest area.
    mesher.Refine(m_Config.m_TriangulateMinAngle, mesher.LargestArea() / 2);

    m_Outline.DebugLog("TriangulateMesh() modified triangle refine factor: {}", factor);
    const float facetArea = m_Config.m_TriangulateFacetArea;
    // A fixed facet area wins over the factor. Otherwise the limit comes from the largest triangle
    // left by the first step: an area of 3.6 and a factor of 12 allow at most 0.3.
    mesher.Refine(m_Config.m_TriangulateMinAngle, facetArea > 0 ? facetArea : mesher.LargestArea() / factor);
    m_Outline.DebugLog("TriangulateMesh() finished refining. Resulting holes: 0, resulting num vertices: {}",
                       mesher.VertexCount());

    mesher.WriteTo(mesh);
    ProjectUvs(mesh);
}

// With automatic sizing the factor grows with the area and falls with the number of front
// triangles, as a front of many triangles starts out finer. Twice the standard area, a factor of
// 10, 40 standard triangles and 20 in front give 2 * 10 * 2 = 40. It relies on m_MeshSize2D having
// been set by the caller.
float MeshStages::RefineFactor(size_t frontTriangles) const {
    const float factor = m_Config.m_TriangulateRefineFactor;
    if (!m_Config.m_AutoModifyRefineFactorByObjSize) return factor;
    return m_Outline.m_MeshSize2D / m_Settings.m_SizeOfStandardMeshForTriangulation * factor *
           (m_Settings.m_NumOfTrisInStandardMesh / frontTriangles);
}

void MeshStages::SubdivideMesh(MeshData& mesh) const {
    const int levels = m_Config.m_NumSimpleSubdivisions;
    if (levels < 1) {
        m_Outline.DebugLog(
            "simple subdivide is chosen as subdivision method, but numSubdivisions is zero, so not doing anything.");
        return;
    }
    const size_t before = mesh.positions.size();
    // The number is pieces per edge, not rounds of halving: 5 is rounded up to 6, and 1 leaves the
    // mesh unchanged.
    MeshHelper::Subdivide(mesh, levels);
    m_Outline.DebugLog("finished subdiving by {} subdivisions. Verts before: {}, Verts after: {}", levels, before,
                       mesh.positions.size());
}

Sequence MeshStages::CR_DeformMesh(MeshData& mesh, int seed) const {
    Noise::Function noise = BaseNoise(seed + m_Config.m_SeedOffset);
    // Without a noise function the flag stays down and the mesh is untouched, so the pipeline goes
    // straight on.
    m_Outline.m_RunningSubTask = noise != nullptr;
    if (!noise) co_return;
    noise = ShapeNoise(std::move(noise));

    // Noise and normals are read from this untouched copy, and results go to a separate list. The
    // caller's mesh therefore changes in one go after the last pause, never half deformed.
    Mesh original(mesh);
    if (original.Normals().empty()) original.RecalculateNormals();
    std::vector<Vec3> deformed = mesh.positions;
    m_Outline.DebugLog("DeformMesh() finished making new vert array.");

    for (int vertex = 0; vertex < original.VertexCount(); ++vertex) {
        deformed[vertex] = Deformed(original, vertex, noise);
        if (IsTimeToPause(vertex)) co_await NextFrame();
    }
    m_Outline.DebugLog("DeformMesh() finished looping through verts applying deform to each one.");
    mesh.positions = std::move(deformed);
    m_Outline.DebugLog("DeformMesh() END: finished putting mesh verts back into mesh.");
    m_Outline.m_RunningSubTask = false;
}

Noise::Function MeshStages::BaseNoise(int seed) const {
    const Noise::Fractal fractal{seed, m_Config.m_Frequency, m_Config.m_Lacunarity, m_Config.m_Octaves};
    switch (m_Config.m_NoiseType) {
        case NoiseType::Billow: return Noise::Billow(fractal, m_Config.m_Persistence);
        case NoiseType::Ridge: return Noise::Ridge(fractal, m_Config.m_RidgeExponent, m_Config.m_RidgeOffset);
        case NoiseType::Pink: return Noise::Pink(fractal, m_Config.m_Persistence);
        case NoiseType::VoronoiPits: return Noise::VoronoiPits(seed, m_Config.m_Frequency);
        case NoiseType::VoronoiValleys: return Noise::VoronoiValleys(seed, m_Config.m_Frequency);
    }
    // Reached only by a value outside the named types; the null result makes CR_DeformMesh stop
    // early.
    Log::Error("Invalid noise type specified: {}", EnumName(m_Config.m_NoiseType));
    return nullptr;
}

// Each step wraps the function built so far, so their order affects the result. Turbulence is
// always applied; a gain, bias or threshold of 0 leaves that step out.
Noise::Function MeshStages::ShapeNoise(Noise::Function noise) const {
    const MeshGeneratorConfig& config = m_Config;
    const auto apply = [&](Noise::Function shaped, std::string_view done) {
        noise = std::move(shaped);
        m_Outline.DebugLog("{}", done);
    };
    apply(Noise::Turbulence(noise, config.m_TurbulenceFreqency, config.m_TurbulencePower, config.m_TurbulenceSeed),
          "DeformMesh() start: finished setting up noise function.");
    if (config.m_NoiseGain != 0) apply(Noise::Gain(noise, config.m_NoiseGain), "DeformMesh() finished gain.");
    if (config.m_NoiseBias != 0) apply(Noise::Bias(noise, config.m_NoiseBias), "DeformMesh() finished bias.");
    if (config.m_UseCurve)
        apply(Noise::ThroughCurve(noise, config.m_NoiseCurve), "DeformMesh() finished applying curve.");
    if (config.m_CoherentBinarizeThreshold != 0)
        apply(Noise::Binarize(noise, config.m_CoherentBinarizeThreshold), "DeformMesh() finished binarizing.");

    // Moves noise between -1 and 1 to a range from 0 up to the proportion, so that it adds to the
    // shape without cutting into it. A proportion of 0.4 gives value * 0.2 + 0.2: -1 becomes 0 and
    // 1 becomes 0.4. The offset then shifts the whole range.
    const float half = config.m_ProportionOfDeformToAddToOriginalShape / 2;
    return Noise::ScaleShift(noise, half, half + config.m_NoiseOffset);
}

Vec3 MeshStages::Deformed(const Mesh& mesh, int vertex, const Noise::Function& noise) const {
    const Vec3 position = mesh.Positions()[vertex], outward = Normalized(position);
    const auto noiseAt = [&](const Vec3& point) {
        return GetNoiseValue(noise, point * m_Config.m_NoiseInputResolution);
    };
    // Except along z, the noise is sampled by direction from the mesh's origin, so points on one
    // ray share a value. Take (3, 4, 0), with direction (0.6, 0.8, 0), and noise of 0.5. Spherical
    // drops the old distance and gives (0.3, 0.4, 0); SphericalAdditive lengthens it from 5 to 5.5
    // and gives (3.3, 4.4, 0).
    switch (m_Config.m_DeformType) {
        case DeformationType::ZAxisOnly: return position + kForward * noiseAt(position);
        case DeformationType::Spherical: return outward * noiseAt(outward);
        case DeformationType::SphericalAdditive: return position + outward * noiseAt(outward);
        case DeformationType::AlongOriginalNormals: return position + mesh.Normals()[vertex] * noiseAt(outward);
        case DeformationType::None: break;
    }
    return position;
}

float MeshStages::GetNoiseValue(const Noise::Function& noise, const Vec3& point) const {
    float value = noise(point);
    // A limit of 0 means no limit, so neither bound can be set to exactly 0. The minimum is
    // applied last and wins if the two cross.
    if (m_Config.m_MaxOutputVal != 0) value = std::min(value, m_Config.m_MaxOutputVal);
    if (m_Config.m_MinOutputVal != 0) value = std::max(value, m_Config.m_MinOutputVal);
    return value;
}

Sequence MeshStages::CR_SimplifyMesh(MeshData& mesh) const {
    m_Outline.m_RunningSubTask = true;
    m_Outline.DebugLog("SimplifyMesh() Starting mesh simplification");

    float ratio = 1;
    for (int level = 0; level < m_Config.m_SimplifyRecursionLevel; ++level) {
        // The ratio compounds over levels that each start from the thinned mesh: at 0.5, 1000
        // faces go to 500 and then to 0.25 * 500 = 125.
        ratio *= m_Config.m_SimplifyRatio;
        Simplification simp(mesh.positions, mesh.indices);
        m_Outline.DebugLog("SimplifyMesh() finished creating new Simplification");
        const size_t before = simp.FaceCount();
        const int target = std::max(0, FloorToInt(ratio * before));
        m_Outline.DebugLog("SimplifyMesh() finished calculating targetFaceCount: {}. simp.faceDb.FaceCount is {}",
                           target, before);

        int collapses = 0;
        while (simp.CollapseTowards(target)) {
            if (IsTimeToPause(++collapses)) co_await NextFrame();
        }
        m_Outline.DebugLog(
            "SimplifyMesh() finished collapsing edge loop, iterations: {}, target face count was {}. "
            "simp.faceDb.FaceCount is {}",
            collapses, target, simp.FaceCount());

        // The simplified mesh replaces the old one, vertices and all, so the UVs have to be
        // projected anew.
        mesh = simp.ToMesh();
        ProjectUvs(mesh);
        m_Outline.DebugLog("SimplifyMesh() Simplification face {0}/{1}", simp.FaceCount(), before);
        m_Outline.DebugLog("SimplifyMesh() finished recursion level {}", level);
    }
    m_Outline.DebugLog("SimplifyMesh() finished simplifying");
    // Lowered only once the mesh is complete, because this ends the pipeline's wait.
    m_Outline.m_RunningSubTask = false;
}

void MeshStages::ExtrudeMesh(MeshData& mesh, bool fullMeshRegen) const {
    // A single ring has no second one to join to, so the mesh stays flat.
    if (m_Config.m_ExtrusionList.size() < 2) {
        Log::Error("ExtrudeMesh(): Cannot extrude mesh without specifying a list of at least 2 extrusions");
        return;
    }
    std::vector<Mat4> rings;
    rings.reserve(m_Config.m_ExtrusionList.size());
    for (const ExtrusionData& ring : m_Config.m_ExtrusionList)
        rings.push_back(ComposeMatrix(ring.m_MeshExtrusionOffset, kNoRotation, ring.m_MeshExtrusionScale));

    // The mesh is both source and target. The triangle bevel is left out of a run that is not
    // full, while the vertex bevel is passed on either way.
    MeshExtrusion::ExtrudeMesh(mesh, mesh, rings,
                               {.edgeBevelFactorTris = fullMeshRegen ? m_Config.m_EdgeBevelFactorTris : 0,
                                .edgeBevelFactorVerts = m_Config.m_EdgeBevelFactorVerts,
                                .uvs = m_Config.m_GenerateUVs});
    m_Outline.DebugLog("ExtrudeMesh() finished extrusion. New num verts: {}", mesh.positions.size());
}

void MeshStages::SmoothMesh(MeshData& mesh) const {
    MeshData copy = MeshSmoothFilter::CloneMesh(mesh);
    m_Outline.DebugLog("SmoothMesh() finished cloning mesh.");
    for (int pass = 0; pass < m_Config.m_SmoothIterations; ++pass) {
        if (m_Config.m_SmoothType == SmoothType::Humphrey) {
            // Each pass starts from the result of the last. The filter returns a new list, so the
            // positions it reads are replaced only after it has finished.
            copy.positions = MeshSmoothFilter::hcFilter(copy.positions, copy.indices, m_Config.m_SmoothHumpfreyAlpha,
                                                        m_Config.m_SmoothHumpfreyBeta);
        } else if (m_Config.m_SmoothType == SmoothType::Laplacian) {
            copy.positions = MeshSmoothFilter::laplacianFilter(copy.positions, copy.indices);
        } else {
            Log::Warning("Trying to smooth mesh but smoothType is none");
        }
    }
    m_Outline.DebugLog("SmoothMesh() finished smoothing mesh.");
    // Only positions are taken over; indices, UVs and the number of vertices stay as they were.
    mesh.positions = std::move(copy.positions);
    m_Outline.DebugLog("SmoothMesh() finished copying verts array.");
}

void MeshStages::RecalculateNormals(MeshData& mesh) const {
    if (m_Config.m_NormalCalc == NormalCalc::NormalSolver) {
        NormalSolver::RecalculateNormals(mesh, m_Config.m_NormalCalculationAngle,
                                         m_Config.m_ForceNormalSolverToUseWholeTriangle);
    } else {
        // The mesh is moved out for the calculation and is not usable until it is assigned again
        // below.
        Mesh standard(std::move(mesh));
        standard.RecalculateNormals();
        mesh = standard.Data();
    }
    m_Outline.DebugLog("finished recalculating normals.");
}

void MeshStages::ProjectUvs(MeshData& mesh) const {
    if (m_Config.m_GenerateUVs)
        MeshHelper::ProjectUvs(mesh, m_Config.m_UVScale, m_Config.m_UVPosition, m_Config.m_UVRotation);
}

Sequence MeshStages::CR_GenerateVertexColoursForMesh(Mesh& mesh, bool skipDoingSecondaryColour) const {
    std::vector<Color32> colours = mesh.Colors();
    // Vertices that already have a colour keep it and new ones start clear, so the list has an
    // entry for each vertex before triangles are coloured.
    colours.resize(mesh.VertexCount(), Color32::From(kClear));

    const bool byTriangle = m_Config.m_SnowGenType == SnowGen::VertexColours && !skipDoingSecondaryColour;
    int sincePause = 0;
    // The loop counts triangles or vertices depending on the mode, and so does the pause below.
    // With a limit of 100 it waits after 101 items.
    for (int item = 0; item < (byTriangle ? mesh.TriangleCount() : mesh.VertexCount()); ++item) {
        if (byTriangle) {
            MeshColourizer::ColourizeTriangle(mesh, m_Config, item, colours);
        } else {
            colours[item] = Color32::From(m_Config.m_VertexColour);
        }
        if (++sincePause > m_Settings.m_NumVertsToColourizeInOneGo) {
            sincePause = 0;
            co_await EndOfFrame();
        }
    }
    mesh.SetColors(std::move(colours));
    m_Outline.DebugLog("finished setting vertex colours - used 32 bit format");
}

bool MeshStages::IsTimeToPause(int itemsDone) const {
    // A setting of 0 or less is raised to 1, which avoids a remainder by zero and pauses after
    // each item. Zero items also count as a pause: with a setting of 100, deforming, which counts
    // from 0, waits after vertices 0, 100 and 200, while simplifying counts from 1 and first waits
    // at 100.
    return itemsDone % std::max(1, m_Settings.m_NumIterationsOfCalculationsBeforeWait) == 0;
}

}  // namespace torvane
