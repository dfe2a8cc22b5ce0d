#pragma once

#include <cstdint>
#include <memory>

namespace dravo::sprites {

// The key of one drawable picture. Texture caches and sprite requests compare
// identifiers by kind first and call equals only for the same kind.
class ISpriteIdentifier {
public:
    virtual ~ISpriteIdentifier() = default;

    virtual int kind() const = 0;
    virtual std::unique_ptr<ISpriteIdentifier> clone() const = 0;
    virtual bool equals(const ISpriteIdentifier &other) const = 0;
    virtual std::uint64_t hash() const = 0;
};

} // namespace dravo::sprites
