#pragma once

#include "network/packet/TGameserverNetworkPacket.h"

#include <QByteArray>

#include <memory>

namespace dravo::shared {
class TCompressionHelper;
class TXteaHelper;
} // namespace dravo::shared

namespace dravo::network {

// Turns the plain bytes of one client message into a packet payload (inner
// length, XTEA) and a received payload back into plain server-message bytes
// (XTEA, inner length, raw deflate).
class TGameserverNetworkPacketRawDataProcessor {
public:
    // The longest client message whose enciphered block still fits the 16-bit
    // size field: 2 + 65526 is a multiple of 8 and 65528 + 4 fits.
    static constexpr int MaxClientMessageSize = 65526;

    TGameserverNetworkPacketRawDataProcessor(std::shared_ptr<shared::TXteaHelper> pXteaHelper,
        std::shared_ptr<shared::TCompressionHelper> pCompressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();

    // Throws std::length_error for a kind-2 message too long to be framed and
    // leaves the packet unchanged then.
    virtual void processOutgoingPacket(TGameserverNetworkPacket &packet);
    // Throws what deciphering or inflating throws and leaves the packet
    // unchanged then.
    virtual void processIncomingPacket(TGameserverNetworkPacket &packet);

    virtual QByteArray prependLength(const QByteArray &data);
    virtual QByteArray encipher(const QByteArray &block);
    virtual QByteArray decipher(const QByteArray &payload);
    virtual QByteArray stripLength(const QByteArray &block);
    virtual QByteArray inflate(const QByteArray &data, bool streamMode);

private:
    std::shared_ptr<shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<shared::TCompressionHelper> m_pCompressionHelper;
};

} // namespace dravo::network
