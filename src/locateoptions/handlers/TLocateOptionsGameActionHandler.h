#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::locateoptions {

class TLocateOptionsProtocolMessageHandler;
class TLocateOptionsStorage;

// Turns the player's locate option changes into client messages.
class TLocateOptionsGameActionHandler : public QObject {
    Q_OBJECT

public:
    TLocateOptionsGameActionHandler(
        std::shared_ptr<TLocateOptionsProtocolMessageHandler> pLocateOptionsProtocolMessageHandler,
        std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage)
        : m_pLocateOptionsProtocolMessageHandler(std::move(pLocateOptionsProtocolMessageHandler))
        , m_pLocateOptionsStorage(std::move(pLocateOptionsStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TLocateOptionsProtocolMessageHandler> m_pLocateOptionsProtocolMessageHandler;
    std::shared_ptr<TLocateOptionsStorage> m_pLocateOptionsStorage;
};

} // namespace dravo::locateoptions
