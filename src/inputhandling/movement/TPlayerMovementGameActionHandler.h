#pragma once

#include <QObject>

#include <memory>

namespace dravo::input {

class IGameAction;
class TGameActionUse;
class TGameActionUseWith;
class TPlayerMovementIntentHandler;

// Passes the player's movement intents to the intent handler, and drops the
// walk target when the player starts something the server walks for by
// itself: using or opening an object on the map, attacking, following,
// trading.
class TPlayerMovementGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler);
    ~TPlayerMovementGameActionHandler() override;

    virtual void handleUseAction(std::shared_ptr<TGameActionUse> pAction);
    virtual void handleUseWithAction(std::shared_ptr<TGameActionUseWith> pAction);
    virtual void clearWalkTarget();

public slots:
    virtual void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendCancel();

private:
    void handleAction(const std::shared_ptr<IGameAction> &pGameAction);

    std::shared_ptr<TPlayerMovementIntentHandler> m_pIntentHandler;
};

} // namespace dravo::input
