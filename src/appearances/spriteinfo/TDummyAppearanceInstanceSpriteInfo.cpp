/*
 * Gives the empty picture an identity and an extent of nothing.
 */
#include "appearances/spriteinfo/TDummyAppearanceInstanceSpriteInfo.h"

namespace dravo::appearances {

bool TDummyAppearanceInstanceSpriteInfo::equalsSameKind(const TDummyAppearanceInstanceSpriteInfo &) const
{
    return true;
}

std::uint64_t TDummyAppearanceInstanceSpriteInfo::hash() const
{
    // Any constant would do, but it must be the same for all dummies because they compare equal.
    return 0;
}

QRect TDummyAppearanceInstanceSpriteInfo::getBoundingRect() const
{
    // The inclusive corner -1, -1 makes width and height 0; a corner of 0, 0 would cover one
    // pixel.
    return QRect(QPoint(0, 0), QPoint(-1, -1));
}

QSize TDummyAppearanceInstanceSpriteInfo::getSpriteSize() const
{
    return QSize(0, 0);
}

} // namespace dravo::appearances
