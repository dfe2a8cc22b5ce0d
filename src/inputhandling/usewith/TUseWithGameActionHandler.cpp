/*
 * Turns use-with and use-on-creature actions into protocol messages, and parks a use-with that has
 * no target yet. Parking starts a target selection; the pick that comes back through
 * handleGameAction either becomes a use-on-creature action or completes the parked one. Both
 * results are published as game actions, not sent from there, so a message leaves only once the
 * published action has been routed back into handleGameAction. The parked action is the only state
 * that changes between calls.
 */
#include "inputhandling/usewith/TUseWithGameActionHandler.h"

#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactioncontexts/TObjectCreatureGameActionContext.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "protocol/writer/TGameActionContextHelper.h"

#include <utility>

namespace dravo::input {
namespace {

namespace pp = dravo::protobuf::protocol;

// The places a second object can be named at on the wire: a plain map field
// names no object, so a target there is not used.
bool isObjectPlace(const IGameActionContext &location)
{
    switch (location.getKind()) {
    case TLocationInventoryGameActionContext::Kind:
    case TLocationContainerWithSlotGameActionContext::Kind:
    case TLocationWorldMapCoordinateWithStackPositionContext::Kind:
    case TLocationDepotSearchDepotItemGameActionContext::Kind:
    case TLocationDepotSearchInboxItemGameActionContext::Kind:
        return true;
    default:
        return false;
    }
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(
    std::shared_ptr<protocol::TGameActionContextHelper> pGameActionContextHelper)
    : m_pGameActionContextHelper(std::move(pGameActionContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case TGameActionUseWith::ActionType:
        // The type id selects the branch, but the cast decides: an action whose class does not
        // match its id is dropped without a message.
        if (auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
            handleUseWith(pUseWith);
        break;
    case TGameActionUseOnCreature::ActionType:
        if (auto pUseOn = std::dynamic_pointer_cast<TGameActionUseOnCreature>(pGameAction)) {
            pp::GameclientMessageUseOnCreature message;
            m_pGameActionContextHelper->fillObjectPosition(
                pUseOn->getLocation(), *message.mutable_position());
            m_pGameActionContextHelper->fillObjectIdentifier(pUseOn->getObject(), *message.mutable_object());
            message.set_creature_id(pUseOn->getCreatureID());
            emit sendUseOnCreature(message);
        }
        break;
    case TGameActionTargetSelected::ActionType:
        handleTargetSelected(pGameAction);
        break;
    default:
        break;
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith> &pUseWith)
{
    if (!pUseWith->hasTarget()) {
        // At most one action waits: a newer use-with without a target replaces the older one. It
        // is stored before the signal goes out, because a directly connected slot may deliver the
        // pick while the emit is still running.
        m_pPendingUseWithAction = pUseWith;
        emit publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
        return;
    }
    // A target on a plain map field ends here without a message. If it came from a pick, the
    // pending action is already gone, so the player has to start the use again.
    if (!isObjectPlace(*pUseWith->getTargetLocation()))
        return;
    pp::GameclientMessageUseTwoObjects message;
    m_pGameActionContextHelper->fillObjectPosition(pUseWith->getLocation(), *message.mutable_position());
    m_pGameActionContextHelper->fillObjectIdentifier(pUseWith->getObject(), *message.mutable_object());
    m_pGameActionContextHelper->fillObjectPosition(
        pUseWith->getTargetLocation(), *message.mutable_target_position());
    m_pGameActionContextHelper->fillObjectIdentifier(
        pUseWith->getTargetObject(), *message.mutable_target_object());
    emit sendUseTwoObjects(message);
}

void TUseWithGameActionHandler::handleTargetSelected(const std::shared_ptr<IGameAction> &pGameAction)
{
    // The pending action is taken out before anything is checked or published, so a use-with that
    // arrives during the emits below can wait in its place without being wiped afterwards. A pick
    // that comes while nothing is pending is ignored.
    const auto pTarget = std::dynamic_pointer_cast<TGameActionTargetSelected>(pGameAction);
    // Whatever was picked, nothing waits any more.
    const std::shared_ptr<TGameActionUseWith> pPending = std::exchange(m_pPendingUseWithAction, nullptr);
    if (!pTarget || !pPending)
        return;
    if (const auto pCreature =
            std::dynamic_pointer_cast<TObjectCreatureGameActionContext>(pTarget->getObject())) {
        // A creature is named by its id instead of a place and an object, so it needs the other
        // message. The location and the object being used still come from the parked action.
        emit publishGameAction(std::make_shared<TGameActionUseOnCreature>(
            pPending->getLocation(), pPending->getObject(), pCreature->getCreatureID()));
        return;
    }
    // The parked action object itself goes round again. With its target filled in, handleUseWith
    // takes the sending path instead of starting another selection.
    pPending->setTarget(pTarget->getLocation(), pTarget->getObject());
    emit publishGameAction(pPending);
}

} // namespace dravo::input
