/*
 * Keeps a directed graph of numbered places on numbered pieces and answers which places can still
 * lead to the goal. Pieces are added before the places on them, and places before the joins
 * between them, since the numbers are plain indices that nothing checks. The goal is sought
 * backwards along taps alone, through an index that is built on first use and dropped when places
 * or taps change. What can be reached is sought forwards along taps and falls. DeadEnds puts the
 * two together, first finding which crusts may be gone at each place, then asking whether the goal
 * is still in reach without them.
 */
#include "playtest/sight/ClimbGraph.h"

#include <algorithm>
#include <map>
#include <utility>

namespace torvane {
namespace {

/// Adds the number where it belongs among those in order, unless it is there already: whether it was new. Places
/// are mostly joined in order, so that it is mostly added at the end.
bool AddInOrder(std::vector<int>& numbers, int number) {
    // Once this is passed, the last number is at least the new one, so the search below cannot
    // give the end and may be read from. With 2, 5, 9 a 7 goes in before the 9, and a 5 is
    // refused.
    if (numbers.empty() || numbers.back() < number) {
        numbers.push_back(number);
        return true;
    }
    const auto at = std::ranges::lower_bound(numbers, number);
    if (*at == number) return false;
    numbers.insert(at, number);
    return true;
}

}  // namespace

int ClimbGraph::AddPiece(bool comesDown) {
    m_Pieces.push_back({.comesDown = comesDown});
    return static_cast<int>(m_Pieces.size()) - 1;
}

int ClimbGraph::AddPlace(int piece, bool stays) {
    const int place = Places();
    m_Places.push_back({.piece = piece, .stays = stays});
    // The index holds one start for each place and one more, so an old one would be too short for
    // the new place.
    m_TappedFrom.reset();
    m_Pieces[piece].places.push_back(place);
    return place;
}

void ClimbGraph::Join(int from, int to) {
    if (from != to && AddInOrder(m_Places[from].taps, to)) m_TappedFrom.reset();
}

void ClimbGraph::JoinToGoal(int from) {
    m_Places[from].seesGoal = true;
}

void ClimbGraph::Knock(int from, int to) {
    // Falls have no part in the backward index, so it stays valid here.
    if (from != to) AddInOrder(m_Places[from].falls, to);
}

Value ClimbGraph::ToValue() const {
    // A place may join to hundreds, and the graph comes back from a copy of the game: the numbers go packed.
    Value::List pieces;
    for (const Piece& piece : m_Pieces) pieces.emplace_back(Value::List{piece.comesDown, Value::Pack(piece.places)});
    Value::List places;
    for (const Place& place : m_Places) {
        places.emplace_back(
            Value::List{place.piece, place.stays, place.seesGoal, Value::Pack(place.taps), Value::Pack(place.falls)});
    }
    Value graph;
    graph.Set("pieces", std::move(pieces));
    graph.Set("places", std::move(places));
    return graph;
}

ClimbGraph ClimbGraph::FromValue(const Value& value) {
    ClimbGraph graph;
    for (const Value& piece : value["pieces"].AsList()) {
        // Fields are read by position, in the order in which ToValue lists them.
        graph.m_Pieces.push_back({.comesDown = piece.At(0).AsBool(), .places = piece.At(1).Unpack<int>()});
    }
    for (const Value& place : value["places"].AsList()) {
        graph.m_Places.push_back({.piece = place.At(0).AsInt(),
                                  .stays = place.At(1).AsBool(),
                                  .seesGoal = place.At(2).AsBool(),
                                  .taps = place.At(3).Unpack<int>(),
                                  .falls = place.At(4).Unpack<int>()});
    }
    return graph;
}

std::vector<bool> ClimbGraph::ReachingGoal(const std::vector<bool>& gone) const {
    std::vector<bool> reaches;
    for (const int taps : TapsToGoal(gone)) reaches.push_back(taps != kOutOfReach);
    return reaches;
}

std::vector<int> ClimbGraph::TapsToGoal(const std::vector<bool>& gone) const {
    // Backwards from the places that see the goal, along the taps, nearest first.
    const auto& [starts, tappedFrom] = TappedFrom();
    std::vector<int> taps(m_Places.size(), kOutOfReach);
    std::vector<int> open;
    for (int place = 0; place < Places(); ++place) {
        if (!m_Places[place].seesGoal || gone[PieceOf(place)]) continue;
        // The tap on the goal itself counts, so a place that sees it is one tap away, not none.
        taps[place] = 1;
        open.push_back(place);
    }
    // The list grows while it is walked, hence the index. Places come out in order of their taps,
    // so the first count that a place gets is its fewest.
    for (size_t next = 0; next < open.size(); ++next) {
        const int at = open[next];
        for (int index = starts[at]; index < starts[at + 1]; ++index) {
            const int from = tappedFrom[index];
            if (taps[from] != kOutOfReach || gone[PieceOf(from)]) continue;
            taps[from] = taps[at] + 1;
            open.push_back(from);
        }
    }
    return taps;
}

const std::pair<std::vector<int>, std::vector<int>>& ClimbGraph::TappedFrom() const {
    if (m_TappedFrom) return *m_TappedFrom;
    std::vector<int> starts(m_Places.size() + 1, 0);
    for (const Place& place : m_Places) {
        // Counted one slot late, so that the sums below turn counts into starts. If 0 taps to 1
        // and 2, and 1 taps to 2, the counts 0, 0, 1, 2 become 0, 0, 1, 3, and the sources are 0,
        // 0, 1: those of place 2 lie from 1 up to 3.
        for (const int to : place.taps) ++starts[to + 1];
    }
    for (size_t place = 1; place < starts.size(); ++place) starts[place] += starts[place - 1];
    std::vector<int> from(starts.back());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (int place = 0; place < Places(); ++place) {
        for (const int to : m_Places[place].taps) from[next[to]++] = place;
    }
    return m_TappedFrom.emplace(std::move(starts), std::move(from));
}

std::vector<bool> ClimbGraph::ReachedFrom(const std::vector<int>& places) const {
    std::vector<bool> reached(m_Places.size(), false);
    std::vector<int> open;
    const auto reach = [&](int place) {
        // Marking a place as it is listed, not as it is taken off, lists it once and ends loops.
        if (reached[place]) return;
        reached[place] = true;
        open.push_back(place);
    };
    for (const int place : places) reach(place);
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        for (const int to : m_Places[at].taps) reach(to);
        for (const int to : m_Places[at].falls) reach(to);
    }
    return reached;
}

std::vector<ClimbGraph::DeadEnd> ClimbGraph::DeadEnds(const std::vector<int>& starts) const {
    const std::vector<bool> reached = starts.empty() ? std::vector<bool>(m_Places.size(), true) : ReachedFrom(starts);

    // Where the climber can be once he has hooked each crust that he can come to.
    std::vector<std::pair<int, std::vector<bool>>> after;
    for (int crust = 0; crust < std::ssize(m_Pieces); ++crust) {
        if (!m_Pieces[crust].comesDown) continue;
        std::vector<int> hooked;
        for (const int place : m_Pieces[crust].places) {
            if (reached[place]) hooked.push_back(place);
        }
        if (!hooked.empty()) after.emplace_back(crust, ReachedFrom(hooked));
    }

    // Places that meet the same crusts gone are judged together, so that each such state is worked out once.
    std::map<std::vector<int>, std::vector<int>> byGone;
    for (int place = 0; place < Places(); ++place) {
        if (!reached[place] || !m_Places[place].stays || m_Pieces[PieceOf(place)].comesDown) continue;
        std::vector<int> gone;
        for (const auto& [crust, from] : after) {
            // Crusts were gathered in rising order, so equal sets give equal keys.
            if (from[place]) gone.push_back(crust);
        }
        byGone[gone].push_back(place);
    }

    std::vector<DeadEnd> deadEnds;
    for (const auto& [gone, places] : byGone) {
        std::vector<bool> isGone(m_Pieces.size(), false);
        for (const int crust : gone) isGone[crust] = true;
        const std::vector<bool> reaches = ReachingGoal(isGone);
        for (const int place : places) {
            if (!reaches[place]) deadEnds.push_back({place, gone});
        }
    }
    // The groups come ordered by their crusts, not by place.
    std::ranges::sort(deadEnds, {}, &DeadEnd::place);
    return deadEnds;
}

}  // namespace torvane
