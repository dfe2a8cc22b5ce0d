/*
 * Runs two pipelines over one growing byte array: a scan that checks each record it reports, and a
 * replay that counts the server messages coming out of its queue. Each has a buffer of its own and
 * so its own read position. readSessiondump appends a piece and calls step, which builds the
 * replay once the scan reader has valid metadata. An exception ends the reading; its text and the
 * counts reached so far remain in the result.
 */
#include "SessiondumpReading.h"

#include "proto/GameserverMessage.pb.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "sessiondump/reader/TSessiondumpRecordReaders.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

namespace {

namespace sd = dravo::sessiondump;

// The largest limit there is, so that processUntil is held back by the bytes that have arrived and
// not by the limit.
constexpr std::uint64_t Everything = std::numeric_limits<std::uint64_t>::max();

std::shared_ptr<dravo::shared::TIODeviceReader> readerOn(QByteArray *pBytes)
{
    auto pBuffer = std::make_shared<QBuffer>(pBytes);
    pBuffer->open(QIODevice::ReadOnly);
    return std::make_shared<dravo::shared::TIODeviceReader>(pBuffer);
}

// The scan's callback and the queue's connection capture this, so an object must not be copied or
// moved once built.
class TSessiondumpReading {
public:
    explicit TSessiondumpReading(QByteArray *pArrived)
        : m_pArrived(pArrived)
    {
        auto pFactory = std::make_shared<sd::TSessiondumpFactory>();
        m_pScanReader = pFactory->createReader(readerOn(pArrived));
        auto pScanMessages =
            std::make_shared<sd::TLightweightSessiondumpMessageProcessor>(m_pScanReader->messageReader(),
                [this](const sd::TSessiondumpPacketInfo &packet, const sd::TSessiondumpMessageInfo &message,
                    const sd::TMessageRawBytesReaderFunction &readBytes) {
                    onScannedRecord(packet, message, readBytes);
                });
        m_pScan = std::make_shared<sd::TSessiondumpProcessor>(
            m_pScanReader, pFactory->createPacketProcessor(m_pScanReader->packetReader(), pScanMessages));
    }

    // What the loader does after a piece has arrived; throws for a malformed dump.
    void step()
    {
        if (!m_pReplay) {
            // Asked again after each piece until the metadata is complete; until then neither
            // pipeline runs.
            if (!m_pScanReader->readMetadata().valid)
                return;
            m_pScan->start();
            createReplay();
            result.metadataLoaded = true;
        }
        // The scan goes first, so the records of a new piece are checked even when the replay then
        // throws on it.
        m_pScan->processUntil(Everything);
        m_pReplay->processUntil(Everything);
    }

    bool waitsForMore() const
    {
        // Being at the end of the bytes is not enough: a packet header that has been read while
        // its packet is unfinished still waits for the rest.
        return !m_pReplay || !m_pReplay->atEnd() || m_pReplay->reader()->packetReader()->isHeaderRead();
    }

    TSessiondumpReadingResult result;

private:
    void createReplay()
    {
        auto pFactory = std::make_shared<sd::TSessiondumpFactory>();
        // The dump reader and the translator share this one device reader, so a binary message is
        // read from where the dump reader stands, and the dump goes on where the translator
        // stopped.
        const auto pBinaryReader = readerOn(m_pArrived);
        auto pTranslator = std::make_shared<dravo::protocol::TProtobufServerMessageTranslator>(
            std::make_shared<dravo::protocol::TProtocolReader>(pBinaryReader),
            dravo::protocol::TSpecialAppearancesForProtocolParsing());
        m_pQueue = std::make_shared<dravo::protocol::TProtocolMessageQueue>(nullptr);
        QObject::connect(m_pQueue.get(), &dravo::protocol::TProtocolMessageQueue::receivedMessage,
            [this] { ++result.replayedServerMessages; });
        const auto pReader = pFactory->createReader(pBinaryReader);
        auto pSink =
            std::make_shared<dravo::protocol::TProtocolServerMessageProcessor>(pTranslator, m_pQueue, false);
        m_pReplay = std::make_shared<sd::TSessiondumpProcessor>(pReader,
            pFactory->createPacketProcessor(
                pReader->packetReader(), pFactory->createMessageProcessor(pReader->messageReader(), pSink)));
        m_pReplay->start();
    }

    void onScannedRecord(const sd::TSessiondumpPacketInfo &packet, const sd::TSessiondumpMessageInfo &message,
        const sd::TMessageRawBytesReaderFunction &readBytes)
    {
        ++result.scannedRecords;
        // The three checks are independent and write the same text, so the last one broken is the
        // one reported.
        if (message.payloadPosition < packet.payloadPosition || message.endPosition > packet.endPosition)
            result.brokenInvariant =
                QStringLiteral("a record at %1 outside its packet").arg(message.payloadPosition);
        if (readBytes().size() != message.length)
            result.brokenInvariant = QStringLiteral("the bytes of the record at %1 differ from its length")
                                         .arg(message.payloadPosition);
        // Records of one packet share its start, so an equal position is in order and only a
        // smaller one breaks the rule.
        if (packet.startPosition < m_LastPacketStart)
            result.brokenInvariant =
                QStringLiteral("the packet at %1 comes after a later one").arg(packet.startPosition);
        m_LastPacketStart = packet.startPosition;
    }

    // Not owned; it has to outlive the object, as the buffers of both pipelines read from it.
    QByteArray *m_pArrived;
    std::shared_ptr<sd::TSessiondumpReader> m_pScanReader;
    std::shared_ptr<sd::TSessiondumpProcessor> m_pScan;
    std::shared_ptr<sd::TSessiondumpProcessor> m_pReplay;
    std::shared_ptr<dravo::protocol::TProtocolMessageQueue> m_pQueue;
    std::uint64_t m_LastPacketStart = 0;
};

} // namespace

TSessiondumpReadingResult readSessiondump(const QByteArray &input)
{
    // A size of 0 would never advance the loop below, hence the lower bound of 1. With a size of
    // 7, a dump of 20 bytes arrives as 7, 7 and 6.
    const int pieceSize =
        input.isEmpty() ? 1 : std::max(1, static_cast<int>(static_cast<std::uint8_t>(input.at(0))));
    const QByteArray dump = input.mid(1);
    // Reserved whole: the buffers read the array while it grows.
    QByteArray arrived;
    arrived.reserve(dump.size());
    TSessiondumpReading reading(&arrived);
    try {
        for (int offset = 0; offset < dump.size(); offset += pieceSize) {
            arrived.append(dump.mid(offset, pieceSize));
            reading.step();
        }
        // One more step without new bytes. For an empty dump, where the loop does not run, it is
        // the only one.
        reading.step();
        // Skipped when a step throws, so a dump that ends in an error is not reported as read to
        // its end.
        reading.result.readToEnd = !reading.waitsForMore();
    } catch (const std::exception &exception) {
        reading.result.error = QString::fromUtf8(exception.what());
    }
    return reading.result;
}
