/*
 * Paints one square of a world's floor as a sheet-sized picture, either with the things' sprites
 * or in minimap colours. Both painters start from a transparent picture and let forEachField
 * choose the fields and their rectangles; they differ only in how they use a field's list of
 * things, which runs from bottom to top.
 */
#include "MapPictures.h"

#include "ReadableSprites.h"
#include "WorldObjectTypes.h"
#include "gameservertestserver/TWorldMap.h"
#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QPainter>

#include <map>
#include <stdexcept>

namespace dravo::assetgenerator {

namespace {

namespace wo = dravo::worldobjects;

constexpr int FieldSide = 32;

QImage emptyPicture()
{
    QImage picture(sprites::SpritesheetSize, sprites::SpritesheetSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    return picture;
}

// The minimap's colour of an index: red * 36 + green * 6 + blue, each step 51.
QColor minimapColour(quint8 index)
{
    // Index 86 gives 2, 2 and 2, so the colour is 102, 102, 102.
    return QColor(index / 36 % 6 * 51, index / 6 % 6 * 51, index % 6 * 51);
}

// Calls paint for every field of the area's floor, with the rectangle the
// field takes in the picture.
template<typename TPaint>
void forEachField(const testserver::TWorldMap &map, const TMapPictureArea &area, TPaint paint)
{
    const int side = mapPicturePixelsPerField(area);
    for (const auto &[position, objects] : map.fields()) {
        const QPoint field = QPoint(position.x, position.y) - area.origin;
        if (position.z != area.floor || field.x() < 0 || field.y() < 0 || field.x() >= area.fields ||
            field.y() >= area.fields)
            continue;
        // With 8 pixels a field, the field 3 east and 2 south of the origin starts at pixel 24,
        // 16.
        paint(QRect(field * side, QSize(side, side)), objects);
    }
}

} // namespace

int mapPicturePixelsPerField(const TMapPictureArea &area)
{
    // 48 fields give 8 pixels each, while 50 would leave a remainder and throw. Testing for zero
    // first keeps the division valid.
    if (area.fields <= 0 || sprites::SpritesheetSize % area.fields != 0)
        throw std::invalid_argument("A map picture's side must divide the sheet into whole fields");
    return sprites::SpritesheetSize / area.fields;
}

QImage paintSatellitePicture(const testserver::TWorldMap &map, const TMapPictureArea &area)
{
    QImage picture = emptyPicture();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    std::map<wo::EPicture, QImage> sprites;
    forEachField(map, area, [&](const QRect &rect, const std::vector<testserver::TWorldObject> &objects) {
        for (const testserver::TWorldObject &object : objects) {
            const wo::TObjectType *pType = object.type();
            if (!pType)
                continue;
            // Each kind of picture is painted once a call at 32 x 32 and then reused, scaled down
            // to the field as it is drawn.
            auto sprite = sprites.find(pType->picture);
            if (sprite == sprites.end()) {
                TSpriteRole role;
                role.picture = pType->picture;
                sprite =
                    sprites.emplace(pType->picture, paintReadableSprite(role, FieldSide, FieldSide)).first;
            }
            painter.drawImage(rect, sprite->second);
        }
    });
    return picture;
}

QImage paintMinimapPicture(const testserver::TWorldMap &map, const TMapPictureArea &area)
{
    QImage picture = emptyPicture();
    QPainter painter(&picture);
    forEachField(map, area, [&](const QRect &rect, const std::vector<testserver::TWorldObject> &objects) {
        // Walks from the top down and stops at the first thing with a colour, so things without
        // one do not hide the ground beneath.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            const wo::TObjectType *pType = object->type();
            if (pType && pType->automapColour != 0) {
                painter.fillRect(rect, minimapColour(pType->automapColour));
                return;
            }
        }
    });
    return picture;
}

} // namespace dravo::assetgenerator
