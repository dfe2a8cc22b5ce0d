#pragma once

#include "input/gameactions/GameActionTypeFwd.h"
#include "input/gameactions/IGameAction.h"
#include "skillwheel/storage/TSkillWheelStorage.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace dravo::protobuf::protocol {
class GameclientMessageApplySkillWheel;
class GameclientMessageGemAtelier;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageRequestSkillWheel;
class GameserverMessageGemAtelierGemRevealed;
class GameserverMessageResourceBalance;
class GameserverMessageSkillWheel;
} // namespace dravo::protobuf::protocol

namespace dravo::creatures {
class TCreatureStorage;
}

namespace dravo::cyclopedia {
class TCharacterInfoStorage;
}

namespace skillwheel {

// Turns the server's skill-wheel, gem and balance messages into the skill
// wheel storage, and builds the skill wheel's client messages. A message with
// values the wheel does not know throws before the storage changes.
class TSkillWheelProtocolMessageHandler : public QObject {
    Q_OBJECT

public:
    // 303: the character has no wheel; 302: the wheel's data arrived.

    TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
        std::shared_ptr<dravo::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> pCharacterInfoStorage);

    virtual void requestSkillWheel(std::uint32_t creatureId);
    virtual void applySkillWheel(const TSkillWheelData &wheel);
    virtual void requestSkillWheelViaCyclopedia(std::uint32_t creatureId);
    virtual void sendGemAtelierDismantle(std::uint16_t gemId);
    // Quality 0 lesser, 1 regular, 2 greater; any other throws
    // std::runtime_error.
    virtual void sendGemAtelierReveal(std::int32_t gemQuality);
    virtual void sendGemAtelierSwitchDomain(std::uint16_t gemId);
    virtual void sendGemAtelierToggleLock(std::uint16_t gemId);
    virtual void sendGemAtelierEnhanceMod(bool isBasicMod, std::uint32_t modId);

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
    void sendRequestSkillWheel(const dravo::protobuf::protocol::GameclientMessageRequestSkillWheel &message);
    void sendRequestSkillWheelViaCyclopedia(
        const dravo::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo &message);
    void sendApplySkillWheel(const dravo::protobuf::protocol::GameclientMessageApplySkillWheel &message);
    void sendGemAtelierAction(const dravo::protobuf::protocol::GameclientMessageGemAtelier &message);

public slots:
    virtual void handleSkillWheelMessage(
        const dravo::protobuf::protocol::GameserverMessageSkillWheel &message);
    // The skill wheel's balances, kinds 80 to 85; other handlers take the others.
    virtual void handleResourceBalanceMessage(
        const dravo::protobuf::protocol::GameserverMessageResourceBalance &message);
    virtual void handleGemAtelierGemRevealedMessage(
        const dravo::protobuf::protocol::GameserverMessageGemAtelierGemRevealed &message);

private:
    void sendGemAtelierGemAction(std::int32_t action, std::uint16_t gemId);
    void publishSimpleGameAction(dravo::input::EGameActionType actionType);

    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
    std::shared_ptr<dravo::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<dravo::cyclopedia::TCharacterInfoStorage> m_pCharacterInfoStorage;
};

} // namespace skillwheel
