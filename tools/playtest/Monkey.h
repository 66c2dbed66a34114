#pragma once

#include "engine/base/Random.h"
#include "playtest/Playtest.h"

namespace torvane {

/// Plays like a toddler: presses whatever is on offer, taps, drags, backs out and puts the game away, all at random.
/// It does everything but quit.
class Monkey {
public:
    Monkey(Playtest& game, uint64_t seed) : m_Game(game), m_Random(seed) {}

    void Play(float seconds);
    /// Plays on, favouring the ways out, until it is on the map with nothing open. False if it never gets there.
    [[nodiscard]] bool FindMap(float patienceSeconds);

    /// Its last few acts, for the report of a failure.
    std::string RecentActs() const;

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
    void Dawdle();

    Vec2 AnyPoint();
    void Tap(Vec2 point, std::string_view what);
    void Note(std::string act);

    Playtest& m_Game;
    RandomStream m_Random;
    std::vector<std::string> m_Acts;
};

}  // namespace torvane
