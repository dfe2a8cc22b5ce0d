#pragma once

#include "protocol/translator/TSpecialAppearancesForProtocolParsing.h"
#include "sessiondump/format/TSessiondumpFormat.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QNetworkReply>
#include <QObject>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>

#include <cstdint>
#include <memory>

class QNetworkAccessManager;

namespace dravo::protobuf::protocol {
class GameclientMessage;
class GameserverMessage;
} // namespace dravo::protobuf::protocol

namespace dravo::protocol {
class TProtocolMessageQueue;
}

namespace dravo::shared {
class TIODeviceReader;
}

namespace shared {
class IClockService;
}

namespace dravo::sessiondump {

class TSessiondumpProcessor;

// Fetches a session dump (a file on disk, or a web address that is https or
// on this machine), copies it piece by piece into a temporary file and reads
// that file twice while it grows: a scan reports every message record as
// soon as its packet has arrived, and the replay turns packets into protocol
// messages up to the time the player asks for.
// Whatever goes wrong ends loading with one sessiondumpLoadingError: a
// failed or oversized download, a damaged dump, or a download that ends in
// the middle of the header or of a packet. Packets before damage are still
// replayed; the scan stops at damage silently and the replay reports it when
// it gets there.
class TSessiondumpAsyncLoader : public QObject {
    Q_OBJECT

public:
    // The largest dump accepted; a tutorial or a crash's last seconds are far smaller.
    static constexpr qint64 MaximumSessiondumpSize = 256 * 1024 * 1024;
    // The most bytes copied, and packets scanned, per turn of the event loop.
    static constexpr qint64 ChunkSize = 1024 * 1024;
    static constexpr int PreprocessedPacketsPerRun = 1001;

    // Without a clock the replay's time budget is measured in real time.
    TSessiondumpAsyncLoader(QUrl sessiondumpUrl, protocol::TSpecialAppearancesForProtocolParsing specials,
        std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TSessiondumpAsyncLoader() override;

    virtual void startLoading();
    virtual void prepareReplay();
    virtual void createReplayPipeline(const protocol::TSpecialAppearancesForProtocolParsing &specials);
    virtual const TSessiondumpMetadata &metadata() const;
    // Hands on every ready packet recorded before `until`. False when it
    // stopped because more than `budget` milliseconds have passed.
    virtual bool processUntil(const std::int64_t until, const std::int64_t budget);
    // 0 before the first packet.
    virtual const std::int64_t &lastProcessedPacketTime() const;
    // The time of the packet looked at last; the largest value when none is ready.
    virtual const std::int64_t &nextPacketTime() const;
    // Continues the replay at the packet record that begins at `position`.
    virtual void seek(std::uint32_t position);
    // Where the first packet record begins, once the header is read.
    std::uint32_t firstPacketPosition() const;

signals:
    void finished();
    void sessiondumpFinished();
    void sessiondumpLoadingError(const QString &ErrorMessage);
    void sessiondumpMetadataLoaded();
    void preprocessingMessageAvailable(const dravo::sessiondump::TSessiondumpPacketInfo &PacketInfo,
        const dravo::sessiondump::TSessiondumpMessageInfo &MessageInfo,
        const dravo::sessiondump::TMessageRawBytesReaderFunction &RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pGameserverMessage);
    void gameclientMessageAvailable(
        std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> pGameclientMessage);
    // The scan has read every packet up to this time.
    void sessiondumpBuffered(std::int64_t Timestamp);

public slots:
    void downloadProgress(qint64 BytesReceived, qint64 BytesTotal);
    void downloadFinished();
    void downloadError(QNetworkReply::NetworkError NetworkError);
    void processNextChunk();
    void onSessiondumpNewMessage(const dravo::sessiondump::TSessiondumpPacketInfo &PacketInfo,
        const dravo::sessiondump::TSessiondumpMessageInfo &MessageInfo,
        const dravo::sessiondump::TMessageRawBytesReaderFunction &RawMessageBytesReaderFunction);

private:
    void copyNextChunk();
    void loadMetadata();
    void preprocessPackets();
    void finishDownload();
    // Replays the ready packets; throws for a damaged dump.
    bool replayUntil(std::int64_t until, std::int64_t budget);
    void fail(const QString &message);
    void startChunkTimer();

    QUrl m_SessiondumpUrl;
    protocol::TSpecialAppearancesForProtocolParsing m_Specials;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    std::shared_ptr<QNetworkReply> m_pReply;
    std::shared_ptr<TSessiondumpProcessor> m_pPreprocessingProcessor;
    std::shared_ptr<TSessiondumpProcessor> m_pReplayProcessor;
    QTimer m_ChunkTimer;
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pReplayQueue;
    TSessiondumpMetadata m_Metadata;
    QTemporaryFile m_TemporaryFile;
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pPreprocessingBinaryReader;
    std::shared_ptr<dravo::shared::TIODeviceReader> m_pReplayBinaryReader;
    std::int64_t m_LastProcessedPacketTime = 0;
    std::int64_t m_NextPacketTime = 0;
    ::shared::TQtConnectionManager m_Connections;
    qint64 m_CopiedBytes = 0;
    bool m_Downloaded = false;
    bool m_PreprocessingStopped = false;
    bool m_FinishAnnounced = false;
    bool m_Failed = false;
};

} // namespace dravo::sessiondump
