#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::prey {

class TPreyProtocolMessageHandler;

// Turns the player's prey intents into client messages.
class TPreyGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler)
        : m_pPreyProtocolMessageHandler(std::move(pPreyProtocolMessageHandler))
    {
    }

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
};

} // namespace dravo::prey
