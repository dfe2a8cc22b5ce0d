/*
 * Does the arithmetic between coordinates and extents and turns a one-field step into a direction
 * number. Subtracting two neighbouring coordinates gives the step that directionFromOffset()
 * expects.
 */
#include "mapcoordinates/TWorldMapExtent.h"

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <array>
#include <stdexcept>
#include <string>

namespace dravo::worldmap {

TWorldMapCoordinate operator+(const TWorldMapCoordinate &coordinate, const TWorldMapExtent &extent)
{
    // The base operator is named explicitly because a plain coordinate + extent would choose this
    // very function and recurse without end.
    const ::shared::TCoordinate sum = coordinate.TCoordinate::operator+(extent);
    return TWorldMapCoordinate(sum.x, sum.y, sum.z);
}

TWorldMapExtent operator-(const TWorldMapCoordinate &target, const TWorldMapCoordinate &start)
{
    // Wraps like the sum, so that no coordinate pair can overflow.
    const auto difference = [](std::int32_t a, std::int32_t b) {
        // Unsigned subtraction is defined on overflow where signed is not: 2147483647 minus -1
        // yields -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
    };
    return TWorldMapExtent(
        difference(target.x, start.x), difference(target.y, start.y), difference(target.z, start.z));
}

int directionFromOffset(const TWorldMapExtent &step)
{
    // Indexed by (dy + 1) * 3 + (dx + 1); -1 where no direction fits.
    static constexpr std::array<int, 9> Directions { 7, 0, 1, 6, -1, 2, 5, 4, 3 };
    // The range check must precede the lookup: a step of (2, -1) would otherwise compute index 3
    // and pass for west.
    if (step.z == 0 && step.x >= -1 && step.x <= 1 && step.y >= -1 && step.y <= 1) {
        // A step east, (1, 0), gives index 1 * 3 + 2 = 5 and so direction 2. The zero step hits
        // the -1 in the middle and falls through to the throw.
        const int direction = Directions[static_cast<std::size_t>((step.y + 1) * 3 + step.x + 1)];
        if (direction >= 0)
            return direction;
    }
    throw std::invalid_argument(std::to_string(step.x) + "," + std::to_string(step.y) + "," +
        std::to_string(step.z) + " cannot be mapped to a single step!");
}

} // namespace dravo::worldmap
