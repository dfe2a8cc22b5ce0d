#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"

#include "sprites/spritesheet/SpritesheetImageDecoding.h"

#include <QImage>

namespace dravo::sprites {

TSpritesheetDecompressorSynchronous::TSpritesheetDecompressorSynchronous(const QSize &requiredImageSize)
    : TSpritesheetDecompressor(requiredImageSize)
{
}

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(
    const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet)
{
    emit decompressingSpritesheetFinished(
        spritesheetID, decodeSpritesheetImage(*pCompressedSpritesheet, getRequiredImageSize()));
}

} // namespace dravo::sprites
