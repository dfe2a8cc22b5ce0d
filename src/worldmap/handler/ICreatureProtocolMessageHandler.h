#pragma once

namespace dravo::protobuf::protocol {
class CreatureData;
}

namespace dravo::worldmap {

// What the map handler needs of the creature protocol handler, which stands
// above the world map: creature entries of map messages update or make their
// creature before its placeholder is put on a field.
class ICreatureProtocolMessageHandler {
public:
    virtual ~ICreatureProtocolMessageHandler() = default;

    // Afterwards the creature of the data's id is in the creature storage,
    // unless the data names none the handler can make.
    virtual void updateOrCreateCreatureFromProtobuf(const protobuf::protocol::CreatureData &data) = 0;
};

} // namespace dravo::worldmap
