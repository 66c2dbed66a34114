#pragma once

#include <map>
#include <span>

#include "engine/scene/Node.h"
#include "game/core/LevelElementType.h"

namespace torvane {

class Pickup;

/// A list of the loaded level's hazards by kind, and of its pickups. It goes by the roots "Hazards", "Mountain" and
/// "Pickups", and misses whatever is switched off when it looks.
class LevelElementScaner {
public:
    /// Forgets the last level, and looks through this one.
    void Init();

    std::span<const Ref<Node>> GetElements(LevelElementType type) const;
    const std::vector<Ref<Pickup>>& Pickups() const { return m_pickUps; }

private:
    void ScanAllElements();
    void ScanHardIce();
    void ScanAllPickups();
    void AddElementByType(Node& element, LevelElementType type) { m_elementLib[type].emplace_back(element); }
    template <class T>
    void AddElementsByType(LevelElementType type) {
        for (const Ref<T>& hazard : m_hazardRoot->GetComponentsInChildren<T>())
            AddElementByType(hazard->GetNode(), type);
    }

    std::map<LevelElementType, std::vector<Ref<Node>>> m_elementLib;
    Ref<Node> m_hazardRoot;
    Ref<Node> m_mountainRoot;
    Ref<Node> m_pickupRoot;
    std::vector<Ref<Pickup>> m_pickUps;
};

}  // namespace torvane
