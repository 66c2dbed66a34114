#pragma once

#include "engine/base/Value.h"

namespace torvane {

/// Thins out any generated mesh in one go, outside the generator's stages.
struct MeshSimplifier {
    /// Works on the last active mesh below the node, which is given as its description.
    void Simplify(Value& node) const;

    /// The share of the triangles that the first level keeps. Each later level keeps that share of the last share.
    float ratio = 0.5f;
    int recursionLevel = 2;
    /// The mesh is enlarged by this while it is worked on, which helps with a tiny one.
    float scale = 1;
    bool m_MakeAllVerticesUniqueForFlatShading = true;
    /// Unless it is 0, the number of triangles to keep in place of the ratio.
    int m_OverideTargetFaceCount = 0;
    bool m_GenerateUVsOnMakingVertsUnique = false;
    bool m_GenerateNormalsOnMakingVertsUnique = false;
};

}  // namespace torvane
