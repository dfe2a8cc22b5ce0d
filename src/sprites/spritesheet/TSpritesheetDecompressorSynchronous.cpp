/*
 * Decodes a sheet within the call, using the limits kept by the base class.
 */
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"

#include "sprites/spritesheet/SpritesheetImageDecoding.h"

#include <QImage>

namespace dravo::sprites {

TSpritesheetDecompressorSynchronous::TSpritesheetDecompressorSynchronous(
    const QSize &requiredImageSize, int maximumImageSide)
    : TSpritesheetDecompressor(requiredImageSize, maximumImageSide)
{
}

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(
    const TSpritesheetID &spritesheetID, const TCompressedSpritesheetPointer &pCompressedSpritesheet)
{
    // The decode is an argument of the signal, so if it throws, no signal goes out and the
    // exception leaves this method.
    emit decompressingSpritesheetFinished(spritesheetID,
        decodeSpritesheetImage(*pCompressedSpritesheet, getRequiredImageSize(), getMaximumImageSide()));
}

} // namespace dravo::sprites
