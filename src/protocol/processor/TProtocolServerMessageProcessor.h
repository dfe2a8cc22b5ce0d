#pragma once

#include "network/packet/ConnectionTypes.h"

#include <QtGlobal>

#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

// The part of a session-dump record that precedes a serialized server
// message: its byte length and the time it was recorded at.
struct TRecordedServerMessageHeader {
    quint32 byteLength = 0;
    quint64 timestamp = 0;
};

// Turns the bytes in front of the translator's reader into one server
// message, stamps its metadata and hands it to the queue. Nothing reaches the
// queue unless the metadata is complete and, in a live session, the opcode is
// known.
class TProtocolServerMessageProcessor {
public:
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> pTranslator,
        std::shared_ptr<TProtocolMessageQueue> pQueue, bool throwOnUnknownMessage);
    virtual ~TProtocolServerMessageProcessor() = default;

    TProtocolServerMessageProcessor(const TProtocolServerMessageProcessor &) = delete;
    TProtocolServerMessageProcessor &operator=(const TProtocolServerMessageProcessor &) = delete;

    virtual void processServerMessage(const quint64 &timestamp,
        dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType);
    // Reads one recorded binary client message and puts it on the client side
    // of the queue, stamped with the time it was recorded at.
    virtual void processClientMessage(const quint64 &timestamp);
    virtual void processRecordedServerMessage(const TRecordedServerMessageHeader &header,
        dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType);

private:
    void stampAndEnqueue(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage,
        quint64 timestamp, dravo::network::TPacketSequenceNumber sequenceNumber,
        dravo::network::EConnectionType connectionType);

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pQueue;
    bool m_throwOnUnknownMessage;
};

} // namespace dravo::protocol
