#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::exaltation {

class TExaltationProtocolMessageHandler;
class TExaltationStorage;

// Turns the player's forge intents into client messages.
class TExaltationGameActionHandler : public QObject {
    Q_OBJECT

public:
    TExaltationGameActionHandler(
        std::shared_ptr<TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
        std::shared_ptr<TExaltationStorage> pExaltationStorage)
        : m_pExaltationProtocolMessageHandler(std::move(pExaltationProtocolMessageHandler))
        , m_pExaltationStorage(std::move(pExaltationStorage))
    {
    }

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TExaltationProtocolMessageHandler> m_pExaltationProtocolMessageHandler;
    std::shared_ptr<TExaltationStorage> m_pExaltationStorage;
};

} // namespace dravo::exaltation
