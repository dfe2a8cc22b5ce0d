#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::game {
class TPlayerData;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace skillwheel {

class TSkillWheelProtocolMessageHandler;

// Turns the player's skill wheel intents into client messages.
class TSkillWheelGameActionHandler : public QObject {
    Q_OBJECT

public:
    TSkillWheelGameActionHandler(
        std::shared_ptr<TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler,
        std::shared_ptr<dravo::game::TPlayerData> pPlayerData)
        : m_pSkillWheelProtocolMessageHandler(std::move(pSkillWheelProtocolMessageHandler))
        , m_pPlayerData(std::move(pPlayerData))
    {
    }

    std::weak_ptr<dravo::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    void setPremiumTimeStorage(std::shared_ptr<dravo::game::TPremiumTimeStorage> pPremiumTimeStorage)
    {
        m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    }
    const std::shared_ptr<dravo::game::TPremiumTimeStorage> &getPremiumTimeStorage() const
    {
        return m_pPremiumTimeStorage;
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction>) { }
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
    {
        m_pPlayerCreature = std::move(pPlayer);
    }

private:
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData;
    std::weak_ptr<dravo::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace skillwheel
