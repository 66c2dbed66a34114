#pragma once

#include "game/meshgen/common/MeshGeneratorConfig.h"

namespace torvane {

/// What content gives a MeshGenerationManager. It is a record of its own so that the bake can read it without the game.
struct MeshGeneratorSettings {
    static void Describe(Type<MeshGeneratorSettings>& type);

    /// Null, with an error, if no setting has exactly that name. No name at all means the first setting.
    const MeshGeneratorConfig* GetMeshConfigFromName(std::optional<std::string_view> name) const;
    /// The same, but 0 if there is none.
    int GetMeshIndexFromName(std::optional<std::string_view> name) const;
    std::vector<std::string> GetConfigNames() const;

    int m_NumIterationsOfCalculationsBeforeWait = 10;
    float m_SizeOfStandardMeshForTriangulation = 500;
    float m_NumOfTrisInStandardMesh = 10;
    /// The area at which a piece has its template's mass.
    float m_SizeOfStandardMeshForMassCalc = 4;
    int m_NumVertsToColourizeInOneGo = 20;
    std::vector<MeshGeneratorConfig> m_MeshConfigs;

    // Kept for an outline editor
    bool m_ApplyFixToPolyMeshSelection = false;
    bool m_AllowCurveEditing = false;
    int m_LastSelectedMeshConfig = 0;
};

}  // namespace torvane
