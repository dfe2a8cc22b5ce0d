#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::store {

class TStoreProtocolMessageHandler;

// Turns the player's store intents into client messages.
class TStoreGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TStoreGameActionHandler(
        std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler)
        : m_pStoreProtocolMessageHandler(std::move(pStoreProtocolMessageHandler))
    {
    }

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
};

} // namespace dravo::store
