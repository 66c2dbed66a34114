#pragma once

#include "engine/scene/Layer.h"
#include "game/climber/rope/GrappleInputManager.h"

namespace torvane {

class ClimbMap;

/// Imagines the next second or so of a climb, as a player does before a tap, and says how bad it looks. The figures
/// are on the scale of the map's costs, and the lowest is the best.
class SwingForecast {
public:
    /// Passing this near to a point is worth a detour.
    struct Target {
        Vec2 point{0};
        float radius = 0;
    };

    SwingForecast(const PlayerController& climber, const ClimbMap& map, std::optional<Target> target);

    float OfCarryingOn() const;
    float OfShooting(const GrappleInputManager::Hold& hold) const;

private:
    /// A rope that pulls between two moments.
    struct Pull {
        Vec2 pivot{0};
        float lengthBeyondPivot = 0;
        float from = 0;
        float until = 0;
    };

    struct Motion {
        Vec2 position;
        Vec2 velocity;
    };

    /// An animal, or something heavy on its way down.
    struct Threat {
        Motion motion;
        float radius;
    };

    void FindThreats();
    float Rate(const Pull& pull) const;
    void Advance(Motion& motion, const Pull& pull, float time) const;
    /// Stops the motion at whatever is in its way, and gives the speed of the impact.
    float Collide(Motion& motion) const;
    float DangerAt(Vec2 point, float time) const;

    const PlayerController& m_Climber;
    const ClimbMap& m_Map;
    std::optional<Target> m_Target;
    Motion m_Now;
    LayerMask m_Solids;
    std::vector<Threat> m_Threats;
};

}  // namespace torvane
