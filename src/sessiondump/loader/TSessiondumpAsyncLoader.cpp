#include "sessiondump/loader/TSessiondumpAsyncLoader.h"

#include "proto/GameclientMessage.pb.h"
#include "proto/GameserverMessage.pb.h"
#include "protocol/processor/TProtocolServerMessageProcessor.h"
#include "protocol/queue/TProtocolMessageQueue.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "sessiondump/reader/TSessiondumpFactory.h"
#include "sessiondump/reader/TSessiondumpProcessors.h"
#include "sessiondump/reader/TSessiondumpReader.h"
#include "sessiondump/reader/TSessiondumpRecordReaders.h"
#include "shared/clock/TClockService.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/network/ServiceUrlPolicy.h"

#include <QFile>
#include <QLocale>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QtDebug>

#include <limits>
#include <stdexcept>

namespace dravo::sessiondump {

namespace sessiondumpasyncloader {

constexpr std::int64_t NoNextPacket = std::numeric_limits<std::int64_t>::max();
// A server that stops sending ends the download instead of holding the replay.
constexpr int TransferTimeoutMilliseconds = 30000;

bool isAllowedSessiondumpUrl(const QUrl &url)
{
    return url.isLocalFile() || ::shared::isAcceptableServiceUrl(url);
}

} // namespace sessiondumpasyncloader

using namespace sessiondumpasyncloader;

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(QUrl sessiondumpUrl,
    protocol::TSpecialAppearancesForProtocolParsing specials, std::shared_ptr<::shared::IClockService> pClock)
    : m_SessiondumpUrl(std::move(sessiondumpUrl))
    , m_Specials(std::move(specials))
    , m_pClock(std::move(pClock))
{
    qRegisterMetaType<QNetworkReply::NetworkError>();
    m_TemporaryFile.setAutoRemove(true);
    m_TemporaryFile.open();
    m_ChunkTimer.setInterval(0);
    m_ChunkTimer.setSingleShot(true);
    connect(&m_ChunkTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::processNextChunk);
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    m_Connections.disconnectAll();
    if (m_pReply)
        m_pReply->abort();
    if (m_pPreprocessingBinaryReader && m_pPreprocessingBinaryReader->isOpen())
        m_pPreprocessingBinaryReader->close();
    m_pReplayProcessor.reset();
}

const TSessiondumpMetadata &TSessiondumpAsyncLoader::metadata() const
{
    return m_Metadata;
}

const std::int64_t &TSessiondumpAsyncLoader::lastProcessedPacketTime() const
{
    return m_LastProcessedPacketTime;
}

const std::int64_t &TSessiondumpAsyncLoader::nextPacketTime() const
{
    return m_NextPacketTime;
}

std::uint32_t TSessiondumpAsyncLoader::firstPacketPosition() const
{
    if (!m_pPreprocessingProcessor || !m_pPreprocessingProcessor->reader()->metadataReader())
        return 0;
    return static_cast<std::uint32_t>(m_pPreprocessingProcessor->reader()->metadataReader()->headerSize());
}

void TSessiondumpAsyncLoader::startLoading()
{
    m_pPreprocessingProcessor.reset();
    m_Connections.disconnectAll();
    if (m_pReply)
        m_pReply->abort();
    m_pReply.reset();
    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    if (!m_pClock)
        m_pClock = std::make_shared<::shared::TClockService>(0);

    if (!isAllowedSessiondumpUrl(m_SessiondumpUrl)) {
        // Reported from the event loop, after the session has started.
        const QString message = QStringLiteral(
            "Sessiondump could not be loaded: the address %1 is neither https nor on this machine")
                                    .arg(m_SessiondumpUrl.toDisplayString());
        QMetaObject::invokeMethod(
            this, [this, message] { fail(message); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(m_SessiondumpUrl);
    request.setTransferTimeout(TransferTimeoutMilliseconds);
    QNetworkReply *pReply = m_pNetworkAccessManager->get(request);
    m_pReply =
        std::shared_ptr<QNetworkReply>(pReply, [](QNetworkReply *pDeleted) { pDeleted->deleteLater(); });
    m_Connections.add(
        connect(pReply, &QNetworkReply::downloadProgress, this, &TSessiondumpAsyncLoader::downloadProgress));
    m_Connections.add(
        connect(pReply, &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::downloadFinished));
    m_Connections.add(
        connect(pReply, &QNetworkReply::errorOccurred, this, &TSessiondumpAsyncLoader::downloadError));

    m_pPreprocessingBinaryReader =
        std::make_shared<dravo::shared::TIODeviceReader>(std::make_shared<QFile>(m_TemporaryFile.fileName()));
    auto pFactory = std::make_shared<TSessiondumpFactory>();
    const std::shared_ptr<TSessiondumpReader> pReader = pFactory->createReader(m_pPreprocessingBinaryReader);
    auto pMessageProcessor =
        std::make_shared<TLightweightSessiondumpMessageProcessor>(pReader->messageReader(),
            [this](const TSessiondumpPacketInfo &packetInfo, const TSessiondumpMessageInfo &messageInfo,
                const TMessageRawBytesReaderFunction &readBytes) {
                onSessiondumpNewMessage(packetInfo, messageInfo, readBytes);
            });
    m_pPreprocessingProcessor = std::make_shared<TSessiondumpProcessor>(
        pReader, pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor));
}

void TSessiondumpAsyncLoader::downloadProgress(qint64, qint64)
{
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadFinished()
{
    // After a download error nothing more is copied; the download has still ended.
    if (m_Failed && m_pReply && m_pReply->bytesAvailable() == 0) {
        m_pReply.reset();
        emit finished();
        return;
    }
    startChunkTimer();
}

void TSessiondumpAsyncLoader::downloadError(QNetworkReply::NetworkError NetworkError)
{
    m_ChunkTimer.stop();
    const QString errorString = m_pReply ? m_pReply->errorString() : QString();
    qDebug().noquote() << "QNetworkReply::error"
                       << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(NetworkError)
                       << errorString;
    fail(QStringLiteral("Sessiondump could not be loaded: %1").arg(errorString));
}

void TSessiondumpAsyncLoader::startChunkTimer()
{
    if (!m_Failed && !m_ChunkTimer.isActive())
        m_ChunkTimer.start();
}

void TSessiondumpAsyncLoader::processNextChunk()
{
    if (m_Failed || !m_pPreprocessingProcessor)
        return;
    // A timer slot: what the dump's bytes make the readers throw ends the
    // loading here instead of in the event loop.
    try {
        copyNextChunk();
        loadMetadata();
        preprocessPackets();
        if (m_pReply && m_pReply->bytesAvailable() == 0 && m_pReply->isFinished())
            finishDownload();
        else if (m_pReply && m_pReply->bytesAvailable() > 0 && m_pReply->error() == QNetworkReply::NoError)
            startChunkTimer();
    } catch (const std::exception &exception) {
        fail(QString::fromUtf8(exception.what()));
    }
}

void TSessiondumpAsyncLoader::copyNextChunk()
{
    if (!m_pReply || !m_pReply->isOpen() || m_pReply->error() != QNetworkReply::NoError)
        return;
    const QByteArray bytes = m_pReply->read(ChunkSize);
    if (bytes.isEmpty())
        return;
    m_CopiedBytes += bytes.size();
    if (m_CopiedBytes > MaximumSessiondumpSize) {
        m_pReply->abort();
        throw std::runtime_error(QStringLiteral("Sessiondump could not be loaded: it is larger than %1 bytes")
                                     .arg(MaximumSessiondumpSize)
                                     .toStdString());
    }
    m_TemporaryFile.write(bytes);
    m_TemporaryFile.flush();
}

void TSessiondumpAsyncLoader::loadMetadata()
{
    const std::shared_ptr<TSessiondumpReader> pReader = m_pPreprocessingProcessor->reader();
    if (pReader->state() == TSessiondumpReader::MetadataRead)
        return;
    const TSessiondumpMetadata metadata = pReader->readMetadata();
    if (!metadata.valid)
        return;
    m_Metadata = metadata;
    m_pPreprocessingProcessor->start();
    qDebug().noquote() << QStringLiteral(
        "Sessiondump read:\nWorldName: %1\nTimestamp:%2\nHeader length:%3\nCharacter:%4")
                              .arg(m_Metadata.worldName,
                                  QLocale::system().toString(m_Metadata.timestamp, QLocale::ShortFormat),
                                  QString::number(m_Metadata.headerLength), m_Metadata.characterName);
    emit sessiondumpMetadataLoaded();
}

void TSessiondumpAsyncLoader::preprocessPackets()
{
    if (m_PreprocessingStopped)
        return;
    std::int64_t buffered = -1;
    try {
        for (int remaining = PreprocessedPacketsPerRun + 1; m_pPreprocessingProcessor->hasNextPacket();) {
            if (--remaining == 0) {
                startChunkTimer();
                break;
            }
            buffered = static_cast<std::int64_t>(m_pPreprocessingProcessor->nextPacketInfo().packetTime);
            m_pPreprocessingProcessor->processNextPacket();
        }
    } catch (const std::exception &) {
        // The scan stops at damage; the replay reports it when it gets there.
        m_PreprocessingStopped = true;
    }
    if (buffered >= 0)
        emit sessiondumpBuffered(buffered);
}

void TSessiondumpAsyncLoader::finishDownload()
{
    m_pReply.reset();
    m_Downloaded = true;
    const auto pMetadataReader = m_pPreprocessingProcessor->reader()->metadataReader();
    if (!m_Metadata.valid) {
        fail(pMetadataReader && pMetadataReader->headerSize() == sessiondumpformat::HeadSize
                ? QStringLiteral("Sessiondump has no header")
                : QStringLiteral("Sessiondump ends within its header"));
        return;
    }
    emit finished();
}

void TSessiondumpAsyncLoader::onSessiondumpNewMessage(const TSessiondumpPacketInfo &PacketInfo,
    const TSessiondumpMessageInfo &MessageInfo,
    const TMessageRawBytesReaderFunction &RawMessageBytesReaderFunction)
{
    emit preprocessingMessageAvailable(PacketInfo, MessageInfo, RawMessageBytesReaderFunction);
}

void TSessiondumpAsyncLoader::prepareReplay()
{
    createReplayPipeline(m_Specials);
}

void TSessiondumpAsyncLoader::createReplayPipeline(
    const protocol::TSpecialAppearancesForProtocolParsing &specials)
{
    auto pFactory = std::make_shared<TSessiondumpFactory>();
    m_pReplayBinaryReader =
        std::make_shared<dravo::shared::TIODeviceReader>(std::make_shared<QFile>(m_TemporaryFile.fileName()));
    // One translator for the whole dump: binary messages depend on the map
    // position that earlier ones set.
    auto pTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<protocol::TProtocolReader>(m_pReplayBinaryReader), specials);
    const std::shared_ptr<TSessiondumpReader> pReader = pFactory->createReader(m_pReplayBinaryReader);

    m_pReplayQueue = std::make_shared<protocol::TProtocolMessageQueue>(nullptr);
    connect(m_pReplayQueue.get(), &protocol::TProtocolMessageQueue::receivedMessage, this,
        &TSessiondumpAsyncLoader::gameserverMessageAvailable);
    connect(m_pReplayQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, this,
        &TSessiondumpAsyncLoader::gameclientMessageAvailable);
    auto pSink =
        std::make_shared<protocol::TProtocolServerMessageProcessor>(pTranslator, m_pReplayQueue, false);

    const auto pMessageProcessor = pFactory->createMessageProcessor(pReader->messageReader(), pSink);
    m_pReplayProcessor = std::make_shared<TSessiondumpProcessor>(
        pReader, pFactory->createPacketProcessor(pReader->packetReader(), pMessageProcessor));
    m_pReplayProcessor->start();
}

bool TSessiondumpAsyncLoader::processUntil(const std::int64_t until, const std::int64_t budget)
{
    if (m_Failed) {
        m_NextPacketTime = NoNextPacket;
        return true;
    }
    // Called from the player's timer slot: a damaged dump ends the loading.
    try {
        return replayUntil(until, budget);
    } catch (const std::exception &exception) {
        m_NextPacketTime = NoNextPacket;
        fail(QString::fromUtf8(exception.what()));
        return true;
    }
}

bool TSessiondumpAsyncLoader::replayUntil(std::int64_t until, std::int64_t budget)
{
    const std::int64_t start = m_pClock ? m_pClock->getCurrentTimeMilliseconds() : 0;
    if (!m_pReplayProcessor)
        return true;
    while (m_pReplayProcessor->hasNextPacket()) {
        const auto packetTime = static_cast<std::int64_t>(m_pReplayProcessor->nextPacketInfo().packetTime);
        m_NextPacketTime = packetTime;
        if (packetTime >= until)
            return true;
        m_pReplayProcessor->processNextPacket();
        m_LastProcessedPacketTime = packetTime;
        if (m_pClock->getCurrentTimeMilliseconds() - start > budget)
            return false;
    }
    m_NextPacketTime = NoNextPacket;
    // Only a complete download can end the replay: while it runs, more may come.
    if (!m_Downloaded)
        return true;
    // A packet whose head has been read but whose payload is missing is cut
    // short, even when the head alone reaches the end of the file.
    const TSessiondumpPacketInfo head = m_pReplayProcessor->reader()->packetReader()->packetInfo();
    if (head.valid || !m_pReplayProcessor->atEnd()) {
        fail(QStringLiteral("Sessiondump ends in the middle of a packet at position %1")
                 .arg(head.valid ? head.startPosition : m_pReplayBinaryReader->pos()));
    } else if (!std::exchange(m_FinishAnnounced, true)) {
        emit sessiondumpFinished();
    }
    return true;
}

void TSessiondumpAsyncLoader::seek(std::uint32_t position)
{
    if (!m_pReplayProcessor)
        return;
    const std::shared_ptr<TSessiondumpReader> pReader = m_pReplayProcessor->reader();
    pReader->packetReader()->reset();
    pReader->messageReader()->reset();
    m_LastProcessedPacketTime = 0;
    m_FinishAnnounced = false;
    m_pReplayBinaryReader->seek(position);
}

void TSessiondumpAsyncLoader::fail(const QString &message)
{
    m_ChunkTimer.stop();
    if (std::exchange(m_Failed, true))
        return;
    emit sessiondumpLoadingError(message);
}

} // namespace dravo::sessiondump
