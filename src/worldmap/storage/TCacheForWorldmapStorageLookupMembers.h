#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"
#include "mapcoordinates/TWorldMapExtent.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace dravo::worldmap {

class TWorldMapStorage;

using TCacheableWorldMapFunction = std::function<bool(const TWorldMapCoordinate &)>;

// Remembers one yes-or-no question about every field of the storage's stored
// volume and asks the storage again only after it announced a change that can
// affect the answer. The cache is itself the question: callers that take a
// function of a coordinate take the cache. Copies of that function ask this
// cache.
class TCacheForWorldmapStorageLookupMembers : public QObject, public TCacheableWorldMapFunction {
    Q_OBJECT

public:
    // A change at a coordinate c can change the answers at c + each offset.
    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pStorage,
        TCacheableWorldMapFunction predicate, const std::vector<TWorldMapExtent> &dependencyOffsets);
    ~TCacheForWorldmapStorageLookupMembers() override;

    // False outside the stored volume, without asking.
    bool lookup(const TWorldMapCoordinate &coordinate);

    // What the open-sky question depends on: the fields below in the same
    // column, and those one field east and south, whose view-blocking walls
    // move the question there.
    static const std::vector<TWorldMapExtent> &openSkyDependencyOffsets();

private slots:
    void onStoredVolumeChanged(const dravo::worldmap::TWorldMapCuboid &volume);
    void onInformationAtCoordinateChanged(const dravo::worldmap::TWorldMapCoordinate &coordinate);

private:
    // The cell of the coordinate, or -1 outside the volume.
    std::int64_t cellOf(const TWorldMapCoordinate &coordinate) const;
    void recompute(const TWorldMapCoordinate &coordinate, std::int64_t cell);

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TCacheableWorldMapFunction m_Predicate;
    std::vector<TWorldMapExtent> m_DependencyOffsets;
    std::vector<std::int64_t> m_IndexDeltas;
    TWorldMapCoordinate m_Origin;
    TWorldMapCoordinate m_End;
    TWorldMapExtent m_Extent;
    std::vector<bool> m_Values;
    std::vector<bool> m_Known;
};

} // namespace dravo::worldmap
