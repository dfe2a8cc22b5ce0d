/*
 * Keeps one controller per hunting-task slot and turns what the player asks of a slot into server
 * requests or a visit to the store. A slot's signal reaches an onConfirm method, which words a
 * question and hands confirm a closure that sends the request once the player agrees; claiming a
 * reward skips the question. All questions share one dialog, so at most one closure is connected
 * at a time. The slots follow the session's storage through updateSlots, and a timer refreshes
 * their free-reroll state while the tab is shown.
 */
#include "prey/view/TPreyHuntingTasksPageController.h"

#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/PreyConfirmationTexts.h"
#include "prey/view/PreyStoreOffers.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"

namespace dravo::prey {

namespace {

using gamewindow::TMessageDialogController;

// Takes the getter as a member pointer, so all four prices answer alike without a storage: -1, as
// 0 could pass for free.
int priceOrNone(const std::shared_ptr<TPreyHuntingTaskStorage> &pStorage,
    std::uint32_t (TPreyHuntingTaskStorage::*price)() const)
{
    return pStorage ? static_cast<int>(((*pStorage).*price)()) : -1;
}

} // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pConfirmationDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmationDialog->setCloseOnButtonClick(true);
    m_FreeListRerollTimer.setInterval(FreeRerollRefreshMilliseconds);
    connect(&m_FreeListRerollTimer, &QTimer::timeout, this,
        &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    // Qt itself would end these only in the QObject destructor, after the members are gone, and
    // the storage can outlive this page.
    m_StorageConnections.disconnectAll();
    m_ConfirmationConnections.disconnectAll();
}

void TPreyHuntingTasksPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_StorageConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pPreyHuntingTaskStorage = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
    if (m_pPreyHuntingTaskStorage)
        m_StorageConnections.add(connect(m_pPreyHuntingTaskStorage.get(),
            &TPreyHuntingTaskStorage::pricesChanged, this, &TPreyHuntingTasksPageController::pricesChanged));
    // With a null session this empties the list, and pricesChanged then makes QML read -1 for the
    // prices.
    updateSlots();
    emit pricesChanged();
}

int TPreyHuntingTasksPageController::goldRerollPrice() const
{
    return priceOrNone(m_pPreyHuntingTaskStorage, &TPreyHuntingTaskStorage::getGoldRerollPrice);
}

int TPreyHuntingTasksPageController::raceSelectionPrice() const
{
    return priceOrNone(m_pPreyHuntingTaskStorage, &TPreyHuntingTaskStorage::getRaceSelectionPrice);
}

int TPreyHuntingTasksPageController::cancelHuntingTaskPrice() const
{
    return priceOrNone(m_pPreyHuntingTaskStorage, &TPreyHuntingTaskStorage::getCancelHuntingTaskPrice);
}

int TPreyHuntingTasksPageController::rerollRewardPrice() const
{
    return priceOrNone(m_pPreyHuntingTaskStorage, &TPreyHuntingTaskStorage::getRerollRewardPrice);
}

// Compares tasks and controllers by pointer, row by row. With three unchanged task objects nothing
// happens; if only the second is another object, all three controllers are made anew. New values
// inside the same task object do not count as a difference, and two empty lists are the same.
void TPreyHuntingTasksPageController::updateSlots()
{
    const std::vector<std::shared_ptr<TPreyHuntingTaskData>> tasks = m_pPreyHuntingTaskStorage
        ? m_pPreyHuntingTaskStorage->getHuntingTasks()
        : std::vector<std::shared_ptr<TPreyHuntingTaskData>>();
    bool same = static_cast<int>(tasks.size()) == m_Slots.rowCount();
    for (std::size_t row = 0; same && row < tasks.size(); ++row)
        same = m_Slots.objectAt(static_cast<int>(row))->huntingTaskData() == tasks[row];
    if (same)
        return;
    using Slot = TSinglePreyHuntingTaskController;
    using Page = TPreyHuntingTasksPageController;
    std::vector<std::unique_ptr<Slot>> slotControllers;
    for (const std::shared_ptr<TPreyHuntingTaskData> &pData : tasks) {
        // There are tasks only when there is a storage, so it needs no check inside this loop.
        auto pSlot = std::make_unique<Slot>(pData, m_pPreyHuntingTaskStorage->getClockService());
        connect(pSlot.get(), &Slot::requestRerollRaces, this, &Page::onConfirmListReroll);
        connect(pSlot.get(), &Slot::requestRaceSelection, this, &Page::onConfirmRequestRaceSelection);
        connect(pSlot.get(), &Slot::requestStartHunt, this, &Page::onConfirmRequestStartHunt);
        connect(pSlot.get(), &Slot::requestCancelHunt, this, &Page::onConfirmRequestCancelHunt);
        connect(pSlot.get(), &Slot::requestRerollReward, this, &Page::onConfirmRequestRerollReward);
        connect(pSlot.get(), &Slot::requestClaimReward, this, &Page::onConfirmRequestClaimReward);
        connect(pSlot.get(), &Slot::requestUnlockPermanently, this, &Page::onConfirmUnlockPermanently);
        connect(pSlot.get(), &Slot::requestUnlockWithPremium, this, &Page::onConfirmUnlockWithPremium);
        slotControllers.push_back(std::move(pSlot));
    }
    m_Slots.setObjects(std::move(slotControllers));
}

void TPreyHuntingTasksPageController::showDialogTab()
{
    updateSlots();
    if (m_Slots.rowCount() == 0)
        return;
    m_FreeListRerollTimer.start();
    // The timer first fires after a full interval, so the rows are refreshed once right away.
    onAdvanceTimeUntilFreeListReroll();
}

// A confirmation left open would act on a tab no longer shown.
void TPreyHuntingTasksPageController::hideDialogTab()
{
    m_FreeListRerollTimer.stop();
    // The closure is dropped before the dialog closes, so closing cannot send the request.
    m_ConfirmationConnections.disconnectAll();
    m_pConfirmationDialog->closeDialog();
}

void TPreyHuntingTasksPageController::confirm(
    const QString &caption, const QString &text, std::function<void()> accepted)
{
    // Drops the closure of the question before. Otherwise one yes could send two requests, say a
    // cancel for slot 0 and a reroll for slot 1.
    m_ConfirmationConnections.disconnectAll();
    // Read before accepted is moved into the lambda, as a moved-from function no longer tells
    // whether it was set.
    const bool canAccept = static_cast<bool>(accepted);
    if (canAccept)
        m_ConfirmationConnections.add(connect(m_pConfirmationDialog.get(),
            &TMessageDialogController::acceptClicked, this, [this, accepted = std::move(accepted)] {
                // The answer may end the page's connections; the action is kept.
                const std::function<void()> send = accepted;
                // The connection ends before the request is sent, so one question sends at most
                // once.
                m_ConfirmationConnections.disconnectAll();
                send();
            }));
    m_pConfirmationDialog->setupMessageDialog(
        caption, text, canAccept ? gamewindow::makeYesNoButtons() : gamewindow::makeCancelButton());
}

// Uses m_pGameSession unchecked, so callers have to test it first. A missing prey storage counts
// as 0 wildcards in the text.
void TPreyHuntingTasksPageController::confirmWildcards(std::uint32_t price, std::function<void()> accepted)
{
    const auto pPreyStorage = m_pGameSession->getPreyStorage();
    confirm(qtTrId("preyhuntingtask_confirm_using_prey_wildcard_caption"),
        wildcardConfirmationText(price, pPreyStorage ? pPreyStorage->getPreyWildcardAmount() : 0),
        std::move(accepted));
}

void TPreyHuntingTasksPageController::onConfirmListReroll(TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pPreyHuntingTaskStorage)
        return;
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const std::int64_t gold = pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
    const std::uint32_t price = m_pPreyHuntingTaskStorage->getGoldRerollPrice();
    // The slot ID doubles as the row in the list. If no controller is found there, the reroll is
    // treated as not free.
    const TSinglePreyHuntingTaskController *pSlot = m_Slots.objectAt(SlotID);
    const bool free = pSlot && pSlot->freeListRerollAvailable();
    const TPreyConfirmationText confirmation = listRerollConfirmation(free, gold, price);
    std::function<void()> send;
    // If the answer cannot be yes, send stays empty and confirm shows the text with only a cancel
    // button.
    if (confirmation.canAccept)
        send = [pHandler, SlotID] { pHandler->sendHuntingTaskListRerollRequest(SlotID); };
    confirm(qtTrId("prey_confirm_list_reroll_caption"), confirmation.text, std::move(send));
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pPreyHuntingTaskStorage)
        return;
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    // The closure holds the handler of the session the question was asked in, along with the slot,
    // until the player answers.
    confirmWildcards(m_pPreyHuntingTaskStorage->getRaceSelectionPrice(),
        [pHandler, SlotID] { pHandler->sendHuntingTaskRaceSelectionRequest(SlotID); });
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pPreyHuntingTaskStorage)
        return;
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    confirmWildcards(m_pPreyHuntingTaskStorage->getRerollRewardPrice(),
        [pHandler, SlotID] { pHandler->sendRerollHuntingTaskRewardRequest(SlotID); });
}

void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(
    TPreyHuntingTaskID SlotID, TMonsterRaceID RaceID, bool BigAmountSelected)
{
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    confirm(qtTrId("preyhuntingtask_confirm_start_task_caption"),
        qtTrId("preyhuntingtask_confirm_start_task"), [pHandler, SlotID, RaceID, BigAmountSelected] {
            // Race and amount are copied when the question is asked, so a later change of
            // selection in the slot does not alter the request.
            pHandler->sendStartHuntingTaskRequest(SlotID, RaceID, BigAmountSelected);
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pPreyHuntingTaskStorage)
        return;
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    const auto pPlayerData = m_pGameSession->getPlayerData();
    const std::int64_t gold = pPlayerData ? pPlayerData->getTotalGoldBalance() : 0;
    // One arg call fills in both amounts, the price first and the player's gold second. Missing
    // player data shows as 0 gold.
    confirm(qtTrId("preyhuntingtask_confirm_cancel_task_caption"),
        qtTrId("preyhuntingtask_confirm_cancel_task")
            .arg(
                preyAmountText(m_pPreyHuntingTaskStorage->getCancelHuntingTaskPrice()), preyAmountText(gold)),
        [pHandler, SlotID] { pHandler->sendCancelHuntingTaskRequest(SlotID); });
}

void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession)
        return;
    // Sent at once rather than from a closure, and left out when the session has no handler.
    if (const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler())
        pHandler->sendClaimHuntingTaskRewardRequest(SlotID);
}

// The slot ID stays unnamed because the store opens on the same offers whichever slot asked.
void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(TPreyHuntingTaskID)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(permanentHuntingTaskSlotOffers()));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(TPreyHuntingTaskID)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(premiumOffers()));
}

void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    // Changes no data: the signal makes QML read each slot's free-reroll state again, which can
    // change with the clock alone.
    for (int row = 0; row < m_Slots.rowCount(); ++row)
        emit m_Slots.objectAt(row)->freeListRerollChangedChanged();
}

} // namespace dravo::prey
