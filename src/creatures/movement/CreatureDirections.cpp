/*
 * Translates between pairs of coordinates, move directions and look directions. The tables are
 * indexed by the enum values, so enum and tables have to change together.
 */
#include "creatures/movement/CreatureDirections.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <array>
#include <cstdlib>

namespace dravo::creatures {

namespace {

struct TStep {
    std::int32_t dx;
    std::int32_t dy;
};

// In the order of MOVE_NORTH to MOVE_NORTH_WEST, clockwise from north.
constexpr std::array<TStep, 8> Steps { { { 0, -1 }, { 1, -1 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { -1, 1 },
    { -1, 0 }, { -1, -1 } } };

// Diagonal steps face east or west. The entry at MOVE_NONE only fills the gap, since
// lookDirectionOfMove returns before reading it.
constexpr std::array<std::uint8_t, 13> LookOfMove { LOOK_NORTH, LOOK_EAST, LOOK_EAST, LOOK_EAST, LOOK_SOUTH,
    LOOK_WEST, LOOK_WEST, LOOK_WEST, LOOK_NORTH, LOOK_NORTH, LOOK_EAST, LOOK_SOUTH, LOOK_WEST };

} // namespace

std::uint32_t getDirectionBetween(
    const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to)
{
    // Widened first, so that the difference of two distant coordinates cannot overflow.
    const std::int64_t dx = static_cast<std::int64_t>(to.x) - from.x;
    const std::int64_t dy = static_cast<std::int64_t>(to.y) - from.y;
    if (from.z == to.z && std::llabs(dx) <= 1 && std::llabs(dy) <= 1) {
        for (std::uint32_t direction = 0; direction < Steps.size(); ++direction) {
            if (Steps[direction].dx == dx && Steps[direction].dy == dy)
                return direction;
        }
        // Only reached when both coordinates are the same field.
        return MOVE_NONE;
    }
    // Also taken for changes of floor. An offset of (5, -9) gives MOVE_FAR_EAST, and a pure change
    // of floor falls through to MOVE_NONE.
    if (dx > 0)
        return MOVE_FAR_EAST;
    if (dx < 0)
        return MOVE_FAR_WEST;
    if (dy < 0)
        return MOVE_FAR_NORTH;
    if (dy > 0)
        return MOVE_FAR_SOUTH;
    return MOVE_NONE;
}

worldmap::TWorldMapExtent directionToOffset(std::uint32_t direction)
{
    if (direction >= Steps.size())
        return worldmap::TWorldMapExtent(0, 0, 0);
    return worldmap::TWorldMapExtent(Steps[direction].dx, Steps[direction].dy, 0);
}

std::uint8_t lookDirectionOfMove(std::uint32_t direction, std::uint8_t currentDirection)
{
    if (direction == MOVE_NONE || direction >= LookOfMove.size())
        return currentDirection;
    return LookOfMove[direction];
}

} // namespace dravo::creatures
