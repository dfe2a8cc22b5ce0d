#pragma once

#include <cstdint>

class QString;

namespace dravo::sprites {

class ISpriteIdentifier;

// Mixes one value into a running 64-bit hash; every identifier hash is a chain of these from seed 0.
std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t value);

// Widening rules shared by all identifier hashes: signed values are sign-extended,
// floats contribute the bit pattern of (0.0f + value) so that -0.0 and +0.0 agree.
std::uint64_t hashValue(std::int32_t value);
std::uint64_t hashValue(std::uint32_t value);
std::uint64_t hashValue(float value);
std::uint64_t hashValue(const QString &text);

// The 32-bit hash of hashed containers keyed by identifiers (kind, then the identifier's own hash).
std::uint32_t hashSpritesheetIdentifier(const ISpriteIdentifier &identifier);

// Key equality of those containers: same kind, then equals.
bool isSameSpriteIdentifier(const ISpriteIdentifier &left, const ISpriteIdentifier &right);

} // namespace dravo::sprites
