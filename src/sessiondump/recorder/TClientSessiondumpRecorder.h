#pragma once

#include "sessiondump/format/TSessiondumpFormat.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameserverMessage;
}

namespace dravo::game {
class IGameSession;
class TGameSessionMetaInfo;
} // namespace dravo::game

namespace shared {
class IClockService;
}

namespace dravo::sessiondump {

class TClientPartialSessiondump;
class TSessiondumpCrashImage;

// Keeps a rolling recording of the live session's server messages, so that
// a crash report can carry the last seconds of traffic as a session dump.
// Time runs in periods of ten seconds: after each change of period the
// recording holds the period that just ended and the running one. The header
// names the world, the server and the character, never a credential; each
// network packet becomes one packet record with its time on the recording
// clock, and each message is stored with that time as its timestamp. A
// flood of traffic within the periods is held to a bound in bytes as well:
// the oldest packets go first, so that the newest traffic is what remains.
class TClientSessiondumpRecorder : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t DefaultPeriodSeconds = 10;
    static constexpr std::int64_t DefaultMaximumSize = 16 * 1024 * 1024;

    // Without a clock each recording runs on a clock of its own, started by
    // startRecording.
    explicit TClientSessiondumpRecorder(const std::shared_ptr<game::IGameSession> &pGameSession,
        std::int64_t maximumSize = DefaultMaximumSize,
        std::shared_ptr<::shared::IClockService> pClock = nullptr);
    ~TClientSessiondumpRecorder() override;

    // Starts a new recording; only a live session's description fills the header.
    virtual void startRecording(const std::shared_ptr<game::TGameSessionMetaInfo> &pMetaInfo);
    // The complete file image; closes the pending packet.
    QByteArray sessiondumpFileContent();
    // The same image kept ready for the crash handler, which must not reach
    // into the recorder.
    std::shared_ptr<const TSessiondumpCrashImage> crashImage() const { return m_pCrashImage; }

public slots:
    virtual void handleAnyMessage(
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pGameserverMessage);

private:
    std::int64_t recordingMilliseconds() const;
    void changePeriod(std::int64_t now);
    QByteArray stampedMessage(
        const dravo::protobuf::protocol::GameserverMessage &message, std::int64_t now) const;

    std::int64_t m_KeptPeriodStart = 0;
    TSessiondumpMetadata m_KeptPeriodMetadata;
    std::int64_t m_CurrentPeriodStart = 0;
    TSessiondumpMetadata m_CurrentPeriodMetadata;
    std::weak_ptr<game::IGameSession> m_pGameSession;
    std::int64_t m_PeriodSeconds = DefaultPeriodSeconds;
    std::int64_t m_MaximumSize;
    std::shared_ptr<TSessiondumpCrashImage> m_pCrashImage;
    std::shared_ptr<TClientPartialSessiondump> m_pPartialSessiondump;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::int64_t m_RecordingStart = 0;
};

} // namespace dravo::sessiondump
