#pragma once

#include <map>
#include <memory>

namespace dravo::worldmap {
class TWorldMapCoordinate;
class TWorldMapCuboid;
} // namespace dravo::worldmap

namespace dravo::minimap {

struct TMinimapDataOfOneField;

// What the minimap reads of the world map, which stands above it and
// implements this.
class IMinimapWorldMapStorage {
public:
    virtual ~IMinimapWorldMapStorage() = default;

    virtual worldmap::TWorldMapCuboid storedVolume() const = 0;
    virtual bool hasField(const worldmap::TWorldMapCoordinate &coordinate) const = 0;
    virtual bool isInStoredVolume(const worldmap::TWorldMapCoordinate &coordinate) const = 0;
    virtual std::shared_ptr<TMinimapDataOfOneField> minimapDataAt(
        const worldmap::TWorldMapCoordinate &coordinate) const = 0;
    virtual std::map<worldmap::TWorldMapCoordinate, TMinimapDataOfOneField> minimapDataOfFloor(
        int floor) const = 0;
};

} // namespace dravo::minimap
