#pragma once

#include "engine/base/Random.h"
#include "playtest/Playtest.h"

namespace torvane {

/// Plays like a toddler: presses whatever is on offer, taps, drags, backs out, puts the game away and now and then
/// quits it, all at random.
class Monkey {
public:
    Monkey(Playtest& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    /// Plays for so long, unless the game quits first. False once it has quit: only a new launch goes on from there.
    [[nodiscard]] bool Play(float seconds);
    /// Plays on, favouring the ways out and never quitting, until it is on the map with nothing open. False if it
    /// never gets there.
    [[nodiscard]] bool FindMap(float patienceSeconds);

    /// Its last few acts, for the report of a failure.
    std::string RecentActs() const;
    /// Everything it has done but wait.
    int CountActs() const { return m_ActCount; }

    /// On the map, with no screen open over it.
    static bool IsOnTheBareMap();

private:
    /// The first level cannot be left until it has been climbed once, and random taps seldom reach its flag.
    bool IsKeptInGuidedLevel() const;
    /// As a toddler would, it has someone else climb to the flag.
    void AskForAHand();

    void Act();
    void PressAControl();
    void TapAnywhere();
    void DragAnywhere();
    void GoBack();
    void PutAway();
    void Quit(std::string_view how);
    void Dawdle();

    Vec2 AnyPoint();
    void Tap(Vec2 point, std::string_view what);
    void Note(std::string act);

    Playtest& m_Game;
    RandomStream m_Random;
    std::vector<std::string> m_Acts;
    int m_ActCount = 0;
    /// While it looks for the map, it keeps the game open.
    bool m_MayQuit = true;
};

}  // namespace torvane
