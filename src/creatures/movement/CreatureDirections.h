#pragma once

#include <cstdint>

namespace dravo::worldmap {
class TWorldMapCoordinate;
class TWorldMapExtent;
} // namespace dravo::worldmap

namespace dravo::creatures {

// The eight steps to a neighbouring field (y grows to the south), no
// movement, and the four far jumps: east or west whenever x changes, else
// north or south.
enum ECreatureMoveDirection : std::uint32_t {
    MOVE_NORTH = 0,
    MOVE_NORTH_EAST = 1,
    MOVE_EAST = 2,
    MOVE_SOUTH_EAST = 3,
    MOVE_SOUTH = 4,
    MOVE_SOUTH_WEST = 5,
    MOVE_WEST = 6,
    MOVE_NORTH_WEST = 7,
    MOVE_NONE = 8,
    MOVE_FAR_NORTH = 9,
    MOVE_FAR_EAST = 10,
    MOVE_FAR_SOUTH = 11,
    MOVE_FAR_WEST = 12,
};

enum ECreatureLookDirection : std::uint8_t {
    LOOK_NORTH = 0,
    LOOK_EAST = 1,
    LOOK_SOUTH = 2,
    LOOK_WEST = 3,
};

std::uint32_t getDirectionBetween(
    const worldmap::TWorldMapCoordinate &from, const worldmap::TWorldMapCoordinate &to);
// The one-field offset of a step; (0, 0, 0) for anything but the eight steps.
worldmap::TWorldMapExtent directionToOffset(std::uint32_t direction);
// The way a creature faces after a move; MOVE_NONE keeps the given direction.
std::uint8_t lookDirectionOfMove(std::uint32_t direction, std::uint8_t currentDirection);

} // namespace dravo::creatures
