#pragma once

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace dravo::assetgenerator {

// Each cell of a generated sheet is filled with one opaque colour that encodes
// its sprite id (red the high, blue the low byte), so a decoded pixel names the
// sprite it belongs to. Ids up to 0xFFFFFF.
QRgb colorForSpriteID(std::uint32_t spriteID);
std::uint32_t spriteIDForColor(QRgb color);

// A 384 x 384 sheet of the given layout whose first count cells hold the sprites
// firstSpriteID onwards; the remaining cells are transparent.
QImage makeSpritesheetImage(int spriteType, std::uint32_t firstSpriteID, std::uint32_t count);

// The image as PNG file bytes.
QByteArray encodePng(const QImage &image);

} // namespace dravo::assetgenerator
