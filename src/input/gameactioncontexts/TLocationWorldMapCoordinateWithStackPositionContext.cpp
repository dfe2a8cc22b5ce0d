/*
 * Copies the coordinate and adds the stack position; the class does not derive from the plain
 * coordinate context, so a cast to that type fails.
 */
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"

namespace dravo::input {

TLocationWorldMapCoordinateWithStackPositionContext::TLocationWorldMapCoordinateWithStackPositionContext(
    const dravo::worldmap::TWorldMapCoordinate &coordinate, std::uint8_t stackPosition)
    : m_coordinate(coordinate)
    , m_stackPosition(stackPosition)
{
}

} // namespace dravo::input
