#pragma once

#include <QColor>

#include <cstdint>

namespace dravo::minimap {

// What the world map reports of one field for the minimap. The defaults
// describe a field the world map holds nothing of.
struct TMinimapDataOfOneField {
    // The automap colour of the topmost thing that has one.
    QColor color;
    // The ground's waypoints, at most 250.
    std::uint8_t waypointCost = 254;
    // The path finder steers around the field: it cannot be entered, or a
    // creature or something to avoid is on it.
    bool pathFlag = true;
    // An unpassable object lies on the field.
    bool blocksPath = true;
};

} // namespace dravo::minimap
