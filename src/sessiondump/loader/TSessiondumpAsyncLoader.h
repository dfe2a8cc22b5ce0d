#pragma once

#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"
#include "sessiondump/format/TSessiondumpFormat.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::sessiondump {

// Fetches a session dump (a file or a web address), reads its header, scans
// its packets ahead of the replay and hands on their server messages up to
// the time the player asks for.
// A dump that cannot be fetched, is damaged or ends in the middle of a packet
// ends the replay with a loading error that says so; the packets before the
// damage are still replayed.
class TSessiondumpAsyncLoader : public QObject {
    Q_OBJECT

public:
    TSessiondumpAsyncLoader(QUrl sessiondumpUrl, protocol::TSpecialAppearancesForProtocolParsing specials);
    ~TSessiondumpAsyncLoader() override;

    virtual void start();
    const TSessiondumpMetadata &metadata() const { return m_Reader.metadata(); }

    // Hands on the messages of every packet recorded before `target`. False
    // when it stopped because `budgetMilliseconds` of real time were spent.
    virtual bool processUntil(std::int64_t target, std::int64_t budgetMilliseconds);
    // The time of the last packet handed on; 0 before the first.
    std::int64_t lastProcessedPacketTime() const { return m_LastProcessedPacketTime; }
    // The time of the next packet to hand on; the largest value when there is none.
    std::int64_t nextPacketTime();
    // Continues reading at the packet record that begins at `position`.
    virtual void seek(std::uint32_t position);
    // Where the first packet record begins, once the header is read.
    std::uint32_t firstPacketPosition() const { return m_FirstPacketPosition; }

signals:
    void sessiondumpMetadataLoaded();
    void finished();
    void gameserverMessageAvailable(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage);
    void sessiondumpLoadingError(QString ErrorMessage);
    void sessiondumpFinished();
    // The scan ahead meets a message record; the function hands out its bytes.
    void preprocessingMessageAvailable(const dravo::sessiondump::TSessiondumpPacketInfo &PacketInfo,
        const dravo::sessiondump::TSessiondumpMessageInfo &MessageInfo,
        const dravo::sessiondump::TMessageRawBytesReaderFunction &RawMessageBytesReaderFunction);
    // The scan ahead has read every packet up to this time.
    void sessiondumpBuffered(std::int64_t Timestamp);

private:
    void onReplyFinished();
    void readDump(const QByteArray &bytes);
    // Scans a bounded number of packets per turn of the event loop, so that
    // a long dump leaves the interface responsive.
    void preprocessNextPackets();
    // Reads the next packet record, if there is one; a damaged one fails.
    bool fetchNextPacket();
    void fail(const QString &message);
    std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> translateBinary(
        const QByteArray &message, int &consumed);

    QUrl m_SessiondumpUrl;
    protocol::TSpecialAppearancesForProtocolParsing m_Specials;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    QNetworkReply *m_pReply = nullptr;
    QByteArray m_Bytes;
    bool m_Loaded = false;
    bool m_Failed = false;
    bool m_FinishedAnnounced = false;
    TSessiondumpReader m_Reader;
    std::unique_ptr<TSessiondumpMessageReader> m_pMessageReader;
    struct TBinaryTranslation;
    std::unique_ptr<TBinaryTranslation> m_pBinaryTranslation;
    std::optional<TSessiondumpPacket> m_NextPacket;
    std::int64_t m_LastProcessedPacketTime = 0;
    TSessiondumpReader m_PreprocessingReader;
    QTimer m_PreprocessingTimer;
    std::uint32_t m_FirstPacketPosition = 0;
};

} // namespace dravo::sessiondump
