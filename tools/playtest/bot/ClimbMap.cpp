/*
 * Lays a grid over an area, probes the physics world at the centre of each cell, and spreads
 * distances across it with Dijkstra's algorithm. The constructor finds the distance to the nearest
 * hold first, because the cost of a way depends on it. AimAt then seeds the goal and spreads the
 * cost of reaching it, and must have run before CostToGoal means anything. The cells are a
 * snapshot: what moves or breaks later shows only in a new map.
 */
#include "playtest/bot/ClimbMap.h"

#include <queue>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics3D.h"
#include "game/core/level/LevelManager.h"
#include "game/world/base/LivingThing.h"

namespace torvane {
namespace {

constexpr float kBodyRadius = 1.3f;
constexpr float kNearSolid = 4;
constexpr float kFaceDepth = 5;
/// A climber hangs and swings about this far from a hold at no cost.
constexpr float kEasyReach = 7;

// Lengths added to each unit of a way.
constexpr float kThroughRockCost = 30;
constexpr float kNearSolidCost = 0.7f;
constexpr float kBareWallCostPerUnitFromHold = 0.25f;
constexpr float kAvoidedDanger = 20;
// These add to the length itself, so a unit through a LavaPatch counts as at least 1 + 6 = 7.
constexpr std::pair<std::string_view, float> kZoneDangers[]{{"InstaDeathZone", 60}, {"LavaPatch", 6}, {"Waterfall", 4}};

/// Of the zone that this trigger belongs to, if any.
float DangerOf(const Collider2D& trigger) {
    // The trigger may sit on a child of the zone's node, so the search climbs through the parents
    // and the nearest match decides.
    for (Ref<Node> node = trigger.GetNode(); node; node = node->Parent()) {
        for (const Component& component : node->EachComponent()) {
            for (const auto& [zone, danger] : kZoneDangers) {
                if (component.GetType().name == zone) return danger;
            }
        }
    }
    return 0;
}

bool IsSolidWithin(Vec2 point, float radius, LayerMask layers) {
    // Living things are left out, or an animal would turn the place where it happens to stand into
    // rock.
    return std::ranges::any_of(Physics2D::OverlapCircle(point, radius, layers), [](const Ref<Collider2D>& collider) {
        return !collider->Owner().GetComponent<LivingThing>();
    });
}

}  // namespace

ClimbMap::ClimbMap(const Rect& area, const std::vector<ClimbRoute::Circle>& avoided)
    : m_Area(area), m_Size(glm::ceil(area.Size() / kCellSize)) {
    // Cells are stored row by row, the order that CenterOf and IndexOf rely on. An area of 110 by
    // 90 gives 55 by 45 cells.
    for (int index = 0; index < m_Size.x * m_Size.y; ++index) m_Cells.push_back(Survey(CenterOf(index), avoided));
    // Every unit costs the same here, even through rock, so toHold is a plain distance along the
    // grid.
    Spread(&Cell::toHold, [](const Cell&) { return 1.0f; });
}

ClimbMap::Cell ClimbMap::Survey(Vec2 point, const std::vector<ClimbRoute::Circle>& avoided) {
    const LevelManager& level = *LevelManager::instance;
    const LayerMask layers = ~level.m_LayersToIgnoreFromGrappleRaycasts;

    Cell cell;
    cell.isNearSolid = IsSolidWithin(point, kNearSolid, layers);
    // The body's circle lies within the wider one, so it needs testing only when that has found
    // something.
    cell.isBlocked = cell.isNearSolid && IsSolidWithin(point, kBodyRadius, layers);
    // Looks from just in front of the climbing plane into the wall. A face within reach makes the
    // cell a hold, with distance 0, unless its layer refuses the hook.
    const std::optional<RayHit3D> face = Physics3D::Raycast({WithZ(point, -1), kForward}, kFaceDepth, layers);
    if (!cell.isBlocked && face && face->node->Layer() != level.m_LayerUngrappleableSurface) cell.toHold = 0;

    for (const Ref<Collider2D>& zone :
         Physics2D::OverlapCircle(point, kCellSize, LayerMask::All(), Triggers::Include)) {
        // Overlapping zones count once, by the worst of them, whereas each avoided circle below
        // adds its danger.
        if (zone->IsTrigger()) cell.danger = std::max(cell.danger, DangerOf(*zone));
    }
    for (const auto& [center, radius] : avoided) {
        if (Distance(point, center) < radius) cell.danger += kAvoidedDanger;
    }
    return cell;
}

float ClimbMap::CostPerUnit(const Cell& cell) {
    if (cell.isBlocked) return kThroughRockCost;
    // A hold 15 units away adds (15 - 7) * 0.25 = 2 to each unit. The upper limit keeps the cost
    // finite where the area has no hold at all and toHold is still infinite.
    const float bareness = Clamp(cell.toHold - kEasyReach, 0, 3 * kEasyReach);
    return 1 + cell.danger + bareness * kBareWallCostPerUnitFromHold + (cell.isNearSolid ? kNearSolidCost : 0);
}

void ClimbMap::AimAt(const std::function<std::optional<float>(Vec2)>& leftToGo) {
    // Cells outside the goal go back to infinity, which also clears an earlier aim.
    for (int index = 0; index < std::ssize(m_Cells); ++index)
        m_Cells[index].toGoal = leftToGo(CenterOf(index)).value_or(kInfinity);
    Spread(&Cell::toGoal, CostPerUnit);
}

void ClimbMap::Spread(float Cell::* measure, float (*costPerUnit)(const Cell&)) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (int index = 0; index < std::ssize(m_Cells); ++index) {
        if (m_Cells[index].*measure < kInfinity) open.emplace(m_Cells[index].*measure, index);
    }

    constexpr Vec2i kSteps[]{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    while (!open.empty()) {
        const auto [cost, index] = open.top();
        open.pop();
        // A cell is queued again whenever its value drops, so an entry dearer than the present
        // value is out of date.
        if (cost > m_Cells[index].*measure) continue;
        for (const Vec2i step : kSteps) {
            // A step over the edge is clamped back into the grid, where it can gain nothing over
            // the direct way, so no bounds test is needed.
            const int next = IndexOf(Vec2i(index % m_Size.x, index / m_Size.x) + step);
            // The cell being entered sets the price, and a diagonal step is 2.83 units long
            // instead of 2.
            const float through = cost + Length(Vec2(step)) * kCellSize * costPerUnit(m_Cells[next]);
            if (through >= m_Cells[next].*measure) continue;
            m_Cells[next].*measure = through;
            open.emplace(through, next);
        }
    }
}

float ClimbMap::CostToGoal(Vec2 point) const {
    // By way of the best of the four cells around, so that a neighbour inside rock does not spoil the answer.
    const Vec2i corner = glm::floor((point - m_Area.min) / kCellSize - 0.5f);
    // The half cell taken off picks the centres on either side: a point 3.5 units from the edge
    // gives 3.5 / 2 - 0.5 = 1.25, hence cells 1 and 2, with centres at 3 and 5.
    float least = kInfinity;
    for (const Vec2i offset : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)}) {
        const int index = IndexOf(corner + offset);
        const Cell& cell = m_Cells[index];
        least = std::min(least, cell.toGoal + Distance(point, CenterOf(index)) * CostPerUnit(cell));
    }
    return least;
}

Vec2 ClimbMap::CenterOf(int index) const {
    return m_Area.min + (Vec2(index % m_Size.x, index / m_Size.x) + 0.5f) * kCellSize;
}

int ClimbMap::IndexOf(Vec2i place) const {
    // A point outside the area is answered by the nearest edge cell.
    place = glm::clamp(place, Vec2i(0), m_Size - 1);
    return place.y * m_Size.x + place.x;
}

const ClimbMap::Cell& ClimbMap::CellAt(Vec2 point) const {
    return m_Cells[IndexOf(glm::floor((point - m_Area.min) / kCellSize))];
}

}  // namespace torvane
