/*
 * Finds a cheap walk on a grid of cells relative to the start and turns its first steps into move
 * directions. plan runs three stages over the shared m_Grid: fillGrid resets the cells and loads
 * their costs, search spreads from the target and leaves g and parent in them, and extractPath
 * follows those parents. Each stage reads what the one before wrote, so their order is fixed.
 */
#include "inputhandling/movement/TPathPlanner.h"

#include "minimap/tiles/TWaypointCostMap.h"

#include <array>
#include <cstdlib>

namespace dravo::input {

namespace {

// One ring wider than the searched square. The ring's cells keep their defaults, blocked with cost
// -1, so a neighbour of a cell at -110 still has a place in the grid.
constexpr std::int32_t GridHalfSize = TPathPlanner::SearchRange + 1;
constexpr std::int32_t GridSize = 2 * GridHalfSize + 1;
// Obstacles this close to the start are blocked; the outermost ring of the
// searched square stays as the minimap has it.
constexpr std::int32_t ObstacleRange = TPathPlanner::SearchRange - 1;
constexpr std::int32_t ViewHalfWidth = 8;
constexpr std::int32_t ViewHalfHeight = 6;
constexpr std::int32_t BlockedCost = minimap::TWaypointCostMap::BlockedCost;
constexpr std::int32_t UnknownCost = minimap::TWaypointCostMap::UnknownCost;
constexpr std::int32_t OffMapCost = 1;
// On fields of cost 100 a diagonal costs 300 and two straight steps 200, so a diagonal wins only
// where the way round is blocked or dearer still.
constexpr std::int32_t DiagonalCostFactor = 3;

struct TNeighbour {
    std::int32_t dx;
    std::int32_t dy;
};

constexpr std::array<TNeighbour, 8> Neighbours { { { -1, -1 }, { -1, 0 }, { -1, 1 }, { 0, -1 }, { 0, 1 },
    { 1, -1 }, { 1, 0 }, { 1, 1 } } };

// Indexed by (dy + 1) * 3 + (dx + 1).
constexpr std::array<creatures::ECreatureMoveDirection, 9> StepDirections { creatures::MOVE_NORTH_WEST,
    creatures::MOVE_NORTH, creatures::MOVE_NORTH_EAST, creatures::MOVE_WEST, creatures::MOVE_NONE,
    creatures::MOVE_EAST, creatures::MOVE_SOUTH_WEST, creatures::MOVE_SOUTH, creatures::MOVE_SOUTH_EAST };

std::int32_t distance(std::int32_t x, std::int32_t y)
{
    return std::abs(x) + std::abs(y);
}

// The few tiles a search touches, each looked up once.
class TTileCache {
public:
    explicit TTileCache(const minimap::TWaypointCostMap &costs)
        : m_Costs(costs)
    {
    }

    const minimap::TWaypointCostMap::TTile *find(const worldmap::TWorldMapCoordinate &origin)
    {
        for (std::size_t i = 0; i < m_Size; ++i) {
            if (m_Entries[i].origin == origin)
                return m_Entries[i].pTile;
        }
        const minimap::TWaypointCostMap::TTile *pTile = m_Costs.findTile(origin);
        // A missing tile is remembered as null too. Once the four entries are taken, further tiles
        // are looked up afresh each time.
        if (m_Size < m_Entries.size())
            m_Entries[m_Size++] = { origin, pTile };
        return pTile;
    }

private:
    struct TEntry {
        worldmap::TWorldMapCoordinate origin;
        const minimap::TWaypointCostMap::TTile *pTile = nullptr;
    };

    const minimap::TWaypointCostMap &m_Costs;
    std::array<TEntry, 4> m_Entries;
    std::size_t m_Size = 0;
};

} // namespace

TPathPlanner::TPathPlanner()
    : m_Grid(-GridHalfSize, -GridHalfSize, GridSize, GridSize)
{
}

TPathPlanner::EResult TPathPlanner::plan(const worldmap::TWorldMapCoordinate &start,
    const worldmap::TWorldMapCoordinate &target, const minimap::TWaypointCostMap &costs,
    const std::set<worldmap::TWorldMapCoordinate> &obstacles, bool walkOntoBlockedTarget,
    std::vector<creatures::ECreatureMoveDirection> &path)
{
    path.clear();
    m_OpenList.clear();
    const std::int32_t dx = target.x - start.x;
    const std::int32_t dy = target.y - start.y;
    const std::int32_t minCost = fillGrid(start, target, costs, obstacles);
    TPathNode &targetNode = m_Grid.at(dx, dy);
    search(targetNode, distance(dx, dy), minCost);
    if (m_Grid.at(0, 0).g == TPathNode::Unset)
        return NoPath;
    const bool stopBeforeBlockedTarget =
        !walkOntoBlockedTarget && target.x >= 0 && target.y >= 0 && targetNode.cost == BlockedCost;
    return extractPath(targetNode, stopBeforeBlockedTarget, path);
}

std::int32_t TPathPlanner::fillGrid(const worldmap::TWorldMapCoordinate &start,
    const worldmap::TWorldMapCoordinate &target, const minimap::TWaypointCostMap &costs,
    const std::set<worldmap::TWorldMapCoordinate> &obstacles)
{
    TTileCache tiles(costs);
    std::int32_t minCost = TPathNode::Unset;
    for (std::int32_t y = -GridHalfSize; y <= GridHalfSize; ++y) {
        for (std::int32_t x = -GridHalfSize; x <= GridHalfSize; ++x) {
            TPathNode &node = m_Grid.at(x, y);
            node = TPathNode();
            node.x = x;
            node.y = y;
            if (std::abs(x) == GridHalfSize || std::abs(y) == GridHalfSize)
                continue;
            const std::int32_t worldX = start.x + x;
            const std::int32_t worldY = start.y + y;
            if (worldX < 0 || worldY < 0) {
                // Negative coordinates never reach the tile lookup. One such field also pulls
                // minCost down to 1 or less, which loosens the estimate for the whole search.
                node.cost = OffMapCost;
            } else {
                const worldmap::TWorldMapCoordinate origin = minimap::TWaypointCostMap::tileOriginOf(
                    worldmap::TWorldMapCoordinate(worldX, worldY, start.z));
                const minimap::TWaypointCostMap::TTile *pTile = tiles.find(origin);
                node.cost = pTile
                    ? pTile->costs[static_cast<std::size_t>(
                          (worldY - origin.y) * minimap::TWaypointCostMap::TileSize + (worldX - origin.x))]
                    : UnknownCost;
            }
            node.blocked = node.cost == BlockedCost;
            if (node.cost < minCost)
                minCost = node.cost;
        }
    }
    // Start and target keep their map cost even when an obstacle stands there, so an occupied
    // target can still be reached.
    for (const worldmap::TWorldMapCoordinate &obstacle : obstacles) {
        if (obstacle == start || obstacle == target || obstacle.z != start.z)
            continue;
        const std::int32_t x = obstacle.x - start.x;
        const std::int32_t y = obstacle.y - start.y;
        if (std::abs(x) > ObstacleRange || std::abs(y) > ObstacleRange)
            continue;
        TPathNode &node = m_Grid.at(x, y);
        node.cost = BlockedCost;
        node.blocked = true;
    }
    return minCost;
}

void TPathPlanner::search(TPathNode &target, std::int32_t targetDistance, std::int32_t minCost)
{
    // A reference, so the bound in the loop tightens as soon as a cheaper way reaches the start.
    const TPathNode &start = m_Grid.at(0, 0);
    target.g = 0;
    target.h = targetDistance * minCost;
    target.f = target.h;
    // Queued directly, the target is expanded even when it is blocked.
    m_OpenList.push((targetDistance - 1) * minCost + target.cost, &target);
    while (!m_OpenList.isEmpty()) {
        TPathNode *pNode = m_OpenList.pop();
        // No way through this cell can be cheaper than the one found.
        if (static_cast<std::int64_t>(pNode->g) + pNode->cost >= start.g)
            continue;
        for (const TNeighbour &neighbour : Neighbours) {
            const std::int32_t x = pNode->x + neighbour.dx;
            const std::int32_t y = pNode->y + neighbour.dy;
            // Steps past the low edge land on the ring at -111, whose blocked cells are never
            // queued; steps past the high edge are dropped here.
            if (x > SearchRange || y > SearchRange)
                continue;
            TPathNode &next = m_Grid.at(x, y);
            const bool diagonal = neighbour.dx != 0 && neighbour.dy != 0;
            // The walk goes from next onto pNode and so pays pNode's cost; entering a field is
            // what costs.
            const std::int32_t g = pNode->g + (diagonal ? DiagonalCostFactor * pNode->cost : pNode->cost);
            // Equal costs keep the parent found first, so pop order and the order of Neighbours
            // settle ties.
            if (g >= next.g)
                continue;
            next.g = g;
            next.parent = pNode;
            // The start and blocked cells record g and parent but are not expanded, so a start on
            // a blocked field can still be left.
            if ((next.x == 0 && next.y == 0) || next.blocked)
                continue;
            // Least cost left to the start: this cell's own, then minCost for each further field.
            // At (2, 1) with cost 100 and minCost 90 that is 2 * 90 + 100 = 280.
            if (next.h == TPathNode::Unset)
                next.h = (distance(next.x, next.y) - 1) * minCost + next.cost;
            next.f = next.h + g;
            // A heapIndex of 0 can also mean the cell was popped earlier; it is then queued again
            // with its lower g.
            if (next.heapIndex != 0)
                m_OpenList.decrease(&next, next.f);
            else
                m_OpenList.push(next.f, &next);
        }
    }
}

TPathPlanner::EResult TPathPlanner::extractPath(const TPathNode &target, bool stopBeforeBlockedTarget,
    std::vector<creatures::ECreatureMoveDirection> &path)
{
    const TPathNode *pCell = &m_Grid.at(0, 0);
    while (pCell->parent) {
        const TPathNode *pNext = pCell->parent;
        // Positions are relative to the start: a straight walk of nine fields west gives eight
        // steps and EndsBeforeTarget.
        if (std::abs(pNext->x) > ViewHalfWidth || std::abs(pNext->y) > ViewHalfHeight)
            return path.empty() ? NoStep : EndsBeforeTarget;
        // ReachesTarget then means standing next to the target; from a start already beside it the
        // path stays empty and the result is NoStep.
        if (pNext == &target && stopBeforeBlockedTarget)
            break;
        // A step of (1, -1) gives index 0 * 3 + 2 = 2, MOVE_NORTH_EAST.
        path.push_back(StepDirections[static_cast<std::size_t>(
            (pNext->y - pCell->y + 1) * 3 + (pNext->x - pCell->x + 1))]);
        pCell = pNext;
        if (path.size() == MaximumSteps)
            return pCell->parent ? EndsBeforeTarget : ReachesTarget;
    }
    return path.empty() ? NoStep : ReachesTarget;
}

} // namespace dravo::input
