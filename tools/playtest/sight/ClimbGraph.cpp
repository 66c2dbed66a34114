#include "playtest/sight/ClimbGraph.h"

#include <algorithm>
#include <utility>

namespace torvane {

int ClimbGraph::Add(bool comesDown) {
    m_Pieces.push_back({.comesDown = comesDown});
    return static_cast<int>(m_Pieces.size()) - 1;
}

void ClimbGraph::Join(int from, int to) {
    if (from != to) m_Pieces[from].sees.insert(to);
}

void ClimbGraph::JoinToGoal(int from) {
    m_Pieces[from].seesGoal = true;
}

std::vector<bool> ClimbGraph::ReachingGoal(const std::vector<bool>& gone) const {
    std::vector<bool> reaches(m_Pieces.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t piece = 0; piece < m_Pieces.size(); ++piece) {
            if (reaches[piece] || gone[piece]) continue;
            const Piece& at = m_Pieces[piece];
            reaches[piece] =
                at.seesGoal || std::ranges::any_of(at.sees, [&](int seen) { return !gone[seen] && reaches[seen]; });
            changed |= reaches[piece];
        }
    }
    return reaches;
}

std::vector<bool> ClimbGraph::ReachedFrom(int piece) const {
    std::vector<bool> reached(m_Pieces.size(), false);
    std::vector<int> open{piece};
    reached[piece] = true;
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        for (const int seen : m_Pieces[at].sees) {
            if (reached[seen]) continue;
            reached[seen] = true;
            open.push_back(seen);
        }
    }
    return reached;
}

std::vector<ClimbGraph::DeadEnd> ClimbGraph::DeadEnds(const std::set<int>& starts,
                                                      const std::vector<bool>& rests) const {
    const int count = static_cast<int>(m_Pieces.size());
    std::vector<bool> reached(m_Pieces.size(), starts.empty());
    for (const int start : starts) {
        const std::vector<bool> from = ReachedFrom(start);
        for (int piece = 0; piece < count; ++piece) reached[piece] = reached[piece] || from[piece];
    }

    std::vector<DeadEnd> deadEnds;
    for (int piece = 0; piece < count; ++piece) {
        if (!reached[piece] || !rests[piece] || m_Pieces[piece].comesDown) continue;
        DeadEnd deadEnd{.piece = piece};
        std::vector<bool> gone(m_Pieces.size(), false);
        for (int crust = 0; crust < count; ++crust) {
            if (!m_Pieces[crust].comesDown || !reached[crust] || !ReachedFrom(crust)[piece]) continue;
            gone[crust] = true;
            deadEnd.gone.push_back(crust);
        }
        if (!ReachingGoal(gone)[piece]) deadEnds.push_back(std::move(deadEnd));
    }
    return deadEnds;
}

}  // namespace torvane
