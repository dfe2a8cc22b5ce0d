/*
 * Identifies part of a resource image by its path and source rectangle, which equals and hash both
 * use in full. Callers must compare kinds before calling equals, as isSameSpriteIdentifier does,
 * because a foreign identifier raises an exception instead of comparing unequal.
 */
#include "sprites/identifiers/TImageResourceSpriteIdentifier.h"

#include "sprites/identifiers/SpriteIdentifierHash.h"

namespace dravo::sprites {

TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier(
    const QString &resourcePath, const QRect &sourceRect)
    : m_ResourcePath(resourcePath)
    , m_SourceRect(sourceRect)
{
}

int TImageResourceSpriteIdentifier::kind() const
{
    return Kind;
}

std::unique_ptr<ISpriteIdentifier> TImageResourceSpriteIdentifier::clone() const
{
    return std::make_unique<TImageResourceSpriteIdentifier>(*this);
}

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier &other) const
{
    // The reference form of dynamic_cast throws on a mismatch, so there is no null to test for.
    const auto &that = dynamic_cast<const TImageResourceSpriteIdentifier &>(other);
    return m_ResourcePath == that.m_ResourcePath && m_SourceRect == that.m_SourceRect;
}

std::uint64_t TImageResourceSpriteIdentifier::hash() const
{
    std::uint64_t seed = hashCombine(0, hashValue(m_ResourcePath));
    // Two cells of one file differ only here: a 32-pixel cell at the origin adds 0, 0, 32, 32, its
    // right neighbour 32, 0, 32, 32.
    seed = hashCombine(seed, hashValue(static_cast<std::int32_t>(m_SourceRect.left())));
    seed = hashCombine(seed, hashValue(static_cast<std::int32_t>(m_SourceRect.top())));
    seed = hashCombine(seed, hashValue(static_cast<std::int32_t>(m_SourceRect.width())));
    return hashCombine(seed, hashValue(static_cast<std::int32_t>(m_SourceRect.height())));
}

int TImageResourceSpriteIdentifier::resourceKind() const
{
    return ImageResourceKind;
}

} // namespace dravo::sprites
