#pragma once

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::protobuf::protocol {
class ObjectPosition;
}

namespace dravo::protocol {

// Converts between the five-byte binary position of an object and the
// protocol's ObjectPosition. x 0xFFFF marks positions that are not map fields;
// y then names the kind: 0 the plain flag, 1..10 an inventory slot, 32 and 33
// the depot search's lists, 64 and above the slot z of container y - 64.
class TProtobufObjectPositionHelper {
public:
    TProtobufObjectPositionHelper() = default;
    virtual ~TProtobufObjectPositionHelper() = default;

    virtual dravo::worldmap::TWorldMapCoordinate coordinateFromObjectPosition(
        const dravo::protobuf::protocol::ObjectPosition &position) const;
    // Positions of a kind that y does not name (11..31, 34..63) leave the
    // ObjectPosition unchanged.
    virtual void fillObjectPosition(dravo::protobuf::protocol::ObjectPosition &position,
        const dravo::worldmap::TWorldMapCoordinate &coordinate) const;
};

} // namespace dravo::protocol
