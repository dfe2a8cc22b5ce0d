#include "sprites/spritesheet/TSpritesheetDecompressor.h"

namespace dravo::sprites {

TSpritesheetDecompressor::TSpritesheetDecompressor(const QSize &requiredImageSize)
    : m_RequiredImageSize(requiredImageSize)
{
}

} // namespace dravo::sprites
