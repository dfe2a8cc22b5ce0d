#pragma once

#include "creatures/movement/CreatureDirections.h"
#include "inputhandling/movement/PathContainers.h"
#include "inputhandling/movement/TPathNode.h"
#include "inputhandling/movement/TPathOpenList.h"

#include <set>
#include <vector>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::minimap {
class TWaypointCostMap;
}

namespace dravo::input {

// Plans the player's walk with A* on the waypoint costs the minimap keeps,
// on a square of 221 x 221 fields around the start, and returns at most ten
// steps that stay inside the player's view. The search runs from the target
// back to the start, so that following the parents from the start gives the
// walking order. One grid serves every search of a session.
class TPathPlanner {
public:
    enum EResult : std::int32_t {
        NoPath = -4,
        NoStep = 0,
        ReachesTarget = 1,
        EndsBeforeTarget = 2,
    };

    // Farthest distance in x or y of a target from the start.
    static constexpr std::int32_t SearchRange = 110;
    static constexpr std::size_t MaximumSteps = 10;

    TPathPlanner();

    // Fills path with the steps from start towards target, both on one floor
    // and at most SearchRange apart. A target that the minimap marks
    // impassable is entered only with walkOntoBlockedTarget.
    EResult plan(const worldmap::TWorldMapCoordinate &start, const worldmap::TWorldMapCoordinate &target,
        const minimap::TWaypointCostMap &costs, const std::set<worldmap::TWorldMapCoordinate> &obstacles,
        bool walkOntoBlockedTarget, std::vector<creatures::ECreatureMoveDirection> &path);

private:
    // Every cell back to its initial values, the searched square with its
    // costs, the obstacles blocked; the smallest cost found is returned.
    std::int32_t fillGrid(const worldmap::TWorldMapCoordinate &start,
        const worldmap::TWorldMapCoordinate &target, const minimap::TWaypointCostMap &costs,
        const std::set<worldmap::TWorldMapCoordinate> &obstacles);
    void search(TPathNode &target, std::int32_t distance, std::int32_t minCost);
    EResult extractPath(const TPathNode &target, bool stopBeforeBlockedTarget,
        std::vector<creatures::ECreatureMoveDirection> &path);

    TGrid2D<TPathNode> m_Grid;
    TPathOpenList m_OpenList;
};

} // namespace dravo::input
