#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::input {
struct TLocateOptionsData;
}

namespace dravo::locateoptions {

class TLocateOptionsProtocolMessageHandler;
class TLocateOptionsStorage;

// Turns the player's locate option changes into update messages; the storage
// waits for the server's answer.
class TLocateOptionsGameActionHandler : public QObject {
    Q_OBJECT

public:
    TLocateOptionsGameActionHandler(
        std::shared_ptr<TLocateOptionsProtocolMessageHandler> pLocateOptionsProtocolMessageHandler,
        std::shared_ptr<TLocateOptionsStorage> pLocateOptionsStorage);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    void toggleAllowEveryone();
    // The wanted lists become the names to add and to remove.
    void handleUpdateLocateOptionsGameAction(const input::TLocateOptionsData &wanted);

    std::shared_ptr<TLocateOptionsProtocolMessageHandler> m_pLocateOptionsProtocolMessageHandler;
    std::shared_ptr<TLocateOptionsStorage> m_pLocateOptionsStorage;
};

} // namespace dravo::locateoptions
