/*
 * Brings one message at a time from the translator to the queue. Live server messages are decoded
 * from wire bytes and recorded ones parsed from a given number of serialized bytes; both then pass
 * through the same stamping step, so receivers of the queue see one form. The translator's reader
 * must already stand on the message, because nothing here seeks.
 */
#include "protocol/processor/TProtocolServerMessageProcessor.h"

#include "protocol/processor/TUnknownGameserverException.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator,
    std::shared_ptr<TProtocolMessageQueue> pQueue, bool throwOnUnknownMessage)
    : m_pTranslator(std::move(pTranslator))
    , m_pQueue(std::move(pQueue))
    , m_throwOnUnknownMessage(throwOnUnknownMessage)
{
}

void TProtocolServerMessageProcessor::processServerMessage(const quint64 &timestamp,
    dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType)
{
    // An exception from the translator leaves this method before the stamping step, so a half-read
    // message does not reach the queue.
    stampAndEnqueue(m_pTranslator->readGameserverMessage(), timestamp, sequenceNumber, connectionType);
}

void TProtocolServerMessageProcessor::processClientMessage(const quint64 &timestamp)
{
    std::shared_ptr<pp::GameclientMessage> pMessage = m_pTranslator->readGameclientMessage();
    // A client message gets just the time; sequence number and connection type are stamped on
    // server messages.
    pMessage->mutable_metadata()->set_timestamp(timestamp);
    m_pQueue->enqueueGameclientMessage(std::move(pMessage));
}

void TProtocolServerMessageProcessor::processRecordedServerMessage(const TRecordedServerMessageHeader &header,
    dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType)
{
    stampAndEnqueue(m_pTranslator->parseGameserverMessage(header.byteLength), header.timestamp,
        sequenceNumber, connectionType);
}

void TProtocolServerMessageProcessor::stampAndEnqueue(std::shared_ptr<pp::GameserverMessage> pMessage,
    quint64 timestamp, dravo::network::TPacketSequenceNumber sequenceNumber,
    dravo::network::EConnectionType connectionType)
{
    pp::GameserverMessageMetaData *pMetaData = pMessage->mutable_metadata();
    pMetaData->set_timestamp(timestamp);
    pMetaData->set_sequence_number(sequenceNumber);
    pMetaData->set_connection_type(network::protocolConnectionType(connectionType));
    // The check has to come before the enqueue, because a queue with a zero interval delivers
    // inside that call. With the flag off, a message carrying gameserver_unknown is queued like
    // the others.
    if (m_throwOnUnknownMessage && pMessage->HasExtension(pp::gameserver_unknown)) {
        throw TUnknownGameserverException(
            static_cast<int>(pMessage->GetExtension(pp::gameserver_unknown).opcode()));
    }
    m_pQueue->enqueueGameserverMessage(std::move(pMessage));
}

} // namespace dravo::protocol
