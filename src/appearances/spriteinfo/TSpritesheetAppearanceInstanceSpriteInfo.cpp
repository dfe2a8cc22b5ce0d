/*
 * Reduces a sprite in a sheet to its id for equality and hash, and provides the null-tolerant
 * helpers for id and size that the masked sprite info uses as well.
 */
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace dravo::appearances {

// Equality and hash both rely on this fallback, so an info without a record equals one whose
// record has id 0.
std::uint32_t spriteIDOf(const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &pSprite)
{
    return pSprite ? pSprite->m_SpriteID : 0;
}

QSize spriteSizeOf(const std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> &pSprite)
{
    if (!pSprite)
        return QSize(0, 0);
    return QSize(static_cast<int>(pSprite->m_Width), static_cast<int>(pSprite->m_Height));
}

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pSprite, const QRect &boundingRect)
    : m_pSprite(std::move(pSprite))
    , m_BoundingRect(boundingRect)
{
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equalsSameKind(
    const TSpritesheetAppearanceInstanceSpriteInfo &other) const
{
    // Ids are compared, not pointers or bounding rectangles, so two records loaded separately for
    // the same sprite are equal.
    return getSpriteID() == other.getSpriteID();
}

std::uint64_t TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    // The id serves directly as the hash, so it agrees with equalsSameKind.
    return getSpriteID();
}

QRect TSpritesheetAppearanceInstanceSpriteInfo::getBoundingRect() const
{
    return m_BoundingRect;
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::getSpriteSize() const
{
    return spriteSizeOf(m_pSprite);
}

std::uint32_t TSpritesheetAppearanceInstanceSpriteInfo::getSpriteID() const
{
    return spriteIDOf(m_pSprite);
}

} // namespace dravo::appearances
