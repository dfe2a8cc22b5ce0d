#pragma once

#include <QImage>
#include <QPoint>

namespace dravo::testserver {
class TWorldMap;
}

namespace dravo::assetgenerator {

// The square of a world's floor that a map picture shows: its north-west
// field and its side in fields.
struct TMapPictureArea {
    QPoint origin;
    int floor = 7;
    int fields = 0;
};

// Pixels of a map picture per field: a picture is one 384 x 384 sheet.
int mapPicturePixelsPerField(const TMapPictureArea &area);

// The floor from above as the cyclopedia map's satellite picture shows it:
// each field's things as the readable sprites draw them, shrunk to the
// picture's scale. Fields that hold nothing stay transparent.
QImage paintSatellitePicture(const testserver::TWorldMap &map, const TMapPictureArea &area);

// The floor in the minimap's colours: each field in the colour of the
// topmost thing that has one.
QImage paintMinimapPicture(const testserver::TWorldMap &map, const TMapPictureArea &area);

} // namespace dravo::assetgenerator
