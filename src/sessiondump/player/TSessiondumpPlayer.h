#pragma once

#include "input/gameactions/IGameAction.h"
#include "sessiondump/format/TSessiondumpFormat.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace dravo::protobuf::protocol {
class GameclientMessage;
class GameserverMessage;
} // namespace dravo::protobuf::protocol

namespace shared {
class TClockService;
}

namespace dravo::sessiondump {

class TSessiondumpAsyncLoader;
class TSessiondumpProgressClockService;

// Decides when the recorded packets of a dump are handed on: once per frame
// it lets the loader hand on every packet whose time the replay clock has
// reached, stops at a pause mark, and fast-forwards or jumps back to a
// marker, asking the session to reset its storages when it jumps.
// Two stops are independent: paused processing freezes the replay's
// progress, while play speed 0 keeps the passes running on a clock that
// stands still.
class TSessiondumpPlayer : public QObject {
    Q_OBJECT

public:
    static constexpr std::int64_t NoPauseTimestamp = std::numeric_limits<std::int64_t>::max();

    TSessiondumpPlayer(std::shared_ptr<TSessiondumpAsyncLoader> pLoader,
        std::shared_ptr<TSessiondumpProgressClockService> pProgressClock);
    ~TSessiondumpPlayer() override;

    virtual void processSessiondump();
    virtual void setPauseTimestamp(std::int64_t timestamp) { m_PauseTimestamp = timestamp; }
    virtual std::int64_t getPauseTimestamp() const { return m_PauseTimestamp; }
    virtual std::int64_t getSessiondumpProgress() const;
    virtual std::int64_t getProcessedTimestamp() const { return m_ProcessedTimestamp; }
    virtual void startSessiondump();
    virtual void pauseProcessing();
    // Clears the pause mark and lets the replay clock run again.
    virtual void resumeProcessing();
    virtual bool isProcessing() const;
    // Play speed 0; the speed before is remembered.
    virtual void pausePlayspeed();
    // Back to the remembered speed after pausePlayspeed.
    virtual void resumePlayspeed();
    virtual bool isProcessingPaused() const { return !isProcessing(); }
    // Resumes and doubles the speed, to at least 1.
    virtual void increasePlayspeed();
    // Set while the player has paused the replay by its own action; a
    // tutorial then does not resume it.
    virtual bool isHeldByPlayer() const { return m_HeldByPlayer; }
    // A negative speed would run the replay backwards past what it has
    // handed on: it is taken as 0.
    virtual void setPlayspeed(double speed);
    // While the replay cannot keep up, the rate it achieves.
    virtual double getCurrentPlayspeed() const;
    virtual void skipToTimestamp(std::int64_t target, double speedAfter);
    virtual void cancelSkipTo();
    virtual bool isSkipping() const { return m_SkipRequest.has_value(); }
    virtual std::int64_t getSessiondumpDuration() const { return m_Duration; }
    virtual void addSkipMarker(std::int64_t timestamp, std::uint32_t position);
    virtual void updateSessiondumpDuration(std::int64_t duration);
    // How far the dump is scanned ahead; only grows.
    virtual void setBufferedTimestamp(std::int64_t timestamp);
    virtual std::int64_t getBufferedTimestamp() const { return m_BufferedTimestamp; }
    // The buffered part of the duration; 0 while the duration is unknown.
    virtual double getBufferedFraction() const;
    virtual bool isMetadataLoaded() const { return m_MetadataLoaded; }
    const TSessiondumpMetadata &getSessiondumpMetadata() const;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // The loader's scan ahead meets a message record, long before it is replayed.
    void preprocessingMessageAvailable(const dravo::sessiondump::TSessiondumpPacketInfo &PacketInfo,
        const dravo::sessiondump::TSessiondumpMessageInfo &MessageInfo,
        const dravo::sessiondump::TMessageRawBytesReaderFunction &RawMessageBytesReaderFunction);
    void gameserverMessageAvailable(std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pMessage);
    void gameclientMessageAvailable(std::shared_ptr<dravo::protobuf::protocol::GameclientMessage> pMessage);
    void paused();
    void finished();
    void sessiondumpInfoChanged();
    void sessiondumpPacketsProcessed();
    void skipToMarkerChanged();
    void requestResetOfStorages();
    void sessiondumpProcessingChanged();
    void currentPlayspeedChanged();
    void sessiondumpLoadingError(const QString &ErrorMessage);
    // The whole dump is downloaded.
    void finishedLoadingSessiondump();

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    virtual void onSessiondumpMetadataLoaded();
    virtual void onSessiondumpLoaded();
    virtual void onGameserverMessageAvailable(
        std::shared_ptr<dravo::protobuf::protocol::GameserverMessage> pGameserverMessage);

protected slots:
    virtual void onSkipToMarkerReached();
    virtual void onSessiondumpFinished();

private:
    // A pending skip: where it ends, in progress milliseconds, and the speed set on arrival.
    struct TSessiondumpSkipRequest {
        std::int64_t target = 0;
        double speedAfter = 1.0;
    };

    // The marker at or before `timestamp`; the first one when all are later.
    std::map<std::int64_t, std::uint32_t>::const_iterator markerAt(std::int64_t timestamp) const;

    std::shared_ptr<TSessiondumpAsyncLoader> m_pLoader;
    std::shared_ptr<TSessiondumpProgressClockService> m_pProgressClock;
    std::unique_ptr<::shared::TClockService> m_pRealTimeClock;
    std::int64_t m_PauseTimestamp = NoPauseTimestamp;
    std::map<std::int64_t, std::uint32_t> m_Markers;
    std::int64_t m_Duration = 0;
    std::int64_t m_BufferedTimestamp = 0;
    std::int64_t m_ProcessedTimestamp = 0;
    bool m_Behind = false;
    double m_MeasuredRate = 0.0;
    std::optional<TSessiondumpSkipRequest> m_SkipRequest;
    ::shared::TQtConnectionManager m_Connections;
    bool m_Processing = false;
    bool m_MetadataLoaded = false;
    bool m_HeldByPlayer = false;
};

} // namespace dravo::sessiondump
