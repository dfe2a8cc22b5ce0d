/*
 * Fills a tile origin's x, y and z into one of two fixed patterns, so a tile's two names differ
 * only in their middle word.
 */
#include "minimap/MinimapFileNames.h"

#include "mapcoordinates/TWorldMapCoordinate.h"

namespace dravo::minimap {

namespace {

QString tileFileName(const QString &pattern, const worldmap::TWorldMapCoordinate &tileOrigin)
{
    // Each arg fills the lowest place number left: 32000, 31744 and 7 give
    // Minimap_Color_32000_31744_7.png.
    return pattern.arg(tileOrigin.x).arg(tileOrigin.y).arg(tileOrigin.z);
}

} // namespace

QString minimapColorFileName(const worldmap::TWorldMapCoordinate &tileOrigin)
{
    return tileFileName(QStringLiteral("Minimap_Color_%1_%2_%3.png"), tileOrigin);
}

QString minimapWaypointCostFileName(const worldmap::TWorldMapCoordinate &tileOrigin)
{
    return tileFileName(QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png"), tileOrigin);
}

} // namespace dravo::minimap
