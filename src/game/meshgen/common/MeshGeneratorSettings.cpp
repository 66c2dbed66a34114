/*
 * Holds the list of terrain recipes beside the numbers that the whole generator shares, and finds
 * a recipe by its name. Both lookups go through GetMeshConfigFromName, which hands out pointers
 * into m_MeshConfigs, so these go stale once that vector grows or is replaced.
 */
#include "game/meshgen/common/MeshGeneratorSettings.h"

#include "engine/base/Log.h"

namespace torvane {

void MeshGeneratorSettings::Describe(Type<MeshGeneratorSettings>& type) {
    using Settings = MeshGeneratorSettings;
    type.Field("m_NumIterationsOfCalculationsBeforeWait", &Settings::m_NumIterationsOfCalculationsBeforeWait);
    type.Field("m_SizeOfStandardMeshForTriangulation", &Settings::m_SizeOfStandardMeshForTriangulation);
    type.Field("m_NumOfTrisInStandardMesh", &Settings::m_NumOfTrisInStandardMesh);
    type.Field("m_SizeOfStandardMeshForMassCalc", &Settings::m_SizeOfStandardMeshForMassCalc);
    type.Field("m_NumVertsToColourizeInOneGo", &Settings::m_NumVertsToColourizeInOneGo);
    type.Field("m_MeshConfigs", &Settings::m_MeshConfigs);
    type.Field("m_ApplyFixToPolyMeshSelection", &Settings::m_ApplyFixToPolyMeshSelection);
    type.Field("m_AllowCurveEditing", &Settings::m_AllowCurveEditing);
    type.Field("m_LastSelectedMeshConfig", &Settings::m_LastSelectedMeshConfig);
}

const MeshGeneratorConfig* MeshGeneratorSettings::GetMeshConfigFromName(std::optional<std::string_view> name) const {
    // Only a missing name falls back to the first setting. An empty string counts as a name and
    // has to match exactly.
    if (!name) {
        if (m_MeshConfigs.empty()) return nullptr;
        Log::Warning("mesh config name string is blank, choosing default mesh config named: {}", m_MeshConfigs[0].Name);
        return &m_MeshConfigs[0];
    }
    const auto found = std::ranges::find(m_MeshConfigs, *name, &MeshGeneratorConfig::Name);
    if (found != m_MeshConfigs.end()) return &*found;
    Log::Error("Could not find a mesh config named: {} in the config array in MeshGenerationManager.", *name);
    return nullptr;
}

int MeshGeneratorSettings::GetMeshIndexFromName(std::optional<std::string_view> name) const {
    const MeshGeneratorConfig* config = GetMeshConfigFromName(name);
    // The pointer lies inside the vector, so taking away its start gives the index: the third
    // setting gives 2. A result of 0 can mean the first setting or that none was found.
    return config ? static_cast<int>(config - m_MeshConfigs.data()) : 0;
}

std::vector<std::string> MeshGeneratorSettings::GetConfigNames() const {
    std::vector<std::string> names;
    names.reserve(m_MeshConfigs.size());
    for (const MeshGeneratorConfig& config : m_MeshConfigs) names.push_back(config.Name);
    return names;
}

}  // namespace torvane
