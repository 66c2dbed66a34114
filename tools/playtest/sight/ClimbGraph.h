#pragma once

#include <optional>
#include <vector>

#include "engine/base/Value.h"

namespace torvane {

/// The places where a climber can hang, each on a piece of the mountain that holds a hook, joined from one to another
/// where a tap from the first takes a hold in view that leaves him at the second, and to the goal where that is in
/// view.
///
/// Hazards take holds away and knock the climber off: the worst that he can meet at a place is every crust gone that
/// he could have hooked before he came there, whether he came by a tap or by a fall. A dead end is a place that he can
/// come to from which the goal is out of reach once those have gone.
class ClimbGraph {
public:
    /// Gives the new piece's number. A crust comes down once it is hooked.
    int AddPiece(bool comesDown);
    /// Gives the new place's number. A place that he does not stay at, where something knocks him off as he comes to
    /// it, only leads where he falls from it.
    int AddPlace(int piece, bool stays = true);
    /// A tap from one place leaves the climber at the other.
    void Join(int from, int to);
    void JoinToGoal(int from);
    /// Knocked off at one place, the climber may come to the other: a way that he does not choose.
    void Knock(int from, int to);

    int PieceOf(int place) const { return m_Places[place].piece; }
    int Places() const { return static_cast<int>(m_Places.size()); }

    /// The places from which the goal can be reached by taps, leaving out the pieces marked gone.
    std::vector<bool> ReachingGoal(const std::vector<bool>& gone) const;
    /// Of each place, the fewest taps that take the climber from there to the goal, leaving out the pieces marked
    /// gone: kOutOfReach where none do.
    static constexpr int kOutOfReach = -1;
    std::vector<int> TapsToGoal(const std::vector<bool>& gone) const;
    /// Where the climber can come from these places, by taps and by falls.
    std::vector<bool> ReachedFrom(const std::vector<int>& places) const;

    /// All of it, to be made again by FromValue.
    Value ToValue() const;
    static ClimbGraph FromValue(const Value& value);

    struct DeadEnd {
        int place;
        /// The crusts that have gone, without which it is one.
        std::vector<int> gone;
    };
    /// From the places that the start leaves him at, or from anywhere if there are none. Places on crusts, and those
    /// that he is knocked off as he comes to, are passed through, not stayed at, and are no dead ends.
    std::vector<DeadEnd> DeadEnds(const std::vector<int>& starts) const;

private:
    struct Piece {
        bool comesDown = false;
        std::vector<int> places;
    };
    struct Place {
        int piece = 0;
        bool stays = true;
        bool seesGoal = false;
        /// In order, each once.
        std::vector<int> taps;
        std::vector<int> falls;
    };

    /// The places that a tap from each place leads to, backwards: those that lead to a place start where its number
    /// says in the first, and end where the next place's start. Made once for all the questions that follow a change.
    const std::pair<std::vector<int>, std::vector<int>>& TappedFrom() const;

    std::vector<Piece> m_Pieces;
    std::vector<Place> m_Places;
    mutable std::optional<std::pair<std::vector<int>, std::vector<int>>> m_TappedFrom;
};

}  // namespace torvane
