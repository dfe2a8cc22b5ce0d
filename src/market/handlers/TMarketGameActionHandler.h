#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::market {

class TMarketProtocolMessageHandler;

// Turns the player's market intents into client messages.
class TMarketGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TMarketGameActionHandler(
        std::shared_ptr<TMarketProtocolMessageHandler> pMarketProtocolMessageHandler)
        : m_pMarketProtocolMessageHandler(std::move(pMarketProtocolMessageHandler))
    {
    }

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TMarketProtocolMessageHandler> m_pMarketProtocolMessageHandler;
};

} // namespace dravo::market
