/*
 * Searches the loaded scenes once for each Init and files what it finds by kind. Hazards with a
 * class of their own are found by component, and the others by the name of the recipe that their
 * PolyMesh was built from. GetElements then answers from that stored map, so it does not notice
 * anything added to the level later.
 */
#include "game/climber/gadgets/LevelElementScaner.h"

#include "engine/scene/Scenes.h"
#include "game/meshgen/PolyMesh.h"
#include "game/world/animals/Goat.h"
#include "game/world/animals/MountainCat.h"
#include "game/world/hazards/Explosive.h"
#include "game/world/pickups/Pickup.h"
#include "game/world/zones/Waterfall.h"

namespace torvane {
namespace {

// The recipes that the outlines of hazards are built by.
constexpr std::string_view K_NAME_COLLAPSING_SNOW = "CollapsingGrappleablePanel";
constexpr std::string_view K_NAME_ROCK = "CollapsingGrappleableBlock";
constexpr std::string_view K_NAME_STALACTILE = "CollapsingStalactite";
constexpr std::string_view K_NAME_LAVA_PATCH = "LayerMid_LavaPatch";
constexpr std::string_view K_NAME_HARD_ICE = "LayerMid_SnowSurfaceHardIce";

constexpr std::pair<std::string_view, LevelElementType> kOutlinedHazards[] = {
    {K_NAME_COLLAPSING_SNOW, LevelElementType::CollapsingSnow},
    {K_NAME_ROCK, LevelElementType::Rock},
    {K_NAME_STALACTILE, LevelElementType::Stalactite},
    {K_NAME_LAVA_PATCH, LevelElementType::LavaPatch},
};

}  // namespace

void LevelElementScaner::Init() {
    m_hazardRoot = Scenes::FindNode("Hazards");
    m_mountainRoot = Scenes::FindNode("Mountain");
    m_pickupRoot = Scenes::FindNode("Pickups");
    m_elementLib.clear();
    m_pickUps.clear();
    // Hard ice is looked for within this scan too, so a level without a "Hazards" root lists none.
    // Pickups do not depend on it.
    if (m_hazardRoot) ScanAllElements();
    if (m_pickupRoot) ScanAllPickups();
}

// A kind with no entry gives an empty span. The span looks into the stored list, so it must not be
// kept across another Init.
std::span<const Ref<Node>> LevelElementScaner::GetElements(LevelElementType type) const {
    const auto found = m_elementLib.find(type);
    if (found == m_elementLib.end()) return {};
    return found->second;
}

void LevelElementScaner::ScanAllElements() {
    for (const Ref<PolyMesh>& outline : m_hazardRoot->GetComponentsInChildren<PolyMesh>()) {
        for (const auto& [recipe, type] : kOutlinedHazards) {
            // The whole name has to match. An outline from any other recipe is passed over.
            if (outline->m_MeshConfigName == recipe) AddElementByType(outline->GetNode(), type);
        }
    }
    AddElementsByType<Waterfall>(LevelElementType::Waterfall);
    AddElementsByType<Goat>(LevelElementType::Goat);
    AddElementsByType<Explosive>(LevelElementType::Dynamite);
    AddElementsByType<MountainCat>(LevelElementType::Mountaincat);
    if (m_mountainRoot) ScanHardIce();
}

void LevelElementScaner::ScanHardIce() {
    for (Node& child : m_mountainRoot->EachChild()) {
        // Looks at the root's direct children alone, and rules out most by name before searching
        // the outlines beneath them.
        if (!child.IsActive() || !Contains(child.Name(), "HardIce")) continue;
        for (const Ref<PolyMesh>& outline : child.GetComponentsInChildren<PolyMesh>()) {
            // A child with a fitting name may hold other outlines as well, so the recipe decides.
            if (outline->m_MeshConfigName == K_NAME_HARD_ICE)
                AddElementByType(outline->GetNode(), LevelElementType::HardIce);
        }
    }
}

void LevelElementScaner::ScanAllPickups() {
    m_pickUps = m_pickupRoot->GetComponentsInChildren<Pickup>();
}

}  // namespace torvane
