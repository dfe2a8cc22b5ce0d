/*
 * Picks gather-all actions out of the game actions it receives and sends each one's location and
 * object to the protocol handler as a request.
 */
#include "inputhandling/usewith/TGatherAllGameActionHandler.h"

#include "inputhandling/usewith/TGatherAllProtocolMessageHandler.h"

namespace dravo::input {

TGatherAllGameActionHandler::TGatherAllGameActionHandler(
    std::shared_ptr<TGatherAllProtocolMessageHandler> pGatherAllProtocolMessageHandler)
    : m_pGatherAllProtocolMessageHandler(std::move(pGatherAllProtocolMessageHandler))
{
}

TGatherAllGameActionHandler::~TGatherAllGameActionHandler() = default;

void TGatherAllGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // Other action types are expected here and are ignored, as is a null pointer.
    if (!pGameAction || pGameAction->getActionType() != gameactions::TGameActionGatherAll::ActionType)
        return;
    // An action that reports this type but is of another class is dropped without a request.
    if (auto pGatherAll = std::dynamic_pointer_cast<gameactions::TGameActionGatherAll>(pGameAction))
        handleGatherAllAction(pGatherAll);
}

void TGatherAllGameActionHandler::handleGatherAllAction(
    std::shared_ptr<gameactions::TGameActionGatherAll> pAction)
{
    // The action is used unchecked, so a direct caller must not pass null.
    m_pGatherAllProtocolMessageHandler->requestGatherAll(pAction->getLocation(), pAction->getObject());
}

} // namespace dravo::input
