#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <QByteArray>
#include <QObject>

#include <deque>
#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace shared {
class IClockService;
}

namespace dravo::game {

class IGameSession;
class TGameSessionMetaInfo;

// Keeps the server traffic of a live session as a session dump, so that a
// crash report can carry what the client had received and a replay can show
// it again. The header names the character, the world and the time of the
// recording, never a credential; each network packet becomes one packet
// record with its arrival time on the recording clock. It keeps to a bounded
// size: when a packet would pass the bound, the oldest packets are dropped,
// so that the newest traffic is what remains.
class TClientSessiondumpRecorder : public QObject {
    Q_OBJECT

public:
    static constexpr int DefaultMaximumSize = 16 * 1024 * 1024;

    // Without a clock the recording runs on a clock of its own started by
    // beginRecording.
    explicit TClientSessiondumpRecorder(const std::shared_ptr<IGameSession> &pGameSession,
        int maximumSize = DefaultMaximumSize, std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TClientSessiondumpRecorder() override;

    // Starts a new recording; only a live session's description names a
    // character and a world.
    virtual void beginRecording(const TGameSessionMetaInfo &metaInfo);
    // The file image of the recording so far, the pending packet included.
    QByteArray recording() const;

public slots:
    virtual void handleAnyMessage(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage);

private:
    struct TFinishedPacket {
        QByteArray record;
    };

    void finishPacket();
    std::int64_t elapsedMilliseconds() const;

    std::weak_ptr<IGameSession> m_pGameSession;
    int m_MaximumSize;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::int64_t m_RecordingStart = 0;
    sessiondump::TSessiondumpMetadata m_Metadata;
    std::deque<TFinishedPacket> m_FinishedPackets;
    qint64 m_FinishedSize = 0;
    bool m_HasPendingPacket = false;
    std::uint32_t m_PendingPacketValue = 0;
    std::int64_t m_PendingPacketStart = 0;
    QByteArray m_PendingRecords;
};

} // namespace dravo::game
