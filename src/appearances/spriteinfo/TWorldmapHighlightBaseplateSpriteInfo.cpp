/*
 * Identifies a base plate picture by its frame number, which serves as both the equality test and
 * the hash, while every frame has the same fixed extent.
 */
#include "appearances/spriteinfo/TWorldmapHighlightBaseplateSpriteInfo.h"

namespace dravo::appearances {

namespace {

// The corner 31, 31 is inclusive, giving the 32 by 32 pixels of BaseplateSize.
const QRect BaseplateRect(QPoint(0, 0), QPoint(31, 31));
const QSize BaseplateSize(32, 32);

} // namespace

TWorldmapHighlightBaseplateSpriteInfo::TWorldmapHighlightBaseplateSpriteInfo(std::uint8_t frame)
    : m_Frame(frame)
{
}

bool TWorldmapHighlightBaseplateSpriteInfo::equalsSameKind(
    const TWorldmapHighlightBaseplateSpriteInfo &other) const
{
    return m_Frame == other.m_Frame;
}

std::uint64_t TWorldmapHighlightBaseplateSpriteInfo::hash() const
{
    return m_Frame;
}

QRect TWorldmapHighlightBaseplateSpriteInfo::getBoundingRect() const
{
    return BaseplateRect;
}

QSize TWorldmapHighlightBaseplateSpriteInfo::getSpriteSize() const
{
    return BaseplateSize;
}

} // namespace dravo::appearances
