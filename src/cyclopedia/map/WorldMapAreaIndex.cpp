/*
 * Places map areas in an R-tree under two-dimensional boxes and finds them again by volume and
 * floor range. Insertion and query build their boxes with the same function, so both shear a floor
 * by the same amount. A query first lets the tree pick intersecting boxes, then filters by floor.
 * The copying search is built on the visiting one.
 */
#include "cyclopedia/map/WorldMapAreaIndex.h"

#include <algorithm>
#include <boost/iterator/function_output_iterator.hpp>
#include <iterator>
#include <limits>

namespace dravo::worldmap {

namespace {

// Markers come from the player's own files: a corner past the world must not wrap.
int planeCoordinate(std::int64_t fieldCoordinate, std::int64_t floor)
{
    // The clamp comes before the narrowing: 2147483647 + 7 gives 2147483647 instead of a negative
    // corner.
    return static_cast<int>(std::clamp<std::int64_t>(
        fieldCoordinate + floor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

TWorldMapAreaBox getEntryBoundingBox(const TWorldMapArea &area)
{
    const TWorldMapCoordinate &origin = area.origin();
    const TWorldMapCoordinate &end = area.end();
    // Both corners are shifted by the top floor: origin (100, 200, 7) with end x 110 and end y 210
    // gives (107, 207) to (117, 217).
    return TWorldMapAreaBox(
        TWorldMapAreaPoint(planeCoordinate(origin.x, origin.z), planeCoordinate(origin.y, origin.z)),
        TWorldMapAreaPoint(planeCoordinate(end.x, origin.z), planeCoordinate(end.y, origin.z)));
}

void insertArea(TWorldMapAreaIndex &index, const TWorldMapAreaEntry &entry)
{
    index.insert(std::make_pair(getEntryBoundingBox(entry.first), entry));
}

void visitAreasInVolume(const TWorldMapAreaIndex &index, const TWorldMapCuboid &volume, int floorCount,
    const std::function<void(const TWorldMapAreaEntry &)> &visit)
{
    const std::int64_t firstFloor = volume.origin().z;
    const std::int64_t endFloor = firstFloor + floorCount;
    index.query(boost::geometry::index::intersects(getEntryBoundingBox(volume)),
        boost::make_function_output_iterator([&](const TWorldMapAreaIndex::value_type &value) {
            // Intersection alone is not enough, since (100, 100, 7) and (101, 101, 6) share the
            // plane point (107, 107). From floor 6 with floorCount 1 only the second passes; a
            // floorCount of 0 passes nothing.
            const std::int64_t floor = value.second.first.origin().z;
            if (firstFloor <= floor && floor < endFloor)
                visit(value.second);
        }));
}

std::vector<TWorldMapAreaEntry> findAreasInVolume(
    const TWorldMapAreaIndex &index, const TWorldMapCuboid &volume, int floorCount)
{
    std::vector<TWorldMapAreaEntry> found;
    visitAreasInVolume(
        index, volume, floorCount, [&found](const TWorldMapAreaEntry &entry) { found.push_back(entry); });
    return found;
}

std::vector<TWorldMapAreaEntry> collectAllAreas(const TWorldMapAreaIndex &index)
{
    std::vector<TWorldMapAreaEntry> all;
    all.reserve(index.size());
    std::transform(index.begin(), index.end(), std::back_inserter(all),
        [](const TWorldMapAreaIndex::value_type &value) { return value.second; });
    return all;
}

} // namespace dravo::worldmap
