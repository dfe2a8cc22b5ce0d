#pragma once

#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::input {
class TGameActionCreature;
}

namespace dravo::game {
class TPlayerData;
class TPremiumTimeStorage;
} // namespace dravo::game

namespace skillwheel {

class TSkillWheelProtocolMessageHandler;

// Turns the player's skill-wheel intents into requests: another character's
// wheel, the own one where the character may have a wheel, and saving.
class TSkillWheelGameActionHandler : public QObject {
    Q_OBJECT

public:
    TSkillWheelGameActionHandler(std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<dravo::game::TPlayerData> pPlayerData);

    void setPremiumTimeStorage(std::shared_ptr<dravo::game::TPremiumTimeStorage> pPremiumTimeStorage);
    const std::shared_ptr<dravo::game::TPremiumTimeStorage> &getPremiumTimeStorage() const
    {
        return m_pPremiumTimeStorage;
    }
    std::weak_ptr<dravo::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

public slots:
    // Acts on the action types it knows and lets every other pass.
    void handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void handleCreatureGameAction(std::shared_ptr<dravo::input::TGameActionCreature> pGameAction);
    void handleSaveSkillWheelGameAction(std::shared_ptr<dravo::input::TGameActionSaveSkillWheel> pGameAction);
    void handleRequestOnwSkillWheelGameAction();
    void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<dravo::creatures::TCreature> pPlayerWeak);

private:
    bool mayHaveSkillWheel() const;
    // 0 until the player's creature is known, and after it is gone.
    std::uint32_t playerCreatureID() const;

    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayerData;
    std::weak_ptr<dravo::creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
};

} // namespace skillwheel
