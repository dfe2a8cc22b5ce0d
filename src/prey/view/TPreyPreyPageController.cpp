/*
 * Shows the prey slots with their prices and turns the player's requests into game actions, asking
 * first before a reroll, a choice of prey or an automatic extension. A slot's TPreyRenderInfo
 * signals an onRequest method, ask notes the slot and opens that question's own dialog, and the
 * matching onConfirm method publishes the action for the noted slot. Price signals are connected
 * only in showDialogTab, which then announces every value to catch up. A timer refreshes the
 * free-reroll times while the tab is shown.
 */
#include "prey/view/TPreyPreyPageController.h"

#include "config/clientoptions/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "prey/storage/PreyClock.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/PreyConfirmationTexts.h"
#include "prey/view/PreyStoreOffers.h"
#include "prey/view/TPreyRenderInfo.h"
#include "shared/textformatting/NumberFormatting.h"

namespace dravo::prey {

namespace {

using gamewindow::TMessageDialogController;

constexpr int SmoothAntialiasingMode = 1;

} // namespace

TPreyPreyPageController::TPreyPreyPageController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pClientOptions(std::move(pClientOptions))
{
    using Slot = void (TPreyPreyPageController::*)();
    // The order has to match EConfirmation, because entry `which` is connected to the dialog in
    // m_Confirmations[which] while the handlers read their slot back by enum name. With two
    // entries swapped, agreeing to a list reroll would publish another action, for the slot of
    // another question.
    constexpr std::array<Slot, ConfirmationCount> accepted { &TPreyPreyPageController::onConfirmBonusReroll,
        &TPreyPreyPageController::onConfirmListReroll, &TPreyPreyPageController::onConfirmChoosePrey,
        &TPreyPreyPageController::onConfirmEnableAutoRerollBonus,
        &TPreyPreyPageController::onConfirmEnableLockPrey };
    // Each question has its own dialog, so the accept signal alone tells which one was answered.
    // These connections stay for the page's lifetime; only the stored slot changes.
    for (int which = 0; which < ConfirmationCount; ++which) {
        auto &pDialog = m_Confirmations[which].pDialog;
        pDialog = std::make_unique<TMessageDialogController>(pEngine, pParentItem);
        pDialog->setCloseOnButtonClick(true);
        m_ConfirmationConnections.add(
            connect(pDialog.get(), &TMessageDialogController::acceptClicked, this, accepted[which]));
    }
    m_FreeRerollTimer.setInterval(FreeRerollRefreshMilliseconds);
    connect(&m_FreeRerollTimer, &QTimer::timeout, this,
        &TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyPreyPageController::~TPreyPreyPageController() = default;

void TPreyPreyPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Only drops the old session's connections; showDialogTab makes new ones when the tab is next
    // shown.
    m_StorageConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pPreyStorage = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    m_pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // The slots are the session's: none are shown without one.
    updateRenderInfos();
}

gamewindow::TMessageDialogController &TPreyPreyPageController::confirmation(EConfirmation which) const
{
    return *m_Confirmations[which].pDialog;
}

// Without a storage a placeholder text stands in, as 0 could be taken for a real count.
QString TPreyPreyPageController::preyWildcards() const
{
    return m_pPreyStorage ? preyAmountText(m_pPreyStorage->getPreyWildcardAmount()) : qtTrId("dummy_unknown");
}

QString TPreyPreyPageController::listRerollPrice() const
{
    return m_pPreyStorage ? shared::formatLargeNumberWithLengthVariants(m_pPreyStorage->getListRerollPrice())
                          : qtTrId("dummy_unknown");
}

// At a price of 1000, 999 gold is too little and 1000 is enough. Without a storage or player data
// the answer is false, so an unknown balance is not shown as a shortage. The cast keeps the
// comparison between signed 64-bit values.
bool TPreyPreyPageController::listRerollTooExpensive() const
{
    return m_pPreyStorage && m_pPlayerData &&
        m_pPlayerData->getTotalGoldBalance() <
        static_cast<std::int64_t>(m_pPreyStorage->getListRerollPrice());
}

QString TPreyPreyPageController::bonusRerollPrice() const
{
    return m_pPreyStorage ? preyAmountText(m_pPreyStorage->getBonusRerollPrice()) : qtTrId("dummy_unknown");
}

// The storage decides whether a reroll is possible; without one it is not marked as too expensive.
bool TPreyPreyPageController::bonusRerollTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->isBonusRerollPossible();
}

QString TPreyPreyPageController::choosePreyPrice() const
{
    return m_pPreyStorage ? preyAmountText(m_pPreyStorage->getChoosePreyPrice()) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::choosePreyTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->isChoosePreyPossible();
}

bool TPreyPreyPageController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == SmoothAntialiasingMode;
}

void TPreyPreyPageController::closeConfirmations()
{
    for (const TConfirmation &confirmation : m_Confirmations)
        confirmation.pDialog->closeDialog();
}

// Compares the storage's slots with the list by pointer. While they are the same objects, each
// TPreyRenderInfo stays along with what it holds; a single replaced slot, or a different number of
// slots, renews them all.
void TPreyPreyPageController::updateRenderInfos()
{
    const std::vector<std::shared_ptr<TPreyData>> preys =
        m_pPreyStorage ? m_pPreyStorage->getPreyData() : std::vector<std::shared_ptr<TPreyData>>();
    bool same = static_cast<int>(preys.size()) == m_PreyList.rowCount();
    for (std::size_t row = 0; same && row < preys.size(); ++row)
        same = m_PreyList.objectAt(static_cast<int>(row))->preyData() == preys[row];
    if (same)
        return;
    using Page = TPreyPreyPageController;
    std::vector<std::unique_ptr<TPreyRenderInfo>> renderInfos;
    for (const std::shared_ptr<TPreyData> &pData : preys) {
        auto pRenderInfo = std::make_unique<TPreyRenderInfo>(pData, m_pPreyStorage->getClockService());
        TPreyRenderInfo *pInfo = pRenderInfo.get();
        // What a slot publishes itself is passed straight on; the four requests below go through
        // this page's own methods.
        connect(pInfo, &TPreyRenderInfo::publishGameAction, this, &Page::publishGameAction);
        connect(pInfo, &TPreyRenderInfo::requestBonusReroll, this, &Page::onRequestBonusReroll);
        connect(pInfo, &TPreyRenderInfo::requestListReroll, this, &Page::onRequestListReroll);
        connect(pInfo, &TPreyRenderInfo::requestChoosePrey, this, &Page::onRequestChoosePrey);
        connect(
            pInfo, &TPreyRenderInfo::requestChangeAutoExtendType, this, &Page::onRequestChangeAutoExtendType);
        renderInfos.push_back(std::move(pRenderInfo));
    }
    m_PreyList.setObjects(std::move(renderInfos));
}

void TPreyPreyPageController::showDialogTab()
{
    closeConfirmations();
    // hideDialogTab leaves these connections in place, so without this a second showing would
    // connect each signal twice.
    m_StorageConnections.disconnectAll();
    updateRenderInfos();
    if (!m_pGameSession || !m_pPreyStorage)
        return;

    TPreyStorage *pStorage = m_pPreyStorage.get();
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::preyWildcardAmountChanged, this,
        &TPreyPreyPageController::preyWildcardAmountChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::listRerollPriceChanged, this,
        &TPreyPreyPageController::listRerollPriceChanged));
    // Whether a list reroll is too expensive depends on the gold and on the price, so both sources
    // feed the same signal.
    if (m_pPlayerData)
        m_StorageConnections.add(connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TPreyPreyPageController::listRerollTooExpensiveChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::listRerollPriceChanged, this,
        &TPreyPreyPageController::listRerollTooExpensiveChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::bonusRerollPriceChanged, this,
        &TPreyPreyPageController::bonusRerollPriceChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::bonusRerollPossibleChanged, this,
        &TPreyPreyPageController::bonusRerollTooExpensiveChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::choosePreyPriceChanged, this,
        &TPreyPreyPageController::choosePreyPriceChanged));
    m_StorageConnections.add(connect(pStorage, &TPreyStorage::choosePreyPossibleChanged, this,
        &TPreyPreyPageController::choosePreyTooExpensiveChanged));
    // Changes made before the connections existed went unnoticed, so each value is announced once
    // for QML to read again.
    emit preyWildcardAmountChanged();
    emit listRerollPriceChanged();
    emit listRerollTooExpensiveChanged();
    emit bonusRerollPriceChanged();
    emit bonusRerollTooExpensiveChanged();
    emit choosePreyPriceChanged();
    emit choosePreyTooExpensiveChanged();
    m_FreeRerollTimer.start();
    onAdvanceTimeUntilFreeListReroll();
}

// A confirmation left open would act on a tab no longer shown.
void TPreyPreyPageController::hideDialogTab()
{
    m_FreeRerollTimer.stop();
    closeConfirmations();
}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(preyWildcardOffers()));
}

// Stores the slot beside its dialog, where the onConfirm method finds it after a yes. Asking the
// same question for slot 2 while it is open for slot 0 replaces slot and text together, so they
// keep matching. Without canAccept there is only a cancel button.
void TPreyPreyPageController::ask(
    EConfirmation which, TPreyId slot, const QString &caption, const QString &text, bool canAccept)
{
    TConfirmation &confirmation = m_Confirmations[which];
    confirmation.slot = slot;
    confirmation.pDialog->setupMessageDialog(
        caption, text, canAccept ? gamewindow::makeYesNoButtons() : gamewindow::makeCancelButton());
}

void TPreyPreyPageController::onRequestListReroll(TPreyId PreyId)
{
    if (!m_pPreyStorage || !m_pPlayerData)
        return;
    // timeUntilFreeListReroll is compared with the clock as a moment, not as a remaining span:
    // with a value of 5000 the reroll is paid at 4999 and free from 5000 on. An id past the list
    // counts as not free and is not used as an index.
    const bool free = PreyId < m_PreyList.rowCount() &&
        unixTime32(*m_pPreyStorage->getClockService()) >=
            m_pPreyStorage->getPreyData()[PreyId]->timeUntilFreeListReroll;
    const TPreyConfirmationText confirmation = listRerollConfirmation(
        free, m_pPlayerData->getTotalGoldBalance(), m_pPreyStorage->getListRerollPrice());
    ask(ListReroll, PreyId, qtTrId("prey_confirm_list_reroll_caption"), confirmation.text,
        confirmation.canAccept);
}

// Uses m_pPreyStorage unchecked, which both callers test first. If the purchase is not possible
// the player still gets a dialog, with another text and only a cancel button.
void TPreyPreyPageController::askForWildcards(
    EConfirmation which, TPreyId slot, std::uint32_t price, bool possible)
{
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    if (possible)
        ask(which, slot, caption, wildcardConfirmationText(price, m_pPreyStorage->getPreyWildcardAmount()),
            true);
    else
        ask(which, slot, caption,
            qtTrId("prey_confirm_use_prey_wildcard_not_possible")
                .arg(qtTrId("currency_view_preywildcard_tooltip")),
            false);
}

void TPreyPreyPageController::onRequestBonusReroll(TPreyId PreyId)
{
    if (m_pPreyStorage)
        askForWildcards(BonusReroll, PreyId, m_pPreyStorage->getBonusRerollPrice(),
            m_pPreyStorage->isBonusRerollPossible());
}

void TPreyPreyPageController::onRequestChoosePrey(TPreyId PreyId)
{
    if (m_pPreyStorage)
        askForWildcards(
            ChoosePrey, PreyId, m_pPreyStorage->getChoosePreyPrice(), m_pPreyStorage->isChoosePreyPossible());
}

void TPreyPreyPageController::onRequestChangeAutoExtendType(
    TPreyId PreyId, EPreyAutomaticExtendType AutoExtendType)
{
    // Picking the type already set leads to no question and no action. The bounds check comes
    // first because PreyId then indexes the slots.
    if (!m_pPreyStorage || PreyId >= m_PreyList.rowCount() ||
        AutoExtendType == m_pPreyStorage->getPreyData()[PreyId]->automaticExtendType)
        return;
    const QString caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    const QString text = qtTrId("prey_confirm_enable_auto_prey_extension_description");
    switch (AutoExtendType) {
    // Automatic rerolling quotes the bonus-reroll price, locking the prey the choose-prey price.
    case EPreyAutomaticExtendType::BonusReroll:
        ask(AutomaticBonusReroll, PreyId, caption,
            text.arg(qtTrId("prey_auto_reroll"), preyAmountText(m_pPreyStorage->getBonusRerollPrice()),
                qtTrId("currency_view_preywildcard_tooltip")),
            true);
        break;
    case EPreyAutomaticExtendType::LockPrey:
        ask(LockPrey, PreyId, caption,
            text.arg(qtTrId("prey_lock_prey"), preyAmountText(m_pPreyStorage->getChoosePreyPrice()),
                qtTrId("currency_view_preywildcard_tooltip")),
            true);
        break;
    // Turning the extension off is published at once, without a question. A value other than the
    // two above is sent as None too.
    default:
        emit publishGameAction(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(
            PreyId, static_cast<std::int32_t>(EPreyAutomaticExtendType::None)));
        break;
    }
}

void TPreyPreyPageController::publishPreyAction(input::EGameActionType actionType, TPreyId slot)
{
    emit publishGameAction(std::make_shared<input::TGameActionPreySystem>(actionType, slot));
}

// Reads the slot that ask stored for this question; other questions asked meanwhile have entries
// of their own.
void TPreyPreyPageController::onConfirmBonusReroll()
{
    publishPreyAction(input::EGameActionType::PreyRerollBonus, m_Confirmations[BonusReroll].slot);
}

void TPreyPreyPageController::onConfirmListReroll()
{
    publishPreyAction(input::EGameActionType::PreyRerollCreatureList, m_Confirmations[ListReroll].slot);
}

// The question is kept under ChoosePrey, but the action it leads to is PreyConfirm.
void TPreyPreyPageController::onConfirmChoosePrey()
{
    publishPreyAction(input::EGameActionType::PreyConfirm, m_Confirmations[ChoosePrey].slot);
}

// The slot comes from AutomaticBonusReroll, not from BonusReroll, which belongs to the single
// reroll; only the type sent carries that name.
void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    emit publishGameAction(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(
        m_Confirmations[AutomaticBonusReroll].slot,
        static_cast<std::int32_t>(EPreyAutomaticExtendType::BonusReroll)));
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    emit publishGameAction(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(
        m_Confirmations[LockPrey].slot, static_cast<std::int32_t>(EPreyAutomaticExtendType::LockPrey)));
}

void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    // Computes nothing itself: each signal makes QML read its slot's time again, since the clock
    // moves on without a signal from the storage.
    for (int row = 0; row < m_PreyList.rowCount(); ++row)
        emit m_PreyList.objectAt(row)->timeUntilFreeListRerollChanged();
}

} // namespace dravo::prey
