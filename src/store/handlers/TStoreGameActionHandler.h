#pragma once

#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"

#include <QObject>

#include <memory>

namespace dravo::store {

class TStoreProtocolMessageHandler;

// Turns the player's store intents into store requests: opening the store
// somewhere and asking for the details of a coin transaction.
class TStoreGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(
        std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleOpenStoreGameAction(std::shared_ptr<dravo::input::TGameActionOpenStore> pGameAction);
    void handleBuyHirelingNameOrSexChangeAction(
        std::shared_ptr<dravo::input::TGameActionBuyHirelingNameOrSexChange> pGameAction);
    void handleRequestTransactionDetailsGameAction(
        std::shared_ptr<dravo::input::TGameActionRequestTransactionDetailsFromServer> pGameAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
};

} // namespace dravo::store
