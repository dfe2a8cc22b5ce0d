/*
 * Translates generic game actions into calls on the protocol message handler. An action enters
 * through the general slot, which picks a branch by action type; the branch narrows the pointer to
 * its concrete class and passes it to a matching slot, which reads the prey slot, and a value
 * where the action has one, and issues one request. The only thing kept between actions is the
 * shared pointer to the message handler.
 */
#include "prey/handlers/TPreyGameActionHandler.h"

#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"

#include <QDebug>

namespace dravo::prey {

namespace {

// Runs the handler with the action as its class; an action of a prey type
// but of another class is logged and dropped.
template<typename TAction, typename THandler>
void dispatch(const std::shared_ptr<input::IGameAction> &pGameAction, THandler handle)
{
    // The caller must pass a non-null action: a null one would also fail the cast, and the else
    // branch reads the type through it.
    if (auto pAction = std::dynamic_pointer_cast<TAction>(pGameAction))
        handle(std::move(pAction));
    else
        qWarning() << "Prey game action of type" << pGameAction->getActionType() << "has an unexpected class";
}

} // namespace

// The request slots use the pointer without a null test, so it must not be null.
TPreyGameActionHandler::TPreyGameActionHandler(
    std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler)
    : m_pPreyProtocolMessageHandler(std::move(pPreyProtocolMessageHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    // PreyRerollCreatureList, PreyRerollBonus and PreyConfirm share the class
    // TGameActionPreySystem, so only the type tells them apart; the other three have a class of
    // their own, whose ActionType constant is the label.
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::PreyRerollCreatureList:
        dispatch<input::TGameActionPreySystem>(
            pGameAction, [this](auto pAction) { handleRequestListRerollGameAction(std::move(pAction)); });
        break;
    case input::TGameActionSelectPreyMonsterFromList::ActionType:
        dispatch<input::TGameActionSelectPreyMonsterFromList>(
            pGameAction, [this](auto pAction) { handleSelectMonsterFromListGameAction(std::move(pAction)); });
        break;
    case input::EGameActionType::PreyRerollBonus:
        dispatch<input::TGameActionPreySystem>(
            pGameAction, [this](auto pAction) { handleRequestBonusRerollGameAction(std::move(pAction)); });
        break;
    case input::TGameActionChangeAutoPreyExtendType::ActionType:
        dispatch<input::TGameActionChangeAutoPreyExtendType>(pGameAction,
            [this](auto pAction) { handleRequestChangeAutoPreyExtendTypeGameAction(std::move(pAction)); });
        break;
    // Confirming asks for the bestiary monsters to choose from; it does not pick one yet.
    case input::EGameActionType::PreyConfirm:
        dispatch<input::TGameActionPreySystem>(pGameAction, [this](auto pAction) {
            handleRequestFreezeAndShowBestiaryMonstersGameAction(std::move(pAction));
        });
        break;
    case input::TGameActionSelectPreyMonsterFromBestiary::ActionType:
        dispatch<input::TGameActionSelectPreyMonsterFromBestiary>(pGameAction,
            [this](auto pAction) { handleSelectPreyMonsterFromBestiaryGameAction(std::move(pAction)); });
        break;
    // Unlike a wrong class, a foreign type is normal here and is not logged.
    default:
        break;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pPreyProtocolMessageHandler->sendListRerollRequest(pGameAction->getPreySlot());
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromList> pGameAction)
{
    m_pPreyProtocolMessageHandler->sendSelectFromListRequest(
        pGameAction->getPreySlot(), pGameAction->getValue());
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pPreyProtocolMessageHandler->sendBonusRerollRequest(pGameAction->getPreySlot());
}

void TPreyGameActionHandler::handleRequestFreezeAndShowBestiaryMonstersGameAction(
    std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    m_pPreyProtocolMessageHandler->sendShowBestiaryMonstersRequest(pGameAction->getPreySlot());
}

// The value is a race here, while for a pick from the offered list it is an index into that list.
void TPreyGameActionHandler::handleSelectPreyMonsterFromBestiaryGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromBestiary> pGameAction)
{
    m_pPreyProtocolMessageHandler->sendSelectFromBestiaryRequest(
        pGameAction->getPreySlot(), pGameAction->getValue());
}

void TPreyGameActionHandler::handleRequestChangeAutoPreyExtendTypeGameAction(
    std::shared_ptr<input::TGameActionChangeAutoPreyExtendType> pGameAction)
{
    // The cast itself checks nothing; the called method does, where 0 to 2 pass and 3 throws
    // before a request goes out.
    m_pPreyProtocolMessageHandler->sendAutomaticExtendTypeRequest(
        pGameAction->getPreySlot(), static_cast<EPreyAutomaticExtendType>(pGameAction->getValue()));
}

} // namespace dravo::prey
