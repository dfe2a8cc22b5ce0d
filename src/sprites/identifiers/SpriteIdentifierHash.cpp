/*
 * Supplies the hashing and equality that identifier containers need. hashSpritesheetIdentifier
 * chains the kind and the identifier's own hash through hashCombine, then keeps the low 32 bits.
 */
#include "sprites/identifiers/SpriteIdentifierHash.h"

#include "sprites/identifiers/ISpriteIdentifier.h"

#include <QHash>
#include <QString>

#include <cstring>

namespace dravo::sprites {

std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t value)
{
    constexpr std::uint64_t multiplier = 0x0E9846AF9B1A615DULL;
    // The sum alone would ignore order; the mixing below makes a chain over a, b differ from one
    // over b, a.
    std::uint64_t x = seed + 0x9E3779B9ULL + value;
    x ^= x >> 32;
    x *= multiplier;
    x ^= x >> 32;
    x *= multiplier;
    x ^= x >> 28;
    return x;
}

std::uint64_t hashValue(std::int32_t value)
{
    // -1 widens to 64 set bits here but 0xFFFFFFFF as unsigned gives only 32, so changing a
    // field's signedness changes its hash.
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
}

std::uint64_t hashValue(std::uint32_t value)
{
    return value;
}

std::uint64_t hashValue(float value)
{
    const float normalized = 0.0f + value;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &normalized, sizeof bits);
    return bits;
}

std::uint64_t hashValue(const QString &text)
{
    // Only the low 32 bits count, whatever width qHash returns.
    return static_cast<std::uint32_t>(qHash(text, 0U));
}

std::uint32_t hashSpritesheetIdentifier(const ISpriteIdentifier &identifier)
{
    std::uint64_t seed = hashCombine(0, hashValue(static_cast<std::int32_t>(identifier.kind())));
    seed = hashCombine(seed, identifier.hash());
    return static_cast<std::uint32_t>(seed);
}

bool isSameSpriteIdentifier(const ISpriteIdentifier &left, const ISpriteIdentifier &right)
{
    // The kind test must come first, because an equals may throw when given a foreign class.
    return left.kind() == right.kind() && left.equals(right);
}

} // namespace dravo::sprites
