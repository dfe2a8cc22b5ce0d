/*
 * Translates between the enum and its protocol numbers through explicit switches, so the protocol
 * values do not depend on how the enumerators are numbered.
 */
#include "network/packet/ConnectionTypes.h"

#include <stdexcept>

namespace dravo::network {

std::int32_t protocolConnectionType(EConnectionType connectionType)
{
    switch (connectionType) {
    case EConnectionType::ProtectedConnection:
        return 0;
    case EConnectionType::UnprotectedConnection:
        return 1;
    }
    // Reached only by a value cast from outside the enum.
    throw std::runtime_error("unhandled enum value");
}

EConnectionType connectionTypeFromProtocol(std::int32_t protocolValue)
{
    switch (protocolValue) {
    case 0:
        return EConnectionType::ProtectedConnection;
    case 1:
        return EConnectionType::UnprotectedConnection;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

} // namespace dravo::network
