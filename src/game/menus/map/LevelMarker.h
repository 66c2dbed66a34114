#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "game/core/LevelStatus.h"

namespace torvane {

class LevelData;
class LineRenderer;
class MeshRenderer;

/// A level's place on its peak, with the stretch of trail that leads there from the level before.
class LevelMarker final : public Component {
public:
    static void Describe(Type<LevelMarker>& type);

    void InitialiseMarker(std::string levelId, std::string levelName);
    void SetPreLevelMarker(Ref<LevelMarker> marker);
    void DrawLine(bool nextLevelAvailable);
    void SetInitialVisibleState(LevelStatus status);

    /// Empty until a level has taken the marker.
    const std::string& LevelID() const { return m_levelId; }
    const std::string& LevelName() const { return m_LevelName; }
    /// A missing one is logged.
    Ref<LevelData> Record() const;
    Ref<LevelMarker> PreLevelMarker() const { return m_PreLevelMaker; }
    const std::vector<Ref<LevelMarker>>& NextLevelMarkers() const { return m_NextLevelMaker; }

private:
    void OnCreate() override;

    std::string m_levelId;
    std::string m_LevelName;
    Ref<LineRenderer> m_LineToPreMarker;
    Ref<MeshRenderer> m_LevelMakerMesh;  // shows an author where the marker is
    Ref<LevelMarker> m_PreLevelMaker;
    std::vector<Ref<LevelMarker>> m_NextLevelMaker;
    Color m_ColourAvailable;
    Color m_ColourLocked;
};

}  // namespace torvane
