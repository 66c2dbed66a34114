/*
 * Ties a spot on a peak to one level and draws the trail back to the spot before it.
 * InitialiseMarker gives the id and fetches the two line colours, and SetPreLevelMarker links the
 * chain in both directions. DrawLine relies on both having run. The save record is looked up by id
 * on each call to Record, not kept.
 */
#include "game/menus/map/LevelMarker.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Global.h"
#include "game/core/save/GameData.h"
#include "game/ui/style/P_UIStyleManager.h"

namespace torvane {
namespace {

constexpr float kLineWidth = 12;

}  // namespace

REGISTER_COMPONENT(LevelMarker);

void LevelMarker::Describe(Type<LevelMarker>& type) {
    type.Required("m_LineToPreMarker", &LevelMarker::m_LineToPreMarker);
    type.Field("m_LevelMakerMesh", &LevelMarker::m_LevelMakerMesh);
    type.State("m_levelId", &LevelMarker::m_levelId);
}

void LevelMarker::OnCreate() {
    m_LineToPreMarker->SetWidth(Curve::Constant(kLineWidth));
    if (m_LevelMakerMesh) m_LevelMakerMesh->SetEnabled(false);
}

void LevelMarker::InitialiseMarker(std::string levelId, std::string levelName) {
    m_levelId = std::move(levelId);
    m_LevelName = std::move(levelName);
    GetNode().SetName(m_levelId + "_" + m_LevelName);
    if (const Ref<P_UIStyleManager> styles = P_UIStyleManager::instance()) {
        m_ColourAvailable = styles->GetConfigColor(StyleType::Misc, StyleSubType::MiscLineAvailable);
        m_ColourLocked = styles->GetConfigColor(StyleType::Misc, StyleSubType::MiscLineLocked);
    }
}

Ref<LevelData> LevelMarker::Record() const {
    const Ref<LevelData> level = Global::GameData()->GetLevelData(m_levelId);
    if (!level) {
        Log::Error(
            "Level not found in DB - this should be impossible as we should have already setup DB entries from "
            "missing levels");
    }
    return level;
}

void LevelMarker::SetPreLevelMarker(Ref<LevelMarker> marker) {
    m_PreLevelMaker = marker;
    if (marker && std::ranges::count(marker->m_NextLevelMaker, this) == 0) marker->m_NextLevelMaker.emplace_back(this);
}

void LevelMarker::DrawLine(bool nextLevelAvailable) {
    if (!m_PreLevelMaker) return;
    const Color& colour = nextLevelAvailable ? m_ColourAvailable : m_ColourLocked;
    m_LineToPreMarker->SetEnabled(true);
    // Points are in the marker's own space: the line starts at zero, and the predecessor's world
    // position has to be converted.
    m_LineToPreMarker->SetPoints({Vec3(0), GetNode().PointToLocal(m_PreLevelMaker->GetNode().Position())});
    m_LineToPreMarker->SetColors(colour, colour);
}

// Without a predecessor the line goes off whatever the status. With one, None leaves it as it was,
// Hidden turns it off and other statuses turn it on.
void LevelMarker::SetInitialVisibleState(LevelStatus status) {
    if (!m_PreLevelMaker || status != LevelStatus::None)
        m_LineToPreMarker->SetEnabled(m_PreLevelMaker && status != LevelStatus::Hidden);
}

}  // namespace torvane
