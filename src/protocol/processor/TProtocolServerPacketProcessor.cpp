/*
 * Appends a payload to the stream that the translator reads from, then calls the message processor
 * until the stream is used up. Message boundaries come solely from how far a call moves the read
 * position. After a packet the buffer is empty and the position 0, unless stop() was called, which
 * leaves the buffer as it stands. Nothing here resets the stop flag.
 */
#include "protocol/processor/TProtocolServerPacketProcessor.h"

#include "protocol/processor/TProtocolServerMessageProcessor.h"

#include <QBuffer>
#include <QDebug>

#include <exception>

namespace dravo::protocol {

namespace {

// Enough of a failed message to recognise it in the log without writing
// player data into it.
constexpr int kLoggedExcerptBytes = 16;

} // namespace

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    std::shared_ptr<QBuffer> pStream, std::shared_ptr<TProtocolServerMessageProcessor> pProcessor)
    : m_pStream(std::move(pStream))
    , m_pProcessor(std::move(pProcessor))
{
}

bool TProtocolServerPacketProcessor::processPacket(const QByteArray &payload, quint64 timestamp,
    dravo::network::TPacketSequenceNumber sequenceNumber, dravo::network::EConnectionType connectionType)
{
    if (m_stopped) {
        return true;
    }
    appendData(payload);
    qint64 messageStart = m_pStream->pos();
    try {
        while (!m_pStream->atEnd()) {
            // Noted before the read, because after a failure the position lies somewhere inside
            // the message.
            messageStart = m_pStream->pos();
            m_pProcessor->processServerMessage(timestamp, sequenceNumber, connectionType);
            // stop() can be called by a receiver that runs inside the call above; the unread bytes
            // are then left alone.
            if (m_stopped) {
                break;
            }
        }
    } catch (const std::exception &error) {
        // Logged first, since the excerpt is cut from the buffer that is cleared next.
        logFailedMessage(messageStart, error.what());
        // The rest of the stream cannot be framed any more: a message was
        // abandoned somewhere in its body.
        m_pStream->buffer().clear();
        // Clearing the byte array directly does not move the QBuffer's position, so it is reset
        // separately.
        m_pStream->seek(0);
        return false;
    } catch (...) {
        logFailedMessage(messageStart, "unknown exception");
        m_pStream->buffer().clear();
        m_pStream->seek(0);
        return false;
    }
    if (!m_stopped) {
        discardConsumedData();
    }
    return true;
}

void TProtocolServerPacketProcessor::stop()
{
    m_stopped = true;
}

bool TProtocolServerPacketProcessor::isStopped() const
{
    return m_stopped;
}

void TProtocolServerPacketProcessor::appendData(const QByteArray &payload)
{
    const qint64 readPosition = m_pStream->pos();
    // QBuffer has one position for reading and writing, so it goes to the end for the write and
    // back afterwards.
    m_pStream->seek(m_pStream->size());
    m_pStream->write(payload);
    m_pStream->seek(readPosition);
}

void TProtocolServerPacketProcessor::discardConsumedData()
{
    m_pStream->buffer().remove(0, static_cast<int>(m_pStream->pos()));
    m_pStream->seek(0);
}

void TProtocolServerPacketProcessor::logFailedMessage(qint64 messageStart, const char *reason) const
{
    const QByteArray &data = m_pStream->data();
    const QByteArray message = data.mid(static_cast<int>(messageStart));
    // The cast keeps opcodes from 128 up positive where char is signed: byte 0xC8 gives 200, not
    // -56.
    const int opcode = message.isEmpty() ? -1 : static_cast<quint8>(message.front());
    qCritical().noquote() << "Error while processing network packet" << reason;
    // The logged size runs to the end of the buffer, since the end of the failed message is not
    // known.
    qCritical().noquote() << QStringLiteral("opcode %1, %2 bytes from the message on, starting %3")
                                 .arg(opcode)
                                 .arg(message.size())
                                 .arg(QString::fromLatin1(message.left(kLoggedExcerptBytes).toHex(' ')));
}

} // namespace dravo::protocol
