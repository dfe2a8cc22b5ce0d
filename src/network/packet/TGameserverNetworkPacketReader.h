#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <memory>

namespace dravo::shared {
class TIODeviceReader;
}

namespace dravo::network {

// Cuts the bytes of one connection into packets: the six-byte header as soon
// as it is complete, then the payload once all of it has arrived. Bytes stay
// in the device until a whole part can be taken.
class TGameserverNetworkPacketReader {
public:
    struct THeader {
        bool headerRead = false;
        quint16 size = 0;
        quint16 payloadLength = 0;
        TPacketSequenceNumber sequenceNumber = 0;
        bool packetCompressed = false;
        bool streamCompressed = false;
    };

    explicit TGameserverNetworkPacketReader(std::shared_ptr<shared::TIODeviceReader> pDeviceReader);
    virtual ~TGameserverNetworkPacketReader();

    virtual bool isHeaderRead() const;
    // Throws std::runtime_error for a size field below 4, which cannot frame
    // a packet: the rest of the stream can no longer be cut reliably.
    virtual void readHeader();
    virtual THeader header() const;
    virtual bool isPacketReady() const;
    // Throws std::runtime_error "Packet is not ready" unless isPacketReady.
    virtual TGameserverNetworkPacket readPacket();
    // Forgets a header read from an earlier connection's stream.
    virtual void reset();

private:
    std::shared_ptr<shared::TIODeviceReader> m_pDeviceReader;
    THeader m_header;
};

} // namespace dravo::network
