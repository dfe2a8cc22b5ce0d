/*
 * Computes which fields are streamed around a position and which of them a descent newly uncovers.
 * The descent starts from the origin of the streamed volume and shifts it to the first new floor,
 * so both results follow the same line-of-sight rule.
 */
#include "mapcoordinates/TWorldMapVolume.h"

#include <QtGlobal>

namespace dravo::worldmap {

namespace {

constexpr int kStreamedWidth = 18;
constexpr int kStreamedHeight = 14;
constexpr int kSurfaceFloor = 7;
constexpr int kLowestFloor = 15;
constexpr int kUndergroundRange = 2;

} // namespace

TWorldMapVolume makeWorldMapVolume(const TWorldMapCoordinate &origin, const TWorldMapExtent &extent)
{
    return { origin,
        TWorldMapCoordinate(origin.x + extent.width, origin.y + extent.height, origin.z + extent.floorCount),
        extent };
}

TWorldMapVolume streamedMapVolumeAround(const TWorldMapCoordinate &position)
{
    const int x = position.x;
    const int y = position.y;
    const int z = position.z;
    if (z <= kSurfaceFloor) {
        // The origin belongs to floor 0, hence the shift by z. For (100, 100, 7) it is (99, 101,
        // 0), which puts floor 7 itself at columns 92 to 109 and rows 94 to 107.
        return makeWorldMapVolume(TWorldMapCoordinate(x - 8 + z, y - 6 + z, 0),
            { kStreamedWidth, kStreamedHeight, kSurfaceFloor + 1 });
    }
    // The count is cut at the lowest floor: at z = 14 it is min(5, 16 - 12) = 4, floors 12 to 15.
    const int floorCount = qMin(2 * kUndergroundRange + 1, kLowestFloor + 1 - (z - kUndergroundRange));
    return makeWorldMapVolume(TWorldMapCoordinate(x - 6, y - 4, z - kUndergroundRange),
        { kStreamedWidth, kStreamedHeight, floorCount });
}

TWorldMapVolume bottomFloorChangeVolume(const TWorldMapCoordinate &position)
{
    // Below ground this origin lies on floor z - 2, so floor z needs a shift of 2 and floor z + 2
    // a shift of 4.
    const TWorldMapVolume streamed = streamedMapVolumeAround(position);
    const int x = streamed.origin.x;
    const int y = streamed.origin.y;
    const int z = position.z;
    // Coming from floor 7 only floors 0 to 7 were held, so 8, 9 and 10 are all new.
    if (z == kSurfaceFloor + 1) {
        return makeWorldMapVolume(
            TWorldMapCoordinate(x - 2, y - 2, z), { kStreamedWidth, kStreamedHeight, 3 });
    }
    // Deeper down one floor is new: arriving at 10 from 9, floors 7 to 11 were held and 12 is
    // added.
    if (z > kSurfaceFloor + 1 && z <= kLowestFloor - kUndergroundRange) {
        return makeWorldMapVolume(
            TWorldMapCoordinate(x - 4, y - 4, z + kUndergroundRange), { kStreamedWidth, kStreamedHeight, 1 });
    }
    // Above ground every surface floor is already held, and at 14 or 15 the floor z + 2 would lie
    // below the map.
    return makeWorldMapVolume(TWorldMapCoordinate(x, y, z), { kStreamedWidth, kStreamedHeight, 0 });
}

} // namespace dravo::worldmap
