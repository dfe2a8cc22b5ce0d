#pragma once

#include "cyclopedia/map/WorldMapAreaData.h"

#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <functional>
#include <vector>

namespace dravo::worldmap {

using TWorldMapAreaPoint = boost::geometry::model::point<int, 2, boost::geometry::cs::cartesian>;
using TWorldMapAreaBox = boost::geometry::model::box<TWorldMapAreaPoint>;

// A spatial index of values kept under a box of the common plane in which
// every floor lies (see getEntryBoundingBox).
template<typename TValue>
using TWorldMapAreaRTree = boost::geometry::index::rtree<std::pair<TWorldMapAreaBox, TValue>,
    boost::geometry::index::quadratic<16, 4>>;

using TWorldMapAreaIndex = TWorldMapAreaRTree<TWorldMapAreaEntry>;

// The box of an area's top floor in the plane where the field (x, y, z) and
// the field (x + 1, y + 1, z - 1) lie at the same place: from (x + z, y + z)
// to (end x + z, end y + z). Closed: a one-field marker of extent (0, 0, 1)
// is a point, and boxes that only touch intersect.
TWorldMapAreaBox getEntryBoundingBox(const TWorldMapArea &area);

void insertArea(TWorldMapAreaIndex &index, const TWorldMapAreaEntry &entry);
// The entries whose box intersects the volume's and whose top floor lies in
// the floorCount floors from the volume's top floor, in no meaningful order.
std::vector<TWorldMapAreaEntry> findAreasInVolume(
    const TWorldMapAreaIndex &index, const TWorldMapCuboid &volume, int floorCount);
// The same entries handed to the visitor where they stand in the index, for
// a caller that keeps only what it takes from them.
void visitAreasInVolume(const TWorldMapAreaIndex &index, const TWorldMapCuboid &volume, int floorCount,
    const std::function<void(const TWorldMapAreaEntry &)> &visit);
std::vector<TWorldMapAreaEntry> collectAllAreas(const TWorldMapAreaIndex &index);

} // namespace dravo::worldmap
