#pragma once

#include "network/packet/ConnectionTypes.h"

#include <QByteArray>

#include <memory>

class QBuffer;

namespace dravo::protocol {

class TProtocolServerMessageProcessor;

// Runs the server-message processor over the plain payload of each received
// packet. The stream is the buffer that the translator's reader reads from.
class TProtocolServerPacketProcessor {
public:
    TProtocolServerPacketProcessor(
        std::shared_ptr<QBuffer> pStream, std::shared_ptr<TProtocolServerMessageProcessor> pProcessor);

    // Reads every message of the payload. A message that cannot be read or
    // handled ends the packet: the error is logged with the opcode, the
    // length and a short excerpt of the failed message (never the whole
    // payload), the unread rest of the stream is dropped and false returned.
    bool processPacket(const QByteArray &payload, quint64 timestamp,
        dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType);
    // Set by the session when it disconnects; later packets are ignored and a
    // running packet stops after its current message.
    void stop();
    bool isStopped() const;

private:
    void appendData(const QByteArray &payload);
    void discardConsumedData();
    void logFailedMessage(qint64 messageStart, const char *reason) const;

    std::shared_ptr<QBuffer> m_pStream;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pProcessor;
    bool m_stopped = false;
};

} // namespace dravo::protocol
