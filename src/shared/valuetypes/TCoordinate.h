#pragma once

#include <cstdint>

namespace shared {

// Base of the world-map coordinate types. Derived types do not override
// operator+, so adding two of them yields a plain TCoordinate.
class TCoordinate {
public:
    TCoordinate() = default;
    TCoordinate(std::int32_t x, std::int32_t y, std::int32_t z);
    TCoordinate(const TCoordinate &) = default;
    TCoordinate &operator=(const TCoordinate &) = default;
    virtual ~TCoordinate() = default;

    // Component-wise sum in 32-bit two's-complement arithmetic (wraps, never traps).
    virtual TCoordinate operator+(const TCoordinate &other) const;

    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;
};

} // namespace shared
