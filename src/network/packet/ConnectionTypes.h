#pragma once

#include <cstdint>

namespace dravo::network {

// Which of the two game-server connections a packet arrived on.
enum class EConnectionType : std::int32_t {
    ProtectedConnection = 0,
    UnprotectedConnection = 1,
};

using TPacketSequenceNumber = std::uint32_t;

// The protocol's connection-type value of a packet's connection and back;
// shared by everything that stamps or reads message metadata. A value
// outside the two connections throws std::runtime_error "unhandled enum value".
std::int32_t protocolConnectionType(EConnectionType connectionType);
EConnectionType connectionTypeFromProtocol(std::int32_t protocolValue);

} // namespace dravo::network
