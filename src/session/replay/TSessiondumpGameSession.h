#pragma once

#include "session/TGameSessionBase.h"
#include "shared/qtconnection/TQtConnectionManager.h"

#include <QTimer>

#include <cstdint>
#include <memory>

namespace shared {
class TTimeLapseClockService;
}

namespace dravo::sessiondump {
class TSessiondumpPlayer;
class TSessiondumpProgressClockService;
} // namespace dravo::sessiondump

namespace dravo::game {

class TSessiondumpGameSessionMetaInfo;

// A session that replays a recorded session dump instead of talking to a
// game server. It builds what every session builds; its server messages come
// from the dump's player at their recorded pace on the replay clock, one
// processing step after each prepared frame, and nothing it sends leaves the
// client.
class TSessiondumpGameSession : public TGameSessionBase {
    Q_OBJECT

public:
    explicit TSessiondumpGameSession(const TGameSessionDependencies &dependencies);
    ~TSessiondumpGameSession() override;

    void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pGameSessionMetaInfo) override;
    void start() override;
    void stop() override;
    void continueProcessing() override;
    std::shared_ptr<::shared::IClockService> getClockService() const override;

    virtual std::shared_ptr<::shared::TTimeLapseClockService> getSessiondumpClockService() const;
    virtual std::shared_ptr<sessiondump::TSessiondumpPlayer> getSessiondumpPlayer() const
    {
        return m_pSessiondumpPlayer;
    }

public slots:
    void onPrepareNextFrameToRender(const ::shared::TMilliseconds &NextFramePredictedTimestamp) override;

protected:
    virtual void createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo> &pMetaInfo);
    virtual void onProcessingTimerElapsed();

protected slots:
    virtual void onRequestResetOfStorages();
    virtual void onSessiondumpFinished();

protected:
    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> m_pSessiondumpClockService;
    std::shared_ptr<sessiondump::TSessiondumpPlayer> m_pSessiondumpPlayer;
    std::shared_ptr<TSessiondumpGameSessionMetaInfo> m_pSessiondumpGameSessionMetaInfo;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QTimer m_ProcessingTimer;
    std::int32_t m_CharacterID = 0;
};

} // namespace dravo::game
