#pragma once

#include <set>
#include <vector>

namespace torvane {

/// The pieces of a mountain that hold a hook, joined from one to another where a hold on the second is in view from
/// some place on the first, and to the goal where that is in view.
///
/// Hazards only ever take holds away, so the worst that a climber can meet on a piece is every crust gone that he
/// could have hooked before he came there. A dead end is a piece that he can reach, and rest on, from which the goal
/// is out of reach once those have gone.
class ClimbGraph {
public:
    /// Gives the new piece's number. A crust comes down once it is hooked.
    int Add(bool comesDown);
    void Join(int from, int to);
    void JoinToGoal(int from);

    const std::set<int>& Sees(int piece) const { return m_Pieces[piece].sees; }

    /// The pieces from which the goal can be reached, leaving out those marked gone.
    std::vector<bool> ReachingGoal(const std::vector<bool>& gone) const;
    std::vector<bool> ReachedFrom(int piece) const;

    struct DeadEnd {
        int piece;
        /// The crusts that have gone, without which it is one.
        std::vector<int> gone;
    };
    /// From the pieces that the start sees, or from anywhere if it sees none; `rests` says where a climber stays alive.
    std::vector<DeadEnd> DeadEnds(const std::set<int>& starts, const std::vector<bool>& rests) const;

private:
    struct Piece {
        bool comesDown = false;
        bool seesGoal = false;
        std::set<int> sees;
    };

    std::vector<Piece> m_Pieces;
};

}  // namespace torvane
