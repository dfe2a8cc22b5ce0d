/*
 * Combines several sprite infos into one picture whose identity is the sequence of its layers.
 * Equality and hash delegate to the layers themselves, so layers of different kinds can be mixed,
 * and a null layer is allowed throughout. The bounding rectangle is supplied by the caller and
 * takes no part in the identity.
 */
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::appearances {

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(
    std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> layers, const QRect &boundingRect)
    : m_Layers(std::move(layers))
    , m_BoundingRect(boundingRect)
{
}

bool TLayeredAppearanceInstanceSpriteInfo::equalsSameKind(
    const TLayeredAppearanceInstanceSpriteInfo &other) const
{
    // Passing both end iterators makes lists of different length unequal instead of reading past
    // the shorter one.
    return std::equal(m_Layers.begin(), m_Layers.end(), other.m_Layers.begin(), other.m_Layers.end(),
        [](const auto &left, const auto &right) {
            // Two missing layers match each other, but a missing one never matches a present one;
            // this also guards the dereference below.
            if (!left || !right)
                return !left && !right;
            return left->equals(*right);
        });
}

std::uint64_t TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    std::uint64_t seed = 0;
    for (const auto &layer : m_Layers)
        seed = sprites::hashCombine(seed, layer ? sprites::hashSpritesheetIdentifier(*layer) : 0U);
    return seed;
}

QRect TLayeredAppearanceInstanceSpriteInfo::getBoundingRect() const
{
    return m_BoundingRect;
}

QSize TLayeredAppearanceInstanceSpriteInfo::getSpriteSize() const
{
    // The bottom layer sets the size for the whole stack; without one the size is 0 by 0.
    if (m_Layers.empty() || !m_Layers.front())
        return QSize(0, 0);
    return m_Layers.front()->getSpriteSize();
}

} // namespace dravo::appearances
