/*
 * Identifies a coloured outfit sprite by sprite id, mask id and four colours. The colours are
 * folded into one number at construction, which hash then mixes with the two ids, while equality
 * compares the colours themselves. Both go through spriteIDOf, so a missing record counts as id 0
 * and separate records with the same id are equal.
 */
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"

#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::appearances {

namespace {

std::uint32_t colorsHash(const std::array<QColor, 4> &colors)
{
    using E = TMaskedAppearanceInstanceSpriteInfo;
    // The different factors keep the parts apart: with a plain XOR, swapping torso and legs would
    // leave the result unchanged and four equal colours would cancel to 0. The unsigned products
    // wrap on overflow.
    return (colors[E::COLOR_TORSO].rgba() * 7U) ^ (colors[E::COLOR_LEGS].rgba() * 11U) ^
        colors[E::COLOR_HEAD].rgba() ^ (colors[E::COLOR_DETAIL].rgba() * 13U);
}

} // namespace

TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pSprite,
    std::shared_ptr<sprites::TSpriteFromSpritesheetInfo> pMaskSprite, const std::array<QColor, 4> &colors,
    const QRect &boundingRect)
    : m_pSprite(std::move(pSprite))
    , m_pMaskSprite(std::move(pMaskSprite))
    , m_Colors(colors)
    , m_ColorsHash(colorsHash(colors))
    , m_BoundingRect(boundingRect)
{
}

bool TMaskedAppearanceInstanceSpriteInfo::equalsSameKind(
    const TMaskedAppearanceInstanceSpriteInfo &other) const
{
    // Compares the full colours rather than m_ColorsHash, because different colours can share a
    // hash.
    return m_Colors == other.m_Colors && spriteIDOf(m_pSprite) == spriteIDOf(other.m_pSprite) &&
        spriteIDOf(m_pMaskSprite) == spriteIDOf(other.m_pMaskSprite);
}

std::uint64_t TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    std::uint64_t seed = sprites::hashCombine(0, sprites::hashValue(spriteIDOf(m_pSprite)));
    seed = sprites::hashCombine(seed, sprites::hashValue(spriteIDOf(m_pMaskSprite)));
    return sprites::hashCombine(seed, sprites::hashValue(m_ColorsHash));
}

QRect TMaskedAppearanceInstanceSpriteInfo::getBoundingRect() const
{
    return m_BoundingRect;
}

QSize TMaskedAppearanceInstanceSpriteInfo::getSpriteSize() const
{
    // The size comes from the sprite alone; the mask is not consulted.
    return spriteSizeOf(m_pSprite);
}

} // namespace dravo::appearances
