/*
 * Routes game actions to the store protocol handler by their action type. handleGameAction picks
 * the case, callWithActionOfClass hands the action on to the slot for its class, and that slot
 * forwards the action's value as a request. Opening the store and changing a hireling's name or
 * sex both end in an offers request.
 */
#include "store/handlers/TStoreGameActionHandler.h"

#include "input/gameactions/GameActionDispatch.h"
#include "store/handlers/TStoreProtocolMessageHandler.h"

namespace dravo::store {

// The handler must not be empty, as the slots use it without a check.
TStoreGameActionHandler::TStoreGameActionHandler(
    std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler)
    : m_pStoreProtocolMessageHandler(std::move(pStoreProtocolMessageHandler))
{
}

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // A new action type needs a case here besides its slot; without one it passes silently through
    // the default.
    switch (pGameAction->getActionType()) {
    case input::TGameActionOpenStore::ActionType:
        input::callWithActionOfClass(*this, &TStoreGameActionHandler::handleOpenStoreGameAction, pGameAction);
        break;
    case input::TGameActionBuyHirelingNameOrSexChange::ActionType:
        input::callWithActionOfClass(
            *this, &TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction, pGameAction);
        break;
    case input::TGameActionRequestTransactionDetailsFromServer::ActionType:
        input::callWithActionOfClass(
            *this, &TStoreGameActionHandler::handleRequestTransactionDetailsGameAction, pGameAction);
        break;
    default:
        break;
    }
}

void TStoreGameActionHandler::handleOpenStoreGameAction(
    std::shared_ptr<input::TGameActionOpenStore> pGameAction)
{
    m_pStoreProtocolMessageHandler->requestStoreOffers(pGameAction->getValue());
}

void TStoreGameActionHandler::handleBuyHirelingNameOrSexChangeAction(
    std::shared_ptr<input::TGameActionBuyHirelingNameOrSexChange> pGameAction)
{
    m_pStoreProtocolMessageHandler->requestStoreOffers(pGameAction->getValue());
}

void TStoreGameActionHandler::handleRequestTransactionDetailsGameAction(
    std::shared_ptr<input::TGameActionRequestTransactionDetailsFromServer> pGameAction)
{
    // The action's value has to fit the unsigned 32-bit ID of the request.
    m_pStoreProtocolMessageHandler->requestTransactionDetails(
        static_cast<std::uint32_t>(pGameAction->getValue()));
}

} // namespace dravo::store
