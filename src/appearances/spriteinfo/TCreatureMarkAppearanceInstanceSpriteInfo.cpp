/*
 * Identifies a creature mark by its list of frame colours alone, while its rectangle and size are
 * the same fixed 32 by 32 pixels for every mark. Equality and hash both walk the colours in order.
 */
#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::appearances {

namespace {

// QRect takes its bottom right corner as inclusive, so 0 to 31 spans 32 pixels and agrees with
// MarkSize.
const QRect MarkRect(QPoint(0, 0), QPoint(31, 31));
const QSize MarkSize(32, 32);

} // namespace

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(
    std::vector<QColor> markColors)
    : m_MarkColors(std::move(markColors))
{
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equalsSameKind(
    const TCreatureMarkAppearanceInstanceSpriteInfo &other) const
{
    return m_MarkColors == other.m_MarkColors;
}

std::uint64_t TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    std::uint64_t seed = 0;
    // rgb() leaves out alpha, so colours differing only in alpha share a hash and equalsSameKind
    // tells them apart; equal lists still hash alike.
    for (const QColor &color : m_MarkColors)
        seed = sprites::hashCombine(seed, sprites::hashValue(static_cast<std::uint32_t>(color.rgb())));
    return seed;
}

QRect TCreatureMarkAppearanceInstanceSpriteInfo::getBoundingRect() const
{
    return MarkRect;
}

QSize TCreatureMarkAppearanceInstanceSpriteInfo::getSpriteSize() const
{
    return MarkSize;
}

} // namespace dravo::appearances
