#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

namespace shared {
class IClockService;
}

namespace dravo::config {
class TCharacterConfigurationManager;
}

namespace dravo::creatures {
class TCreature;
}

namespace dravo::game {

class TGameActionRouter;
class TGameSessionMetaInfo;

// One running game session (a live game server or a replayed recording) as the
// game client drives it: built from its description, connected, ticked from
// the network timer and asked to prepare every frame.
class IGameSession : public QObject {
    Q_OBJECT

public:
    ~IGameSession() override;

    virtual void initialize(const std::shared_ptr<TGameSessionMetaInfo> &pMetaInfo) = 0;
    virtual void connectSession() = 0;
    virtual void startSession() = 0;
    // Run every 50 ms by the client's network tick.
    virtual void processNetworkTick() = 0;
    // Repeats a held movement key once its delay has passed and sends pending steps.
    virtual void wakeUpPlayerMovementIntentHandler() = 0;
    virtual std::int32_t getNumberOfPreparedFrames() const = 0;
    // The latency in milliseconds and whether one has been measured yet.
    virtual std::pair<std::int64_t, bool> getCurrentLatency() const = 0;
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
    virtual std::shared_ptr<TGameActionRouter> getGameActionRouter() const = 0;
    virtual std::shared_ptr<config::TCharacterConfigurationManager>
    getCharacterConfigurationManager() const = 0;

public slots:
    virtual void onPrepareNextFrameToRender(const ::shared::TMilliseconds NextFramePredictedTimestamp) = 0;

signals:
    void connected();
    void disconnected();
    void connectionError(QString ErrorDescription);
    void gameLoginSuccessful();
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameLoginErrorMessage(QString ErrorMessage);
    void playerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer);
    void startTargetSelection();
    void showCharacterSelectionDialog();
    void pingTimeout();
    void pingTimeoutRecovered();

protected:
    using QObject::QObject;
};

} // namespace dravo::game
