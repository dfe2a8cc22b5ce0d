/*
 * Declares a slot object that takes in any game action but reacts only to gather-all, sharing
 * ownership of the protocol handler that makes the request.
 */
#pragma once

#include "input/gameactions/ObjectGameActions.h"

#include <QObject>

#include <memory>

namespace dravo::input {

class TGatherAllProtocolMessageHandler;

// Passes the gather-all action of a reward chest on to its protocol handler.
class TGatherAllGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TGatherAllGameActionHandler(
        std::shared_ptr<TGatherAllProtocolMessageHandler> pGatherAllProtocolMessageHandler);
    ~TGatherAllGameActionHandler() override;

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Accepts null and actions of any type, so it can be connected to a general action signal.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    // Needs a non-null action, because the type and null checks are made in handleGameAction.
    void handleGatherAllAction(std::shared_ptr<dravo::input::gameactions::TGameActionGatherAll> pAction);

private:
    std::shared_ptr<TGatherAllProtocolMessageHandler> m_pGatherAllProtocolMessageHandler;
};

} // namespace dravo::input
