/*
 * Dispatches game actions by type: forge requests go out through the protocol handler, and closing
 * the dialog resets data in the storage. No state is kept here beyond the two shared pointers; the
 * page that paging starts from is read from the storage. A request is therefore sent first, and
 * the page moves later, once the answer has been stored.
 */
#include "exaltation/handlers/TExaltationGameActionHandler.h"

#include "exaltation/handlers/TExaltationProtocolMessageHandler.h"
#include "exaltation/storage/TExaltationStorage.h"
#include "input/gameactions/GameActionType.h"

namespace dravo::exaltation {
namespace {

} // namespace

TExaltationGameActionHandler::TExaltationGameActionHandler(
    std::shared_ptr<TExaltationProtocolMessageHandler> pExaltationProtocolMessageHandler,
    std::shared_ptr<TExaltationStorage> pExaltationStorage)
    : m_pExaltationProtocolMessageHandler(std::move(pExaltationProtocolMessageHandler))
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

void TExaltationGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // An empty pointer is dropped here, since the fusion and transfer handlers dereference theirs
    // without a check.
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::ExaltationForgeClosed:
        handleExaltationForgeDialogClosedGameAction();
        break;
    // The cast below is unchecked, so it holds only while an action reporting this ActionType
    // really is of this class. The same goes for the two casts after it.
    case input::TGameActionExaltationForgeFusion::ActionType:
        handleExaltationForgeFusionGameAction(
            std::static_pointer_cast<input::TGameActionExaltationForgeFusion>(pGameAction));
        break;
    case input::TGameActionExaltationForgeConvergenceFusion::ActionType:
        handleExaltationForgeConvergenceFusionGameAction(
            std::static_pointer_cast<input::TGameActionExaltationForgeConvergenceFusion>(pGameAction));
        break;
    case input::TGameActionExaltationForgeTransfer::ActionType:
        handleExaltationForgeTransferGameAction(
            std::static_pointer_cast<input::TGameActionExaltationForgeTransfer>(pGameAction));
        break;
    case input::EGameActionType::ExaltationForgeHistoryFirstPage:
        // Pages count from 0, so the first one needs no look at the storage. The request goes out
        // even when page 0 is the page already stored.
        m_pExaltationProtocolMessageHandler->sendOpenHistoryPage(0);
        break;
    case input::EGameActionType::ExaltationForgeHistoryNextPage:
        handleExaltationForgeHistoryNextPageGameAction();
        break;
    case input::EGameActionType::ExaltationForgeHistoryPreviousPage:
        handleExaltationForgeHistoryPreviousPageGameAction();
        break;
    default:
        break;
    }
}

void TExaltationGameActionHandler::handleExaltationForgeDialogClosedGameAction()
{
    m_pExaltationStorage->resetDialogData();
}

void TExaltationGameActionHandler::handleExaltationForgeTransferGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeTransfer> pGameAction)
{
    const input::TForgeTransferData &transfer = pGameAction->getValue();
    // Any flag value but 0 asks for a convergence transfer.
    m_pExaltationProtocolMessageHandler->sendTransfer(
        transfer.donorTypeID, transfer.donorTier, transfer.receiverTypeID, transfer.flag != 0);
}

void TExaltationGameActionHandler::handleExaltationForgeFusionGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeFusion> pGameAction)
{
    const input::TForgeFusionData &fusion = pGameAction->getValue();
    // firstFlag becomes the raised success chance and secondFlag the lowered tier loss. Swapping
    // them would still compile but ask for the other option.
    m_pExaltationProtocolMessageHandler->sendFusion(
        fusion.objectTypeID, fusion.tier, fusion.secondObjectTypeID, fusion.firstFlag, fusion.secondFlag);
}

void TExaltationGameActionHandler::handleExaltationForgeConvergenceFusionGameAction(
    std::shared_ptr<input::TGameActionExaltationForgeConvergenceFusion> pGameAction)
{
    const input::TForgeConvergenceFusionData &fusion = pGameAction->getValue();
    m_pExaltationProtocolMessageHandler->sendConvergenceFusion(
        fusion.objectTypeID, fusion.tier, fusion.secondObjectTypeID);
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryNextPageGameAction()
{
    // The sum is an int, so page 65535 gives 65536 instead of wrapping to 0. With 3 pages, page 1
    // asks for page 2, while page 2 gives 3, which is not below 3, and sends nothing. A second
    // request before the answer is stored asks for the same page again.
    const int page = m_pExaltationStorage->getHistoryPage() + 1;
    if (page < m_pExaltationStorage->getHistoryPageCount())
        m_pExaltationProtocolMessageHandler->sendOpenHistoryPage(static_cast<std::uint16_t>(page));
}

void TExaltationGameActionHandler::handleExaltationForgeHistoryPreviousPageGameAction()
{
    const std::uint16_t page = m_pExaltationStorage->getHistoryPage();
    // Page 0 has to be caught before the subtraction, because -1 cast to 16 bits would ask for
    // page 65535.
    if (page != 0)
        m_pExaltationProtocolMessageHandler->sendOpenHistoryPage(static_cast<std::uint16_t>(page - 1));
}

} // namespace dravo::exaltation
