#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "mapcoordinates/TWorldMapCuboid.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <boost/variant.hpp>
#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::worldmap {

// Where a place of the map lies: its fields on one or more floors.
using TWorldMapArea = TWorldMapCuboid;

// What a place of the map is. The minimap and the cyclopedia map draw some
// kinds as icons and hit-test all of them; the kinds' order is their index in
// TGenericWorldMapAreaData, which readers compare.

struct TNPCMarkerWorldMapAreaData {
    QString name;
    // The area of the NPC's sub-area, 0 when unknown.
    std::uint16_t areaId = 0;
    std::uint16_t subAreaId = 0;
};

struct TSubAreaWorldMapAreaData {
    std::uint16_t subAreaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    TWorldMapCuboid volume;
    // Empty when the sub-area has no mask image.
    QString maskFileName;
    QSize maskSize { -1, -1 };
    // The last three are filled only in the copies made for drawing.
    std::uint8_t imminentRaidLevel = 0;
    QColor colour = Qt::white;
    bool areaFlag = false;
};

struct TMapTileMapAreaData {
    QString fileName;
    float scaleFactor = 1.0F;
    QSize pixelSize;
};

struct TMinimapTileMapAreaData {
    TWorldMapCoordinate tileOrigin;
    float scaleFactor = 1.0F;
    QSize tileSize;
    std::int32_t tileKind = 0;
};

struct TMinimapMarkerWorldMapAreaData {
    std::uint8_t symbol = 0;
    QString text;
};

struct TAreaWorldMapAreaData {
    std::uint16_t areaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    std::uint8_t imminentRaidLevel = 0;
    QColor colour = Qt::white;
    bool areaFlag = false;
};

struct TPassageMapAreaData {
    bool selected = false;
    // The sub-areas the passage connects.
    std::vector<std::uint16_t> subAreaIds;
    TWorldMapCoordinate position;
};

struct TViewpointMapAreaData {
    // Whether the point of interest may be shown.
    bool found = false;
};

struct TActiveRaidMapAreaData { };

struct TPlayerPositionMapAreaData { };

struct THouseMarkerWorldMapAreaData {
    std::uint32_t houseId = 0;
    // 0 owned, 1 auctioned, 2 not auctionable.
    std::int32_t mapStatus = 0;
};

using TGenericWorldMapAreaData = boost::variant<TNPCMarkerWorldMapAreaData, TSubAreaWorldMapAreaData,
    TMapTileMapAreaData, TMinimapTileMapAreaData, TMinimapMarkerWorldMapAreaData, TAreaWorldMapAreaData,
    TPassageMapAreaData, TViewpointMapAreaData, TActiveRaidMapAreaData, TPlayerPositionMapAreaData,
    THouseMarkerWorldMapAreaData>;

using TWorldMapAreaEntry = std::pair<TWorldMapArea, TGenericWorldMapAreaData>;

} // namespace dravo::worldmap
