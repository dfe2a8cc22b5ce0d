#pragma once

#include "input/gameactions/IGameAction.h"

#include <QObject>

#include <memory>

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::cyclopedia {
class TCharacterInfoStorage;
}

namespace skillwheel {

class TSkillWheelStorage;

// Turns the server's skill wheel and gem messages into the skill wheel storage.
class TSkillWheelProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
        std::shared_ptr<dravo::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> pCharacterInfoStorage)
        : m_pSkillWheelStorage(std::move(pSkillWheelStorage))
        , m_pCreatureStorage(std::move(pCreatureStorage))
        , m_pCharacterInfoStorage(std::move(pCharacterInfoStorage))
    {
    }

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
};

} // namespace skillwheel
