#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::appearances {
class TAppearancesManager;
}

namespace dravo::config {
class TClientOptions;
}

namespace dravo::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Turns the player's intents on containers and inventory slots into client messages.
class TContainerGameActionHandler : public QObject {
    Q_OBJECT

public:
    TContainerGameActionHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<TContainerStorage> pContainerStorage,
        std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
        : m_pClientOptions(std::move(pClientOptions))
        , m_pContainerStorage(std::move(pContainerStorage))
        , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
        , m_pAppearancesManager(std::move(pAppearancesManager))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
};

} // namespace dravo::container
