#pragma once

#include "engine/scene/Component.h"

namespace torvane {

class MissionHud;
class UIMissionCounter;

/// The counters that travel with the climber: a timed mission's above him, a measured one's to his right.
class PlayerHud final : public Component {
public:
    static void Describe(Type<PlayerHud>& type);

    void Init(Ref<MissionHud> missionHud);
    void CreateCounter();
    void Dispose();
    const std::vector<Ref<UIMissionCounter>>& Counters() const { return m_MissionCounters; }

private:
    void DestroyCounters();

    Ref<MissionHud> m_missionHud;
    Ref<UIMissionCounter> m_TemplateMissionCounter;
    Ref<Node> m_TopContainer;
    Ref<Node> m_BottomContainer;
    Ref<Node> m_LeftContainer;
    Ref<Node> m_RightContainer;
    std::vector<Ref<UIMissionCounter>> m_MissionCounters;
};

}  // namespace torvane
