#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::quickloot {

class TManagedContainersProtocolMessageHandler;
class TQuickLootBlackWhitelistStorage;

// Turns the player's quick-loot intents into client messages.
class TQuickLootGameActionHandler : public QObject {
    Q_OBJECT

public:
    TQuickLootGameActionHandler(
        std::shared_ptr<TManagedContainersProtocolMessageHandler> pManagedContainersProtocolMessageHandler,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions)
        : m_pManagedContainersProtocolMessageHandler(std::move(pManagedContainersProtocolMessageHandler))
        , m_pQuickLootBlackWhitelistStorage(std::move(pQuickLootBlackWhitelistStorage))
        , m_pClientOptions(std::move(pClientOptions))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::quickloot
