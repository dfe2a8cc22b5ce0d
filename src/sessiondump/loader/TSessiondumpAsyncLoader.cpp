#include "sessiondump/loader/TSessiondumpAsyncLoader.h"

#include "proto/GameserverMessage.pb.h"
#include "protocol/reader/TProtocolReader.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "shared/iodevice/TIODeviceReader.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace dravo::sessiondump {

namespace sessiondumpasyncloader {

constexpr int PreprocessedPacketsPerRun = 1001;

} // namespace sessiondumpasyncloader

using namespace sessiondumpasyncloader;

// Binary messages are read by the live session's translator, one for the
// whole dump, since it keeps the map position between messages.
struct TSessiondumpAsyncLoader::TBinaryTranslation {
    std::shared_ptr<QBuffer> pBuffer = std::make_shared<QBuffer>();
    std::unique_ptr<protocol::TProtobufServerMessageTranslator> pTranslator;
};

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(
    QUrl sessiondumpUrl, protocol::TSpecialAppearancesForProtocolParsing specials)
    : m_SessiondumpUrl(std::move(sessiondumpUrl))
    , m_Specials(std::move(specials))
{
    m_PreprocessingTimer.setInterval(0);
    m_PreprocessingTimer.setSingleShot(true);
    connect(&m_PreprocessingTimer, &QTimer::timeout, this, &TSessiondumpAsyncLoader::preprocessNextPackets);
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader()
{
    if (m_pReply)
        m_pReply->abort();
}

void TSessiondumpAsyncLoader::start()
{
    if (m_pNetworkAccessManager)
        return;
    m_pNetworkAccessManager = std::make_unique<QNetworkAccessManager>();
    m_pReply = m_pNetworkAccessManager->get(QNetworkRequest(m_SessiondumpUrl));
    connect(m_pReply, &QNetworkReply::finished, this, &TSessiondumpAsyncLoader::onReplyFinished);
}

void TSessiondumpAsyncLoader::onReplyFinished()
{
    QNetworkReply *pReply = std::exchange(m_pReply, nullptr);
    pReply->deleteLater();
    if (pReply->error() != QNetworkReply::NoError) {
        fail(QStringLiteral("Sessiondump could not be loaded: %1").arg(pReply->errorString()));
        return;
    }
    readDump(pReply->readAll());
}

void TSessiondumpAsyncLoader::readDump(const QByteArray &bytes)
{
    m_Bytes = bytes;
    m_Loaded = true;
    try {
        if (!m_Reader.readHeader(m_Bytes)) {
            fail(QStringLiteral("Sessiondump ends within its header"));
            return;
        }
    } catch (const std::exception &exception) {
        fail(QString::fromUtf8(exception.what()));
        return;
    }
    m_FirstPacketPosition = m_Reader.position();
    m_pMessageReader = std::make_unique<TSessiondumpMessageReader>(metadata().messageEncoding,
        [this](const QByteArray &message, int &consumed) { return translateBinary(message, consumed); });

    m_PreprocessingReader = m_Reader;
    emit sessiondumpMetadataLoaded();
    preprocessNextPackets();
    emit finished();
}

void TSessiondumpAsyncLoader::preprocessNextPackets()
{
    std::int64_t buffered = -1;
    try {
        for (int count = 0; count < PreprocessedPacketsPerRun; ++count) {
            const auto packet = m_PreprocessingReader.readPacket(m_Bytes);
            if (!packet)
                break;
            const TSessiondumpPacketInfo packetInfo = packet->info();
            forEachSessiondumpMessageRecord(
                *packet, [&](const TSessiondumpMessageInfo &messageInfo, const QByteArray &message) {
                    emit preprocessingMessageAvailable(
                        packetInfo, messageInfo, [&message] { return message; });
                });
            buffered = std::max(buffered, packet->time);
            if (count + 1 == PreprocessedPacketsPerRun)
                m_PreprocessingTimer.start();
        }
    } catch (const std::exception &) {
        // The scan stops at damage; the replay reports it when it gets there.
    }
    if (buffered >= 0)
        emit sessiondumpBuffered(buffered);
}

std::shared_ptr<protobuf::protocol::GameserverMessage> TSessiondumpAsyncLoader::translateBinary(
    const QByteArray &message, int &consumed)
{
    if (!m_pBinaryTranslation) {
        m_pBinaryTranslation = std::make_unique<TBinaryTranslation>();
        m_pBinaryTranslation->pTranslator = std::make_unique<protocol::TProtobufServerMessageTranslator>(
            std::make_shared<protocol::TProtocolReader>(
                std::make_shared<dravo::shared::TIODeviceReader>(m_pBinaryTranslation->pBuffer)),
            m_Specials);
    }
    QBuffer &buffer = *m_pBinaryTranslation->pBuffer;
    buffer.close();
    buffer.setData(message);
    buffer.open(QIODevice::ReadOnly);
    auto pMessage = m_pBinaryTranslation->pTranslator->readGameserverMessage();
    consumed = static_cast<int>(buffer.pos());
    return pMessage;
}

bool TSessiondumpAsyncLoader::fetchNextPacket()
{
    if (m_NextPacket)
        return true;
    if (!m_Loaded || m_Failed || !metadata().valid)
        return false;
    try {
        m_NextPacket = m_Reader.readPacket(m_Bytes);
    } catch (const std::exception &exception) {
        fail(QString::fromUtf8(exception.what()));
        return false;
    }
    if (m_NextPacket)
        return true;
    // The whole dump is here: what is left cannot become a packet any more.
    if (static_cast<qint64>(m_Reader.position()) + 1 < m_Bytes.size())
        fail(QStringLiteral("Sessiondump ends in the middle of a packet at position %1")
                 .arg(m_Reader.position()));
    else if (!std::exchange(m_FinishedAnnounced, true))
        emit sessiondumpFinished();
    return false;
}

std::int64_t TSessiondumpAsyncLoader::nextPacketTime()
{
    return fetchNextPacket() ? m_NextPacket->time : std::numeric_limits<std::int64_t>::max();
}

bool TSessiondumpAsyncLoader::processUntil(std::int64_t target, std::int64_t budgetMilliseconds)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (fetchNextPacket() && m_NextPacket->time < target) {
        const TSessiondumpPacket packet = std::move(*m_NextPacket);
        m_NextPacket.reset();
        std::vector<std::shared_ptr<protobuf::protocol::GameserverMessage>> messages;
        try {
            messages = m_pMessageReader->readMessages(packet);
        } catch (const std::exception &exception) {
            fail(QString::fromUtf8(exception.what()));
            return true;
        }
        m_LastProcessedPacketTime = packet.time;
        for (auto &pMessage : messages)
            emit gameserverMessageAvailable(std::move(pMessage));
        if (elapsed.elapsed() >= budgetMilliseconds)
            return false;
    }
    return true;
}

void TSessiondumpAsyncLoader::seek(std::uint32_t position)
{
    m_NextPacket.reset();
    m_FinishedAnnounced = false;
    m_Reader.seek(position);
}

void TSessiondumpAsyncLoader::fail(const QString &message)
{
    if (std::exchange(m_Failed, true))
        return;
    emit sessiondumpLoadingError(message);
}

} // namespace dravo::sessiondump
