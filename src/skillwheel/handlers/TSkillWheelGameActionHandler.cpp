/*
 * Decides what a player's wish to see or save a skill wheel leads to. Actions arrive in
 * handleGameAction, which sorts them by type; requests and saves go on to the protocol handler,
 * while a player who may not have a wheel gets an explaining action through publishGameAction.
 * Whether a request concerns the own wheel depends on the player's creature, held weakly and
 * handed in by onPlayerCreatureAddedToCreatureStorage. Until then, requests for the own wheel do
 * nothing.
 */
#include "skillwheel/handlers/TSkillWheelGameActionHandler.h"

#include "creatures/creature/TCreature.h"
#include "game/player/TPlayerData.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/valuetypes/EVocation.h"
#include "skillwheel/handlers/TSkillWheelProtocolMessageHandler.h"
#include "skillwheel/values/SkillWheelAccess.h"
#include "skillwheel/values/SkillWheelRecords.h"

#include <QDebug>

#include <any>

namespace skillwheel {

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<TSkillWheelProtocolMessageHandler> pProtocolMessageHandler,
    std::shared_ptr<dravo::game::TPlayerData> pPlayerData)
    : m_pProtocolMessageHandler(std::move(pProtocolMessageHandler))
    , m_pPlayerData(std::move(pPlayerData))
{
}

// Comes separately from the constructor's arguments; until it is set, mayHaveSkillWheel counts the
// account as not premium.
void TSkillWheelGameActionHandler::setPremiumTimeStorage(
    std::shared_ptr<dravo::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case dravo::input::EGameActionType::RequestOwnSkillWheel:
        handleRequestOnwSkillWheelGameAction();
        break;
    case dravo::input::TGameActionSaveSkillWheel::ActionType:
        // The type number alone does not prove the class, so an action that fails the cast is
        // dropped.
        if (auto pSave = std::dynamic_pointer_cast<dravo::input::TGameActionSaveSkillWheel>(pGameAction))
            handleSaveSkillWheelGameAction(std::move(pSave));
        break;
    case dravo::input::EGameActionType::InspectSkillWheel:
        if (auto pCreature = std::dynamic_pointer_cast<dravo::input::TGameActionCreature>(pGameAction))
            handleCreatureGameAction(std::move(pCreature));
        break;
    default:
        break;
    }
}

void TSkillWheelGameActionHandler::handleCreatureGameAction(
    std::shared_ptr<dravo::input::TGameActionCreature> pGameAction)
{
    // Inspecting oneself takes the path of the own wheel, so the level and premium checks apply
    // there too. Other creatures are requested without them.
    if (pGameAction->getCreatureID() == playerCreatureID())
        handleRequestOnwSkillWheelGameAction();
    else
        m_pProtocolMessageHandler->requestSkillWheel(pGameAction->getCreatureID());
}

void TSkillWheelGameActionHandler::handleSaveSkillWheelGameAction(
    std::shared_ptr<dravo::input::TGameActionSaveSkillWheel> pGameAction)
{
    // The action carries the wheel for a module below the skill wheel.
    if (const auto *pWheel = std::any_cast<TSkillWheelData>(&pGameAction->getValue()))
        m_pProtocolMessageHandler->applySkillWheel(*pWheel);
    else
        qWarning() << "Skill wheel: a save action without a wheel was dropped";
}

void TSkillWheelGameActionHandler::handleRequestOnwSkillWheelGameAction()
{
    const std::uint32_t playerID = playerCreatureID();
    // No creature is known yet, or it is gone: neither a request nor an explanation goes out.
    if (playerID == 0)
        return;
    if (mayHaveSkillWheel()) {
        m_pProtocolMessageHandler->requestSkillWheel(playerID);
        return;
    }
    // A character with a vocation, held back by level or premium, gets the preview offer; one
    // without a vocation is told there is no wheel.
    const dravo::input::EGameActionType explanation =
        !::shared::isVocation(m_pPlayerData->getVocation(), ::shared::EVocation::None)
        ? dravo::input::EGameActionType::SkillWheelPreviewOffer
        : dravo::input::EGameActionType::NoSkillWheel;
    emit publishGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(explanation));
}

void TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<dravo::creatures::TCreature> pPlayerWeak)
{
    m_pPlayerCreature = std::move(pPlayerWeak);
}

std::uint32_t TSkillWheelGameActionHandler::playerCreatureID() const
{
    // The lock keeps the creature alive while its id is read.
    const auto pPlayer = m_pPlayerCreature.lock();
    return pPlayer ? pPlayer->getID() : 0;
}

bool TSkillWheelGameActionHandler::mayHaveSkillWheel() const
{
    // The level is required in either case; premium or the access flag cannot replace it.
    if (!hasSkillWheelLevel(m_pPlayerData->getLevel()))
        return false;
    // Entitled by the basic data regardless of premium, or a premium account.
    return m_pPlayerData->isRewardWallAndPreyAccessible() ||
        (m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium());
}

} // namespace skillwheel
