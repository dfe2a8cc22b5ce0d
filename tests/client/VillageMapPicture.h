#pragma once

// The village's satellite picture as the asset generator paints it, for the
// real-client tests that read the map pictures back from the window.
#include "MapPictures.h"
#include "MapWriter.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "gameservertestserver/TWorldFile.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace clienttest {

// The mean colour of an image's pixels in a rectangle.
inline QColor meanColour(const QImage &image, const QRect &rect)
{
    int red = 0, green = 0, blue = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            red += pixel.red();
            green += pixel.green();
            blue += pixel.blue();
        }
    }
    const int pixels = std::max(rect.width() * rect.height(), 1);
    return QColor(red / pixels, green / pixels, blue / pixels);
}

// The map's surface colour, wherever no picture covers it.
inline const QColor MapSurface(39, 76, 165);

// The mean colour of a block of the village's ground-floor fields in its
// satellite picture, as the map shows it over its surface colour.
inline QColor villagePictureColour(const QRect &fields)
{
    using namespace dravo::assetgenerator;
    static const QImage picture = [] {
        const QImage painted = paintSatellitePicture(
            dravo::testserver::readWorldFile(dravo::testserver::TScriptedWorld::villageFile()).map,
            VillageMapPictureArea);
        QImage shown(painted.size(), QImage::Format_RGB32);
        shown.fill(MapSurface);
        QPainter(&shown).drawImage(0, 0, painted);
        return shown;
    }();
    const int side = mapPicturePixelsPerField(VillageMapPictureArea);
    return meanColour(
        picture, QRect((fields.topLeft() - VillageMapPictureArea.origin) * side, fields.size() * side));
}

// The colours differ by at most the tolerance, summed over the channels.
inline bool isNearColour(const QColor &a, const QColor &b, int tolerance)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
        tolerance;
}

} // namespace clienttest
