#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::trade {

// Turns the player's trade intents into client messages.
class TPlayerTradeGameActionHandler : public QObject {
    Q_OBJECT

public:
    explicit TPlayerTradeGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage)
        : m_pCreatureStorage(std::move(pCreatureStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }

private:
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
};

} // namespace dravo::trade
