/*
 * Runs the offer of an object to another player as a small two-step dialogue of game actions. An
 * offer that already names a creature is turned into a protocol message at once. One without a
 * creature is parked in m_pPendingTrade while a target selection is started; the selected target
 * is then checked and the offer published again, now with the creature's ID. That second action
 * has to be routed back into handleGameAction, which is where the message is sent.
 */
#include "trade/handlers/TPlayerTradeGameActionHandler.h"

#include "creatures/creature/TCreature.h"
#include "creatures/storage/TCreatureStorage.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "proto/ClientContainerMessages.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"

#include <utility>

namespace dravo::trade {

namespace {

// The value of TCreature::getType that isTradePartner accepts.
constexpr std::uint8_t PlayerCreatureType = 0;

} // namespace

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::TGameActionPlayerTradeItem::ActionType: {
        auto pTrade = std::dynamic_pointer_cast<input::TGameActionPlayerTradeItem>(pGameAction);
        if (!pTrade)
            return;
        // An ID of 0 means that no partner is chosen yet. A newer offer of this kind replaces one
        // still waiting.
        if (pTrade->getCreatureID() == 0) {
            // Stored before the selection is published, because a directly connected receiver
            // could report the target before the emit returns.
            m_pPendingTrade = std::move(pTrade);
            emit publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
            return;
        }
        protobuf::protocol::GameclientMessageTradeObject message;
        m_pGameActionContextHelper->fillObjectPosition(pTrade->getLocation(), *message.mutable_position());
        m_pGameActionContextHelper->fillObjectIdentifier(pTrade->getObject(), *message.mutable_object());
        message.set_creature_id(pTrade->getCreatureID());
        emit sendTradeObject(message);
        return;
    }
    case input::TGameActionTargetSelected::ActionType:
        handleTargetSelected(pGameAction);
        return;
    default:
        return;
    }
}

void TPlayerTradeGameActionHandler::handleTargetSelected(
    const std::shared_ptr<input::IGameAction> &pGameAction)
{
    // Whatever was picked, at most one offer waited for it.
    const std::shared_ptr<input::TGameActionPlayerTradeItem> pPending =
        std::exchange(m_pPendingTrade, nullptr);
    // The waiting offer has been taken out by now, so a failed pick ends it and the player has to
    // start again. With no offer waiting, the selection belongs to some other use of the
    // cross-hair and is ignored without a status line.
    const auto pTarget = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(pGameAction);
    if (!pPending || !pTarget)
        return;
    const auto pCreature =
        std::dynamic_pointer_cast<input::TObjectCreatureGameActionContext>(pTarget->getObject());
    // The cast is empty when the picked thing carries no creature, for example a plain object;
    // this and an unsuitable creature give the same hint.
    if (!pCreature || !isTradePartner(pCreature->getCreatureID())) {
        emit publishGameAction(
            std::make_shared<input::TGameActionSetStatusLine>(qtTrId("player_trade_select_player_to_trade")));
        return;
    }
    emit publishGameAction(std::make_shared<input::TGameActionPlayerTradeItem>(
        pPending->getLocation(), pPending->getObject(), pCreature->getCreatureID()));
}

bool TPlayerTradeGameActionHandler::isTradePartner(std::uint32_t creatureID) const
{
    if (!m_pCreatureStorage || creatureID == m_pCreatureStorage->getPlayerCreatureID())
        return false;
    // A creature that the storage does not know yields an empty pointer and is refused, as are the
    // player's own character and creatures of any other type.
    const std::shared_ptr<creatures::TCreature> pCreature = m_pCreatureStorage->getCreature(creatureID);
    return pCreature && pCreature->getType() == PlayerCreatureType;
}

} // namespace dravo::trade
