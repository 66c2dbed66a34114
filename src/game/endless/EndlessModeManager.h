#pragma once

#include "engine/scene/Component.h"
#include "game/endless/EndlessBaseConfig.h"

namespace torvane {

struct Material;

/// Builds the endless mountain ahead of the climber and measures the climb.
// TODO: only the interface so far.
class EndlessModeManager final : public Component {
public:
    static inline Ref<EndlessModeManager> instance;

    static inline Event<> OnInitialSubscenesFinishedLoading;
    static inline Event<const std::string& /*sceneName*/> OnSubSceneLoaded;
    static inline Event<const std::string& /*sceneName*/> OnSubSceneClean;
    static inline Event<int /*height*/> OnFinishedLevelBeatingPreviousBestHeight;
    static inline Event<int /*previousBest*/> OnBeatPreviousHeight;
    static inline Event<int /*stageNum*/> OnMovedToNextStage;

    const EndlessBaseConfig& GetCurrentEndlessBaseConfig() const { return m_BaseConfig; }
    EnviroType GetEnviroType() const { return m_BaseConfig.m_EnviroType; }
    bool AreAvalanchesAllowed() const { return m_BaseConfig.m_AllowAvalanches; }
    bool ShouldThisObjectBeTidiedUp(const Node&) const { return false; }
    std::string GetCurrentSubSceneName() const { return {}; }
    std::shared_ptr<Material> GetRockBackWallMaterial() { return {}; }
    std::shared_ptr<Material> GetRockBlockagesMaterial() { return {}; }

    float m_CurrentCollapsingPanelFallRateModifier = 1;
    int m_MaxHeightReachedThisAttempt = 0;
    float m_CurrentHeight = 0;
    float m_minBestLine = 50;
    Ref<Node> m_BestLine;

private:
    EndlessBaseConfig m_BaseConfig;
};

}  // namespace torvane
