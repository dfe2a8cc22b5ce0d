/*
 * Walks a dump in three layers: TSessiondumpProcessor takes packets up to a time,
 * TSessiondumpPacketProcessor takes the messages of one packet, and TSessiondumpMessageProcessor
 * checks a message and passes it to the protocol sink. The layers share their readers, whose
 * position and header state carry the progress from one call to the next. start must run first, as
 * it reads the metadata and passes the message encoding down. A packet's header is read by
 * isNextPacketReady before processPacket may run.
 */
#include "sessiondump/reader/TSessiondumpProcessors.h"

#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "sessiondump/reader/TSessiondumpRecordReaders.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>
#include <stdexcept>

namespace dravo::sessiondump {

namespace sessiondumpprocessors {

using namespace sessiondumpformat;

// The dump's messages carry no sequence number and came in on the
// unprotected connection.
constexpr network::TPacketSequenceNumber ReplayedSequenceNumber = 0;
constexpr auto ReplayedConnection = network::EConnectionType::UnprotectedConnection;

// The protocol's reading of a stored message keeps whatever part of a
// damaged one it understood; a replay must not act on half a message.
bool isWellFormedProtobufMessage(const char *pBytes, quint32 count)
{
    // Steps over the fields without building a message. A field that claims 10 bytes when 4 are
    // left fails, as does a stray end-group tag; an empty payload passes. Whether the fields suit
    // a particular message type is not checked.
    google::protobuf::io::CodedInputStream input(
        reinterpret_cast<const std::uint8_t *>(pBytes), static_cast<int>(count));
    return google::protobuf::internal::WireFormatLite::SkipMessage(&input) && input.ConsumedEntireMessage();
}

} // namespace sessiondumpprocessors

using namespace sessiondumpprocessors;

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader,
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> pSink)
    : m_pMessageReader(std::move(pMessageReader))
    , m_pSink(std::move(pSink))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::setMessageEncoding(int messageEncoding)
{
    m_MessageEncoding = messageEncoding;
}

TSessiondumpMessageInfo TSessiondumpMessageProcessor::readMessageHead(
    const TSessiondumpPacketInfo &packetInfo)
{
    if (!m_pMessageReader->isHeaderRead())
        m_pMessageReader->readHeader();
    // A message may end exactly where its packet does: with a packet ending at 500, a message
    // ending at 500 passes and one ending at 501 is refused.
    const TSessiondumpMessageInfo info = m_pMessageReader->messageInfo();
    // A record that claims more than its packet holds would read the next
    // packet's bytes as its own.
    if (info.endPosition > packetInfo.endPosition)
        throwSessiondumpError(QStringLiteral("not enough bytes (%1) available at position %2")
                                  .arg(info.length)
                                  .arg(info.payloadPosition));
    return info;
}

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo &packetInfo)
{
    TSessiondumpMessageInfo info = readMessageHead(packetInfo);
    // All messages of a packet are handed on with the packet's time.
    info.time = packetInfo.packetTime;
    if (info.kind == static_cast<std::uint32_t>(ServerMessageKind)) {
        processServerMessage(info);
        // The sink is given the time, and at most the length, but no payload bytes; the reader's
        // position afterwards shows whether it left a message half read.
        if (!m_pMessageReader->atMessageEnd() && !m_pMessageReader->atTypeByteConsumed())
            throwSessiondumpError(QStringLiteral("Sessiondump message was not consumed completely"));
    } else if (m_MessageEncoding == BinaryMessageEncoding && m_pSink) {
        m_pSink->processClientMessage(info.time);
    }
    // Messages that were not handed on, such as client messages in the protobuf encoding, must be
    // passed over too, or the loop in processPacket would meet them again.
    m_pMessageReader->skipToEnd();
}

void TSessiondumpMessageProcessor::processServerMessage(const TSessiondumpMessageInfo &info)
{
    if (!m_pSink)
        return;
    if (m_MessageEncoding == BinaryMessageEncoding) {
        m_pSink->processServerMessage(info.time, ReplayedSequenceNumber, ReplayedConnection);
    } else if (m_MessageEncoding == ProtobufMessageEncoding) {
        // Checked before the sink is called, so a damaged payload has no effect on the session.
        // The position reported is that of the message's head, not of its payload.
        if (!m_pMessageReader->payloadPasses(isWellFormedProtobufMessage))
            throwSessiondumpError(QStringLiteral("Sessiondump message at position %1 cannot be read")
                                      .arg(info.payloadPosition - MessageHeadSize));
        m_pSink->processRecordedServerMessage(
            protocol::TRecordedServerMessageHeader { info.length, info.time }, ReplayedSequenceNumber,
            ReplayedConnection);
    }
}

// Needs no sink, because its processMessage replaces the one that would hand messages to the
// protocol.
TLightweightSessiondumpMessageProcessor::TLightweightSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> pMessageReader, TCallback callback)
    : TSessiondumpMessageProcessor(std::move(pMessageReader), nullptr)
    , m_Callback(std::move(callback))
{
}

void TLightweightSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketInfo &packetInfo)
{
    const TSessiondumpMessageInfo info = readMessageHead(packetInfo);
    if (m_Callback) {
        // The function holds the reader itself rather than this processor. It must be called
        // during the callback, since skipToEnd then leaves the message; a callback that does not
        // call it spares the reading of the payload.
        const std::shared_ptr<TSessiondumpMessageReader> pMessageReader = m_pMessageReader;
        m_Callback(packetInfo, info, [pMessageReader] { return pMessageReader->payload(); });
    }
    m_pMessageReader->skipToEnd();
}

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(
    std::shared_ptr<TSessiondumpPacketReader> pPacketReader,
    std::shared_ptr<TSessiondumpMessageProcessor> pMessageProcessor)
    : m_pPacketReader(std::move(pPacketReader))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead())
        throwSessiondumpError(QStringLiteral("Packet header has not been read yet"));
    // Copied before the messages are processed, so lastPacketInfo stays valid after the reader has
    // moved on to the next header.
    m_LastPacketInfo = m_pPacketReader->packetInfo();
    while (!m_pPacketReader->atPacketEnd())
        m_pMessageProcessor->processMessage(m_LastPacketInfo);
    m_pPacketReader->skipToEnd();
}

bool TSessiondumpPacketProcessor::isNextPacketReady()
{
    // May be asked repeatedly while a payload is still arriving: the header already read is kept
    // and just the payload is checked again.
    if (!m_pPacketReader->isHeaderRead())
        m_pPacketReader->readHeader();
    return m_pPacketReader->isPayloadAvailable();
}

bool TSessiondumpPacketProcessor::hasMoreMessages() const
{
    return !m_pPacketReader->atPacketEnd();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::nextPacketInfo() const
{
    if (!m_pPacketReader->isHeaderRead())
        throwSessiondumpError(QStringLiteral("Next packet header has not been read"));
    return m_pPacketReader->packetInfo();
}

TSessiondumpPacketInfo TSessiondumpPacketProcessor::lastPacketInfo() const
{
    return m_LastPacketInfo;
}

void TSessiondumpPacketProcessor::setMessageEncoding(int messageEncoding)
{
    m_pMessageProcessor->setMessageEncoding(messageEncoding);
}

TSessiondumpProcessor::TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> pReader,
    std::shared_ptr<TSessiondumpPacketProcessor> pPacketProcessor)
    : m_pReader(std::move(pReader))
    , m_pPacketProcessor(std::move(pPacketProcessor))
{
    // Without a reader the record readers stay null and hasNextPacket reports false.
    if (!m_pReader)
        return;
    m_pMetadataReader = m_pReader->metadataReader();
    m_pPacketReader = m_pReader->packetReader();
    m_pMessageReader = m_pReader->messageReader();
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::start()
{
    m_pReader->open();
    m_Metadata = m_pReader->readMetadata();
    // Must happen before the first packet, because the encoding decides which sink method receives
    // a message.
    m_pPacketProcessor->setMessageEncoding(m_Metadata.messageEncoding);
}

bool TSessiondumpProcessor::atEnd() const
{
    return m_pReader->atEnd();
}

bool TSessiondumpProcessor::hasNextPacket()
{
    if (!m_pReader || !m_pMetadataReader || !m_pMetadataReader->isLoaded() || m_pReader->atEnd())
        return false;
    return m_pPacketProcessor->isNextPacketReady();
}

bool TSessiondumpProcessor::processUntil(std::uint64_t time)
{
    bool ready = false;
    // hasNextPacket also reads the header that nextPacketInfo needs. With packets at 100, 200 and
    // 300 and time 200, the first two are processed and the result is true, as 300 is waiting;
    // false means that no further packet is ready.
    while ((ready = hasNextPacket())) {
        if (nextPacketInfo().packetTime > time)
            break;
        processNextPacket();
    }
    return ready;
}

void TSessiondumpProcessor::processNextPacket()
{
    m_pPacketProcessor->processPacket();
}

TSessiondumpPacketInfo TSessiondumpProcessor::nextPacketInfo() const
{
    return m_pPacketProcessor->nextPacketInfo();
}

TSessiondumpPacketInfo TSessiondumpProcessor::lastPacketInfo() const
{
    return m_pPacketProcessor->lastPacketInfo();
}

TSessiondumpMetadata TSessiondumpProcessor::metadata()
{
    return m_pReader->readMetadata();
}

std::shared_ptr<TSessiondumpReader> TSessiondumpProcessor::reader() const
{
    return m_pReader;
}

} // namespace dravo::sessiondump
