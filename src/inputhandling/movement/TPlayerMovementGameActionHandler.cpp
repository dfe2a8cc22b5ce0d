/*
 * Sorts incoming game actions by type and turns them into calls on the movement intent handler or
 * into signals of its own. handleGameAction is the entry: it drops null, then runs handleAction
 * inside the exception wrapper. For each type it handles, handleAction casts to the concrete class
 * first, and an action whose class does not match its type is ignored. The walk itself is tracked
 * in the shared intent handler; this class keeps no state about it.
 */
#include "inputhandling/movement/TPlayerMovementGameActionHandler.h"

#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "inputhandling/movement/TPlayerMovementIntentHandler.h"
#include "shared/exception/MessageHandlingBoundary.h"

namespace dravo::input {

namespace {

bool isObjectOnTheMap(const TGameActionContextPointer &pContext)
{
    // Compares the kind tag, so a context of another kind, or none, counts as not on the map.
    return pContext && pContext->getKind() == TLocationWorldMapCoordinateWithStackPositionContext::Kind;
}

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler)
    : m_pIntentHandler(std::move(pIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pAction)
{
    if (isObjectOnTheMap(pAction->getLocation()))
        clearWalkTarget();
}

void TPlayerMovementGameActionHandler::handleUseWithAction(std::shared_ptr<TGameActionUseWith> pAction)
{
    // Both ends must be known before either is looked at; after that one end on the map is enough,
    // whichever it is.
    if (!pAction->getLocation() || !pAction->getTargetLocation())
        return;
    if (isObjectOnTheMap(pAction->getLocation()) || isObjectOnTheMap(pAction->getTargetLocation()))
        clearWalkTarget();
}

void TPlayerMovementGameActionHandler::clearWalkTarget()
{
    // This only forgets the target and path held in the intent handler. No stop is sent, and a
    // step already shown ahead keeps its pending offset.
    m_pIntentHandler->clearTarget();
}

void TPlayerMovementGameActionHandler::handleGameAction(
    std::shared_ptr<dravo::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    dravo::shared::handleCatchingExceptions(
        "TPlayerMovementGameActionHandler::handleGameAction", [&] { handleAction(pGameAction); });
}

void TPlayerMovementGameActionHandler::handleAction(const std::shared_ptr<IGameAction> &pGameAction)
{
    switch (pGameAction->getActionType()) {
    case EGameActionType::Use:
    case EGameActionType::Open:
    case EGameActionType::OpenInNewWindow:
        if (auto pUse = std::dynamic_pointer_cast<TGameActionUse>(pGameAction))
            handleUseAction(std::move(pUse));
        break;
    case EGameActionType::UseWith:
        if (auto pUseWith = std::dynamic_pointer_cast<TGameActionUseWith>(pGameAction))
            handleUseWithAction(std::move(pUseWith));
        break;
    case EGameActionType::Attack:
    case EGameActionType::Follow:
        // The cast only checks the class; which creature is meant makes no difference here.
        if (std::dynamic_pointer_cast<TGameActionCreature>(pGameAction))
            clearWalkTarget();
        break;
    case EGameActionType::PlayerMovementIntent: {
        const auto pMovement = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction);
        if (!pMovement || !pMovement->getIntent())
            break;
        const std::int32_t kind = pMovement->getIntentKind();
        // Walking by target or by direction first announces the manual move and ends following,
        // and only then reaches the intent handler. Other intents, such as turning, go straight
        // through and publish neither action.
        if (kind == TPlayerMovementIntent::TargetCoordinate || kind == TPlayerMovementIntent::Direction) {
            emit publishGameAction(
                std::make_shared<gameactions::TGameActionSimple>(EGameActionType::PlayerMovedByHand));
            emit publishGameAction(
                std::make_shared<TGameActionCreature>(TGameActionCreature::StopFollowType, 0));
        }
        m_pIntentHandler->handleMovementIntent(pMovement->getIntent());
        break;
    }
    case EGameActionType::PlayerTradeItem: {
        const auto pTrade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction);
        // Creature id 0 leaves the walk target alone.
        if (pTrade && pTrade->getCreatureID() != 0)
            clearWalkTarget();
        break;
    }
    case EGameActionType::StopAll:
        if (std::dynamic_pointer_cast<gameactions::TGameActionSimple>(pGameAction)) {
            clearWalkTarget();
            emit sendCancel();
        }
        break;
    default:
        break;
    }
}

} // namespace dravo::input
