/*
 * Stores the size limits that the concrete decompressors read back whenever they decode a sheet.
 */
#include "sprites/spritesheet/TSpritesheetDecompressor.h"

namespace dravo::sprites {

TSpritesheetDecompressor::TSpritesheetDecompressor(const QSize &requiredImageSize, int maximumImageSide)
    : m_RequiredImageSize(requiredImageSize)
    , m_MaximumImageSide(maximumImageSide)
{
}

} // namespace dravo::sprites
