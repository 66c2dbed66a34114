#pragma once

#include <map>

#include "engine/base/Value.h"
#include "playtest/sight/ClimbGraph.h"
#include "playtest/sight/Sight.h"

namespace torvane {

class Pickup;

/// Hangs the climber from every part of every piece of the mountain that holds a hook, looks from each place as a
/// person would, and judges it: a way on must be in view, nothing that matters under the HUD, and the flag within
/// reach whatever the hazards have done by then.
///
/// What is in view from each place, and where a hazard can knock the climber from it, joins the places in a
/// ClimbGraph, which finds the dead ends. A blast, or the avalanche that blasts bring down, knocks him off near its
/// charge; a loose rock, an icicle or a boulder wherever it passes fast as it falls; and a kick, a pounce, a waterfall
/// or a blow against the rock as he comes to a hold, as the survey plays it there.
class Survey {
public:
    struct Options {
        /// Only the pieces whose middle lies in this part of the world are hung from; all of them if left out.
        std::optional<Rect> area;
        /// Where there is no flag, a hold at least this high is the goal, as the sub-level above is.
        std::optional<float> goalHeight;
        /// Hook points are tried on a grid over each piece, so far apart.
        float spacing = 2;
        /// Brings the climb back after a death; without it, the survey ends there.
        std::function<bool()> revive;
        /// Puts the hazards back before each place; left out, they are reset as a new life resets them.
        std::function<void()> putBack;
        /// Also judges each rest on snow from the end of a slow swing out to either side below its hold, as one who
        /// came to it from that side looks about while he swings.
        bool slowSwings = false;
    };

    /// Brings a level back to its start after a death, as its restart button does.
    static bool Restart(Playtest& game);

    enum class Rule { NoWayOn, UnderHud, DeadEnd };
    enum class Kind { Snow, HardIce, Crust };

    /// One place that breaks a rule.
    struct Finding {
        Rule rule;
        std::string surface;
        /// Where the climber hung from, and where he was.
        Vec2 anchor{0};
        Vec2 climber{0};
        std::string what;
    };

    Survey(Playtest& game, Options options);

    /// Takes some seconds of real time for each piece, in a copy of the game: this one is left exactly as it was.
    /// Hazards are put back as a new life puts them, and pickups as they waited at the start, before each place.
    void Run();
    /// The same in this game, which is left as the survey leaves it: the hazards and pickups put back at the end, but
    /// the climber where the last place left him, and the clock minutes on.
    void RunHere();

    int Rests() const;
    int Count(Rule rule) const;
    const std::vector<Finding>& Findings() const { return m_Findings; }
    /// The counts, the number of points hung from on each piece, and each finding with its place.
    Value Report() const;

    /// A hold that leads on, the piece that holds it or the flag, as the driver's `get` names them, and where a
    /// finger taps it, in pixels from the bottom left: none if no patch a fingertip wide shows it.
    struct WayOn {
        Vec2 hold{0};
        std::string piece;
        std::optional<Vec2> tap;
        /// The fewest taps from there to the goal, this one among them.
        int taps = 1;
    };

    /// What the climber has now, hanging from that piece or from none: of the holds in view, one that leads on (on
    /// another piece from which the goal can be reached without coming back through this one, or higher up this piece,
    /// whose top then has such a way on of its own), and whether the goal can be reached from here at all. Crusts
    /// that have come down are left out.
    struct Prospect {
        std::optional<WayOn> wayOn;
        bool goalReachable = false;
    };
    Prospect From(const Node* surface, const Sight& sight) const;
    /// A piece that the climber can stay at as long as he likes: snow, and not a crust or hard ice.
    bool IsRest(const Node& surface) const;

    static std::string_view RuleName(Rule rule);

private:
    struct Piece {
        Ref<Node> node;
        std::string name;
        Kind kind = Kind::Snow;
        Rect bounds;
        /// Its corners, in the world, as the level places them.
        std::vector<Vec2> outline;
        std::vector<int> rests;
    };

    /// The points that the places on one piece hang from, each with its places, in squares of the world: the nearest
    /// to a point is found among the few about it, and not among every place on the piece.
    struct Anchors {
        struct Anchor {
            Vec2 at{0};
            std::vector<int> places;
        };
        float square = 1;
        std::vector<Anchor> anchors;  // in the order that the piece's rests first hang from them
        std::pair<int, int> lowest{0, 0}, highest{0, 0};
        /// The anchors in each square from the lowest to the highest, row by row.
        std::vector<std::vector<int>> bySquare;
        /// The anchors in that square; none outside the squares from the lowest to the highest.
        const std::vector<int>* In(int column, int row) const;
    };

    struct Rest {
        int piece = 0;
        /// Its number in the graph.
        int place = -1;
        Vec2 anchor{0};
        Vec2 climber{0};
        bool died = false;
        /// He came to the hold, but something knocked him off before he was still: he only falls from here, from
        /// where it struck him.
        bool knockedOff = false;
        /// At an end of a slow swing: the rest at which he hangs still from the same hold once it has died away.
        int stillAt = -1;
        /// The pieces with a hold in the free part of the screen, with one such hold, and the highest such hold on
        /// its own piece.
        std::map<int, Vec2> sees;
        std::map<int, Vec2> seesUnderHud;
        /// The flag, or a hold that is the goal, in the free part of the screen, with what holds it.
        std::optional<Vec2> goal;
        std::string goalPiece;
        std::optional<Vec2> ownHighest;
        /// Where a finger can tap the goal, each piece in view, and his own piece higher up, on the screen, where the
        /// look seeks the way on.
        std::optional<Vec2> goalTap;
        std::map<int, Vec2> tapOn;
        std::optional<Vec2> ownHigherTap;
        /// Every hold in the free part of the screen, by its piece: in the copy of the game that the survey plays in.
        std::vector<std::pair<int, Vec2>> holds;
        std::vector<Sight::Hidden> hidden;
    };

    void FindPieces();
    /// All but finding the pieces.
    void Explore();
    /// What the survey found, to be taken into a survey of the same pieces in another copy of the game.
    Value Found() const;
    void Take(const Value& found);
    void LookFromStart();
    void StartClimbing();
    /// Sets off every loose rock, icicle and boulder, with the climber out of their way, and marks where each strikes
    /// hard enough to knock him off as it falls; then puts them back.
    void TraceFalls();
    /// Hangs from a grid over the piece and along its edge.
    void Sample(int piece);
    /// Where the piece's edge crosses the line through that point of its outline, across it; none if it does not.
    std::optional<Vec2> EdgeNear(int piece, Vec2 point, Vec2 across) const;
    /// Hangs from that point, if it is on the piece and a tap can hook it, and records what is seen from there.
    void HangAt(int piece, Vec2 point);
    /// What a look seeks. Where the climber can stay, the way on and where a finger can tap it. A crust or hard ice
    /// soon lets go of the hook: from there only what it shows counts, the holds that a tap there takes, the goal and
    /// what lies under the HUD, and no patch is sought but the flag's where its middle does not show.
    enum class Seek { WayOn, HoldsAlone };
    /// Gives the rest's number.
    int AddRest(int piece, Vec2 anchor, Sight::Moment moment, Seek seek = Seek::WayOn);
    /// Records what is seen from here, hanging from that point, as a rest on that piece if it is one of those
    /// surveyed.
    Rest Look(std::optional<int> piece, Vec2 anchor, const Sight& sight, Seek seek = Seek::WayOn) const;
    /// What leads on from a piece: the other pieces from which the goal can be reached without coming back through
    /// it, and which of its places, by their rests, have a way on by those, or by a place further up it that has one.
    struct Onward {
        std::vector<bool> pieces;
        std::map<int, bool> places;
        /// Of each piece that leads on, the fewest taps from it to the goal.
        std::vector<int> taps;
    };
    Onward OnwardFrom(std::optional<int> piece, const std::vector<bool>& gone) const;
    /// A way on from that rest that a fingertip can tap, if there is one: of those, the one nearest the goal by taps,
    /// so that it is not the way back where another leads on further.
    std::optional<WayOn> WayOnFrom(const Rest& rest, const Onward& onward) const;
    /// Every hold in the free part of the screen that leads on from there, with where a fingertip can tap it if it can.
    std::vector<WayOn> WaysOnFrom(const Rest& rest, const Onward& onward) const;
    /// Of the rests on his own piece, that one is higher than this one by a step, and no higher than the part in view.
    static bool IsHigherInView(const Rest& rest, const Rest& higher);
    /// Of the part of his own piece in view from that rest, a place higher up has a way on.
    bool HigherUpLeadsOn(const Rest& rest, const Onward& onward) const;
    /// Where a higher part of his own piece leads on, the fewest taps to the goal from there.
    int TapsFromHigherUp(const Rest& rest, const Onward& onward) const;
    /// The flag, or a piece that leads on, is in view from there.
    static bool SeesOnward(const Rest& rest, const std::vector<bool>& leadsOn);
    /// The places that a tap at that point of a piece leaves the climber at: those hooked nearest to it. Once the
    /// places are in the graph.
    const std::vector<int>& PlacesAt(int piece, Vec2 point) const;
    void IndexAnchors();
    /// Joins each rest to where a tap from it leads, and where a hazard can knock the climber from it to.
    void JoinPlaces();
    /// The pieces with a place from which the goal can be reached, leaving out the crusts marked gone.
    std::vector<bool> PiecesLeadingOn(const std::vector<bool>& gone) const;
    /// Of each piece, the fewest taps from any of its places to the goal, leaving out the crusts marked gone.
    std::vector<int> TapsFromPieces(const std::vector<bool>& gone) const;
    void FindDeadEnds();
    /// Puts back the hazards, and the pickups that were waiting when the survey began.
    void PutBack() const;
    void Judge();
    /// The crusts that have come down by now.
    std::vector<bool> GoneNow() const;
    std::optional<int> PieceOf(const Node& surface) const;
    bool IsGoal(const Sight::Hold& hold) const;

    Playtest& m_Game;
    Options m_Options;
    std::vector<Piece> m_Pieces;
    std::vector<Rest> m_Rests;
    std::vector<Anchors> m_Anchors;  // by piece
    ClimbGraph m_Graph;
    std::vector<std::pair<int, Vec2>> m_SeenFromStart;
    /// Where the falling things strike, each grown by the climber's body.
    std::vector<Rect> m_Strikes;
    std::vector<Finding> m_Findings;
    std::vector<Ref<Pickup>> m_Waiting;
    /// Something may have moved or come down since the hazards were last put back.
    bool m_Disturbed = true;
};

}  // namespace torvane
