/*
 * Builds minimap file names by filling the tile origin into fixed patterns.
 */
#include "shared/dravofilesystemhelper/MinimapFileNames.h"

#include "shared/valuetypes/TCoordinate.h"

namespace dravo::minimap {

namespace {

// Each arg() replaces the lowest marker left, so the order x, y, z matters: x 256, y 512, z 7
// gives a name ending in _256_512_7.png.
QString tileFileName(const QString &pattern, const ::shared::TCoordinate &tileOrigin)
{
    return pattern.arg(tileOrigin.x).arg(tileOrigin.y).arg(tileOrigin.z);
}

} // namespace

QString minimapColorFileName(const ::shared::TCoordinate &tileOrigin)
{
    return tileFileName(QStringLiteral("Minimap_Color_%1_%2_%3.png"), tileOrigin);
}

QString minimapWaypointCostFileName(const ::shared::TCoordinate &tileOrigin)
{
    return tileFileName(QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png"), tileOrigin);
}

QString minimapMarkersFileName()
{
    return QStringLiteral("minimapmarkers.bin");
}

} // namespace dravo::minimap
