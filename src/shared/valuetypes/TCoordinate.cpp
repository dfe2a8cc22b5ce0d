/*
 * Builds three-axis coordinates and adds them axis by axis, wrapping on overflow.
 */
#include "shared/valuetypes/TCoordinate.h"

namespace shared {

namespace {

std::int32_t wrappingSum(std::int32_t a, std::int32_t b)
{
    // Signed overflow would be undefined, while unsigned sums wrap: 2147483647 + 1 gives
    // -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

TCoordinate::TCoordinate(std::int32_t x, std::int32_t y, std::int32_t z)
    : x(x)
    , y(y)
    , z(z)
{
}

TCoordinate TCoordinate::operator+(const TCoordinate &other) const
{
    return TCoordinate(wrappingSum(x, other.x), wrappingSum(y, other.y), wrappingSum(z, other.z));
}

} // namespace shared
