#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <memory>

namespace dravo::shared {
class TIODeviceWriter;
}

namespace dravo::network {

// Frames one packet (size, sequence word, payload) into the socket's write
// buffer; the socket sends it when the event loop runs.
class TGameserverNetworkPacketWriter {
public:
    explicit TGameserverNetworkPacketWriter(std::shared_ptr<shared::TIODeviceWriter> pDeviceWriter);
    virtual ~TGameserverNetworkPacketWriter();

    // Throws std::length_error, writing nothing, for a payload the 16-bit
    // size field cannot announce.
    virtual void writePacket(const TGameserverNetworkPacket &packet);

private:
    std::shared_ptr<shared::TIODeviceWriter> m_pDeviceWriter;
};

} // namespace dravo::network
