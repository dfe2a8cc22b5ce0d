#include "SpritesheetImage.h"

#include "sprites/spritesheet/TSpritesheetMetadata.h"

#include <QBuffer>

#include <algorithm>
#include <stdexcept>

namespace dravo::assetgenerator {

QRgb colorForSpriteID(std::uint32_t spriteID)
{
    return qRgb(static_cast<int>((spriteID >> 16) & 0xFF), static_cast<int>((spriteID >> 8) & 0xFF),
        static_cast<int>(spriteID & 0xFF));
}

std::uint32_t spriteIDForColor(QRgb color)
{
    return (static_cast<std::uint32_t>(qRed(color)) << 16) |
        (static_cast<std::uint32_t>(qGreen(color)) << 8) | static_cast<std::uint32_t>(qBlue(color));
}

QImage makeSpritesheetImage(int spriteType, std::uint32_t firstSpriteID, std::uint32_t count)
{
    const auto layout = sprites::spriteLayoutForType(spriteType);
    if (!layout)
        throw std::invalid_argument("Unknown sprite type");
    QImage image(sprites::SpritesheetSize, sprites::SpritesheetSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const auto cells = static_cast<std::uint32_t>(layout->cellsPerRow * layout->rows);
    for (std::uint32_t index = 0; index < count && index < cells; ++index) {
        const int column = static_cast<int>(index) % layout->cellsPerRow;
        const int row = static_cast<int>(index) / layout->cellsPerRow;
        const QRgb color = colorForSpriteID(firstSpriteID + index);
        for (int y = 0; y < layout->cellHeight; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(row * layout->cellHeight + y));
            std::fill_n(line + column * layout->cellWidth, layout->cellWidth, color);
        }
    }
    return image;
}

QByteArray encodePng(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("PNG encoding failed");
    return bytes;
}

} // namespace dravo::assetgenerator
