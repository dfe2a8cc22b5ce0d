#pragma once

#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/TGameActionValue.h"

#include <QObject>

#include <memory>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::quickloot {

class TManagedContainersProtocolMessageHandler;
class TQuickLootBlackWhitelistStorage;

// Turns the player's quick-loot, managed-container and loot-list actions into
// requests of the quick-loot protocol handler and changes of the loot list.
class TQuickLootGameActionHandler : public QObject {
    Q_OBJECT

public:
    TQuickLootGameActionHandler(
        std::shared_ptr<TManagedContainersProtocolMessageHandler> pManagedContainersProtocolMessageHandler,
        std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<config::TClientOptions> pClientOptions);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass; an action
    // whose class does not match its type is ignored.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleQuickLootAction(std::shared_ptr<dravo::input::TGameActionQuickLoot> pGameAction);
    void handleSelectLootContainerAction(
        std::shared_ptr<dravo::input::TGameActionSelectLootContainer> pGameAction);
    void handleClearLootContainerAction(
        std::shared_ptr<dravo::input::TGameActionManagedContainer> pGameAction);
    void handleOpenLootContainerAction(
        std::shared_ptr<dravo::input::TGameActionManagedContainer> pGameAction);
    void handleSelectObtainContainerAction(
        std::shared_ptr<dravo::input::TGameActionSelectObtainContainer> pGameAction);
    void handleClearObtainContainerAction(
        std::shared_ptr<dravo::input::TGameActionManagedContainer> pGameAction);
    void handleOpenObtainContainerAction(
        std::shared_ptr<dravo::input::TGameActionManagedContainer> pGameAction);
    void handleSetLootContainerFallbackAction(
        std::shared_ptr<dravo::input::TGameActionSetLootContainerFallback> pGameAction);
    // A full list refuses the type and says so on the status line.
    void handleAddToBlackWhitelistStatusAction(
        std::shared_ptr<dravo::input::TGameActionToggleBlackWhitelistStatus> pGameAction);
    void handleRemoveFromBlackWhitelistStatusAction(
        std::shared_ptr<dravo::input::TGameActionToggleBlackWhitelistStatus> pGameAction);

private:
    std::shared_ptr<TManagedContainersProtocolMessageHandler> m_pManagedContainersProtocolMessageHandler;
    std::shared_ptr<TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace dravo::quickloot
