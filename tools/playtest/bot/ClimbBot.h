#pragma once

#include "engine/base/Random.h"
#include "game/core/CauseOfDeath.h"
#include "playtest/Playtest.h"
#include "playtest/bot/ClimbMap.h"
#include "playtest/bot/SwingForecast.h"

namespace torvane {

class LevelEnd;
class Pickup;

/// A player. It looks at the world, but acts only by taps on the screen, at most three a second.
///
/// Several times a second it imagines a shot at every part of the screen, and takes the one that brings it nearest
/// to its next goal unharmed. A route only has to name the goals that the lie of the land does not suggest.
class ClimbBot final : public Object {
public:
    struct Result {
        bool finished = false;
        float seconds = 0;
        int taps = 0;
        int pickups = 0;
        float height = 0;
        /// Why it did not finish: a cause of death, or "Stuck".
        std::string cause;
    };

    enum class Pickups { Ignore, Collect };

    /// The level must be ready for the first shot, or under way. Left out, the route is the level's own.
    explicit ClimbBot(Playtest& game, std::optional<ClimbRoute> route = {});

    Result ClimbToFlag(Pickups pickups = Pickups::Ignore);
    /// Metres as the endless mode counts them; elsewhere, units above where it began.
    Result ClimbToHeight(float height);

private:
    /// A step of the route, or a pickup on the way.
    struct Errand {
        ClimbRoute::Step step;
        Ref<Pickup> pickup;
    };

    struct Goal {
        std::optional<SwingForecast::Target> target;  // without one, the goal is to gain height
        std::function<bool()> isReached;
    };

    std::vector<Errand> PlanErrands(Pickups pickups, Vec2 flag) const;
    int PlaceOfLeastDetour(std::span<const Errand> errands, Vec2 point, Vec2 flag) const;
    /// These return false if the climb has ended or come to nothing.
    bool Run(const Errand& errand);
    bool Pursue(const Goal& goal);
    bool Wait(float seconds);

    ClimbMap Survey(const Goal& goal) const;
    void ActOn(const SwingForecast& forecast, float whim);
    bool TryTappingFlag();
    bool CanTapAt(Vec2 screenPoint) const;
    void Tap(Vec2 screenPoint, PointerButton button = PointerButton::Left);
    bool IsClimbing() const;
    float Height() const;
    Vec2 Position() const;
    Result Finish(bool finished) const;

    Playtest& m_Game;
    ClimbRoute m_Route;
    Ref<PlayerController> m_Climber;
    Ref<LevelEnd> m_Flag;
    bool m_WantsFlag = false;
    RandomStream m_Random = Random();  // a copy: it follows the seed, and draws nothing from the game

    float m_StartTime = Clock::RealTime();
    float m_StartY = 0;
    int64_t m_NextTapFrame = 0;
    int m_Taps = 0;
    int m_Pickups = 0;
    std::optional<CauseOfDeath> m_Death;
};

}  // namespace torvane
