/*
 * Computes which map fields are streamed around a position and which part of them is new after a
 * step or a floor change. The column, row and floor functions all take the new position and cut
 * their part out of streamedMapVolumeAround. A cuboid's origin belongs to its first floor, and
 * each deeper floor lies one field further left and up, along the line of sight.
 * fieldCoordinateInProtocolOrder applies that shift when it turns a running index into a field.
 */
#include "mapcoordinates/StreamedMapVolume.h"

#include <algorithm>

namespace dravo::worldmap {

namespace {

// The position sits at (8, 6) of its floor's 18 x 14 block.
constexpr int PositionOffsetX = 8;
constexpr int PositionOffsetY = 6;
// Floors count from 0, so the floors down to and including GroundFloor number one more than its
// value.
constexpr int SurfaceFloorCount = GroundFloor + 1;

TWorldMapCuboid fullFloors(const TWorldMapCoordinate &origin, int width, int height, int floors)
{
    return TWorldMapCuboid(origin, TWorldMapExtent(width, height, floors));
}

} // namespace

TWorldMapCuboid streamedMapVolumeAround(const TWorldMapCoordinate &position)
{
    // Below ground the window reaches UndergroundRange floors up and down, cut off at
    // HighestFloor; elsewhere it is always the whole surface, whatever the floor.
    const int firstFloor = isUnderground(position) ? position.z - UndergroundRange : 0;
    const int floors = isUnderground(position)
        ? std::min(position.z + UndergroundRange, HighestFloor) - firstFloor + 1
        : SurfaceFloorCount;
    // Moves the origin from the position's floor to the first floor. For (100, 100, 8) the window
    // starts at floor 6, so shift is 2 and the origin is (94, 96, 6); two floors deeper the block
    // starts at (92, 94), which puts the position at (8, 6).
    const int shift = position.z - firstFloor;
    return fullFloors(TWorldMapCoordinate(position.x - PositionOffsetX + shift,
                          position.y - PositionOffsetY + shift, firstFloor),
        StreamedWidth, StreamedHeight, floors);
}

TWorldMapCuboid leftColumnVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    return fullFloors(streamed.origin(), 1, StreamedHeight, streamed.extent().floorCount());
}

TWorldMapCuboid rightColumnVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    const TWorldMapCoordinate &origin = streamed.origin();
    // The last column lies StreamedWidth - 1 from the origin, as the origin's own column counts:
    // 17 to the right for a width of 18.
    return fullFloors(TWorldMapCoordinate(origin.x + StreamedWidth - 1, origin.y, origin.z), 1,
        StreamedHeight, streamed.extent().floorCount());
}

TWorldMapCuboid topRowVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    return fullFloors(streamed.origin(), StreamedWidth, 1, streamed.extent().floorCount());
}

TWorldMapCuboid bottomRowVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    const TWorldMapCoordinate &origin = streamed.origin();
    return fullFloors(TWorldMapCoordinate(origin.x, origin.y + StreamedHeight - 1, origin.z), StreamedWidth,
        1, streamed.extent().floorCount());
}

TWorldMapCuboid topFloorChangeVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    // Below ground a climb uncovers the floor two above the new one; arriving
    // at ground level uncovers floors 0 to 5, since 6 and 7 were streamed from
    // below already; above ground every floor is known.
    if (isUnderground(position))
        return fullFloors(streamed.origin(), StreamedWidth, StreamedHeight, 1);
    if (position.z == GroundFloor)
        return fullFloors(streamed.origin(), StreamedWidth, StreamedHeight, GroundFloor - 1);
    // An empty extent means nothing new has to be streamed; fieldCountOf returns 0 for it.
    return TWorldMapCuboid(streamed.origin(), TWorldMapExtent(0, 0, 0));
}

TWorldMapCuboid bottomFloorChangeVolume(const TWorldMapCoordinate &position)
{
    const TWorldMapCuboid streamed = streamedMapVolumeAround(position);
    const TWorldMapCoordinate &origin = streamed.origin();
    // Going below ground uncovers floors 8 to 10; further down the floor two
    // below the new one, given by its own origin on the same lines of sight.
    if (position.z == GroundFloor + 1) {
        // The streamed origin belongs to floor 6 here, two floors above the first new one, so x
        // and y each move back by two.
        return fullFloors(
            TWorldMapCoordinate(origin.x - UndergroundRange, origin.y - UndergroundRange, position.z),
            StreamedWidth, StreamedHeight, UndergroundRange + 1);
    }
    // Past this limit the window is already cut off at HighestFloor, so going down uncovers no
    // floor and the empty cuboid below is returned.
    if (position.z > GroundFloor + 1 && position.z <= HighestFloor - UndergroundRange) {
        // The new floor is the last of the window, twice the range below its first: on floor 9 the
        // window starts at 7 and floor 11 is new, a shift of 4.
        const int shift = 2 * UndergroundRange;
        return fullFloors(
            TWorldMapCoordinate(origin.x - shift, origin.y - shift, position.z + UndergroundRange),
            StreamedWidth, StreamedHeight, 1);
    }
    return TWorldMapCuboid(origin, TWorldMapExtent(0, 0, 0));
}

std::int64_t fieldCountOf(const TWorldMapCuboid &cuboid)
{
    const TWorldMapExtent &extent = cuboid.extent();
    // Any extent below 1 counts as empty; without this test two negative extents would multiply to
    // a positive count.
    if (extent.x < 1 || extent.y < 1 || extent.z < 1)
        return 0;
    // Widening the first factor makes the whole product 64-bit.
    return std::int64_t(extent.x) * extent.y * extent.z;
}

// The index runs down a column first, then across the columns, then through the floors. The cuboid
// must not be empty, as its extents are divisors, and an index at or past the field count wraps
// round to the start.
TWorldMapCoordinate fieldCoordinateInProtocolOrder(
    const TWorldMapCuboid &cuboid, std::int64_t index, bool underground)
{
    const TWorldMapCoordinate &origin = cuboid.origin();
    const std::int64_t width = cuboid.extent().x;
    const std::int64_t height = cuboid.extent().y;
    const std::int64_t floors = cuboid.extent().z;
    const auto floorIndex = static_cast<int>((index / (width * height)) % floors);
    // Below ground the floors follow from the first one downwards; otherwise they start at the
    // deepest and go up. With 8 surface floors, index 0 has floorStep 7.
    const int floorStep = underground ? floorIndex : static_cast<int>(floors) - 1 - floorIndex;
    const auto column = static_cast<int>((index / height) % width);
    const auto row = static_cast<int>(index % height);
    // For a surface cuboid of 18 x 14 x 8 at (99, 101, 0), index 15 is column 1, row 1 with
    // floorStep 7, which gives (93, 95, 7).
    return TWorldMapCoordinate(
        origin.x + column - floorStep, origin.y + row - floorStep, origin.z + floorStep);
}

} // namespace dravo::worldmap
