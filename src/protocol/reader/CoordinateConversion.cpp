/*
 * Limits the unsigned wire values from above before casting them to signed ones, so x 70000
 * becomes 65535 and 0xFFFFFFFF also ends at 65535 instead of turning into -1.
 */
#include "protocol/reader/CoordinateConversion.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/SharedStructures.pb.h"

#include <algorithm>
#include <cstdint>

namespace dravo::protocol {

worldmap::TWorldMapCoordinate worldMapCoordinateOf(const dravo::protobuf::protocol::Coordinate &coordinate)
{
    constexpr std::uint32_t HighestFieldCoordinate = 0xFFFF;
    constexpr std::uint32_t HighestFloor = worldmap::HighestFloor;
    return worldmap::TWorldMapCoordinate(
        static_cast<std::int32_t>(std::min(coordinate.x(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.y(), HighestFieldCoordinate)),
        static_cast<std::int32_t>(std::min(coordinate.z(), HighestFloor)));
}

} // namespace dravo::protocol
