/*
 * Copies the coordinate into the context, so the caller's object may go away afterwards.
 */
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"

namespace dravo::input {

TLocationWorldMapCoordinateContext::TLocationWorldMapCoordinateContext(
    const dravo::worldmap::TWorldMapCoordinate &coordinate)
    : m_coordinate(coordinate)
{
}

} // namespace dravo::input
