#pragma once

#include "input/gameactions/IGameAction.h"
#include "proto/PlayerMessages.pb.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <QObject>

#include <memory>

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::cyclopedia {
class TCharacterInfoStorage;
}

namespace skillwheel {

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

public slots:
    // The fragments; other handlers take the other kinds of the same message.
    void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message)
    {
        const auto count = static_cast<std::int32_t>(static_cast<std::uint32_t>(message.balance()));
        if (message.resource_type() == LesserFragmentsResource)
            m_pSkillWheelStorage->setLesserFragments(count);
        else if (message.resource_type() == GreaterFragmentsResource)
            m_pSkillWheelStorage->setGreaterFragments(count);
    }

private:
    static constexpr int LesserFragmentsResource = 84;
    static constexpr int GreaterFragmentsResource = 85;

    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
};

} // namespace skillwheel
