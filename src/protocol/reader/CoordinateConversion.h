#pragma once

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::protobuf::protocol {
class Coordinate;
}

namespace dravo::protocol {

// A map field of a server message. The wire carries two 16-bit values and a
// floor; anything wider comes from a damaged recording and is kept inside the
// world.
worldmap::TWorldMapCoordinate worldMapCoordinateOf(const dravo::protobuf::protocol::Coordinate &coordinate);

} // namespace dravo::protocol
