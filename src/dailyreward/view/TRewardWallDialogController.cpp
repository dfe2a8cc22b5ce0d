/*
 * Runs the reward wall: it shows the daily rewards, streak bonuses, history and countdowns, and
 * leads the player through collecting the next reward. Game actions open and close it, and the
 * lists are rebuilt from the session's daily reward storage when it opens or when that data
 * changes. A timer signals the passing time while the wall is open, and the getters compute the
 * countdowns on request. Collecting passes through optional dialogs for picking items, for a
 * restriction and for spending an instant access, and ends in a published game action. Picked
 * items wait in m_PickedItems between these dialogs, and an empty list there means a fixed-items
 * reward.
 */
#include "dailyreward/view/TRewardWallDialogController.h"

#include "dailyreward/storage/TDailyRewardStorage.h"
#include "dailyreward/view/DailyRewardQmlRecords.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "shared/clock/IClockService.h"
#include "shared/listmodel/QmlRecordList.h"
#include "shared/textformatting/DurationFormatting.h"

#include <QDateTime>

#include <algorithm>

namespace dravo::dailyreward {

namespace {

using gamewindow::TMessageDialogController;

constexpr double SecondsOfADay = 86400.0;

// Both length variants, the long one first, for a text item that shows the
// one that fits.
QString lessThanOneMinute()
{
    return qtTrId("time_less_than_one_minute") + QChar(0x9C) + qtTrId("time_less_than_one_minute_short");
}

std::shared_ptr<input::IGameAction> openStore(const store::TStoreOpenParameters &parameters)
{
    return std::make_shared<input::TGameActionOpenStore>(parameters);
}

} // namespace

// Keeps the last text and rebuilds it when the shown minute changes, as the getters may run each
// second. 125 and 179 seconds both give minute 2 and share one text; 59 seconds or less, negative
// values included, give -1.
const QString &TRewardWallDialogController::TCountdownText::text(std::int64_t seconds)
{
    // Under a minute the text says so, whatever the seconds.
    const std::int64_t minutes = seconds > 59 ? seconds / 60 : -1;
    // m_Made forces the first build, whatever minute is stored.
    if (!m_Made || minutes != m_Minutes) {
        m_Text = minutes < 0 ? lessThanOneMinute() : shared::formatHoursMinutesClock(seconds);
        m_Minutes = minutes;
        m_Made = true;
    }
    return m_Text;
}

TRewardWallDialogController::TRewardWallDialogController(
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClockService(std::move(pClockService))
    , m_PickItemsDialog(pEngine, pParentItem)
    , m_InformationDialog(pEngine, pParentItem)
    , m_InstantRewardAccessDialog(pEngine, pParentItem)
    , m_RestrictionDialog(pEngine, pParentItem)
    , m_ExpiredText(qtTrId("expired"))
{
    // One tick a second emits timeChanged, which has the view read the countdowns again.
    m_RefreshTimer.setInterval(1000);
    m_OwnConnections.add(
        connect(&m_RefreshTimer, &QTimer::timeout, this, &TRewardWallDialogController::timeChanged));
    // The sub-dialogs are members and live as long as the wall, so their signals are connected
    // once here, apart from the session's connections.
    m_OwnConnections.add(connect(&m_PickItemsDialog, &TDailyRewardPickItemsDialogController::itemsPicked,
        this, &TRewardWallDialogController::onItemsPicked));
    m_OwnConnections.add(connect(&m_InstantRewardAccessDialog, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedCollectReward));
    m_OwnConnections.add(connect(&m_InstantRewardAccessDialog, &TMessageDialogController::discardClicked,
        this, &TRewardWallDialogController::onCancelCollectReward));
    m_OwnConnections.add(connect(&m_RestrictionDialog, &TMessageDialogController::acceptClicked, this,
        &TRewardWallDialogController::onConfirmedPartialCollect));
    for (TMessageDialogController *pDialog :
        { &m_InformationDialog, &m_InstantRewardAccessDialog, &m_RestrictionDialog })
        pDialog->setCloseOnButtonClick(true);
}

TRewardWallDialogController::~TRewardWallDialogController()
{
    // Closing runs first, while the connections and sub-dialogs still exist; the later steps then
    // take down what is left.
    closeDialog();
    m_OwnConnections.disconnectAll();
    QObject::disconnect(m_PremiumConnection);
    emptyLists();
}

void TRewardWallDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The wall closes while the old storage is still held, and the old connections go before that
    // storage is released.
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession)
        m_pStorage = m_pGameSession->getDailyRewardStorage();
    if (m_pStorage) {
        using S = TDailyRewardStorage;
        using C = TRewardWallDialogController;
        m_SessionConnections.add(connect(m_pStorage.get(), &S::instantRewardAccessAmountChanged, this,
            &C::instantRewardAccessAmountChanged));
        m_SessionConnections.add(
            connect(m_pStorage.get(), &S::dailyRewardHistoryChanged, this, &C::onDailyRewardHistoryChanged));
        m_SessionConnections.add(connect(
            m_pStorage.get(), &S::dailyRewardJokerAmountChanged, this, &C::dailyRewardJokerAmountChanged));
        m_SessionConnections.add(connect(m_pStorage.get(), &S::jokersNeededForCollectingChanged, this,
            &C::jokersNeededForCollectingChanged));
        // A new streak state also changes the countdown texts and progress bars, so it raises both
        // signals instead of waiting for the next tick.
        m_SessionConnections.add(
            connect(m_pStorage.get(), &S::dailyRewardStreakStateChanged, this, &C::timeChanged));
        m_SessionConnections.add(connect(
            m_pStorage.get(), &S::dailyRewardStreakStateChanged, this, &C::dailyRewardStreakStateChanged));
    }
    // The picking dialog reads its rewards from the session by itself, so it has to follow each
    // change, including one to null.
    m_PickItemsDialog.setGameSession(m_pGameSession);
}

void TRewardWallDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The premium storage is replaced independently of the session, so its connection is kept
    // separately and survives a session change.
    QObject::disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection =
            connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                &TRewardWallDialogController::onPremiumTimeChanged);
    }
    m_PickItemsDialog.setPremiumTimeStorage(m_pPremiumTimeStorage);
}

void TRewardWallDialogController::createDialog()
{
    createDialogItem(QUrl(QString::fromLatin1(QmlFile)));
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case input::EGameActionType::RewardWallOpened:
        // A repeated open action refreshes the lists of a wall that is already shown, but creates
        // no second view and leaves the timer alone.
        refreshLists();
        if (!dialogItem()) {
            createDialog();
            TDialogControllerBase::showDialog();
            m_RefreshTimer.start();
        }
        break;
    case input::EGameActionType::RewardWallClosed:
        closeDialog();
        break;
    case input::EGameActionType::RewardWallNotAvailable:
        showInformation(qtTrId("rewardwall_no_daily_reward_available_caption"),
            qtTrId("rewardwall_need_to_reach_main_text"));
        break;
    case input::EGameActionType::ShowDailyRewardMessage:
        // An action with this type but another class shows nothing.
        if (const auto *pMessage =
                dynamic_cast<const input::TGameActionShowMessageDialog *>(pGameAction.get()))
            showInformation(qtTrId("rewardwall_no_daily_reward_available_caption"), pMessage->getText());
        break;
    default:
        break;
    }
}

void TRewardWallDialogController::showInformation(const QString &caption, const QString &text)
{
    m_InformationDialog.setupMessageDialog(caption, text, gamewindow::makeOkButton());
}

void TRewardWallDialogController::showDialog()
{
    refreshLists();
    createDialog();
    TDialogControllerBase::showDialog();
    m_RefreshTimer.start();
}

void TRewardWallDialogController::closeDialog()
{
    // The message dialogs belong to the wall and are closed before it. The check leaves out those
    // that are not open.
    for (TMessageDialogController *pDialog :
        { &m_InformationDialog, &m_InstantRewardAccessDialog, &m_RestrictionDialog }) {
        if (pDialog->dialogItem() || pDialog->isOnDialogStack())
            pDialog->closeDialog();
    }
    m_RefreshTimer.stop();
    const bool open = dialogItem() || isOnDialogStack();
    // With no view and no place on the dialog stack there is no closing to carry out, so just the
    // clean-up runs.
    if (open)
        TDialogControllerBase::closeDialog();
    else
        destroyDialog();
    emptyLists();
    // Picks that were not yet confirmed must not leak into the next collection.
    m_PickedItems.clear();
}

void TRewardWallDialogController::emptyLists()
{
    // Each list is paired with its own change signal, so one loop serves all three.
    for (auto [pList, pChanged] :
        { std::pair { &m_RestingAreaBonuses, &TRewardWallDialogController::restingAreaBonusesChanged },
            std::pair { &m_History, &TRewardWallDialogController::historyChanged },
            std::pair { &m_DailyRewards, &TRewardWallDialogController::dailyRewardsChanged } }) {
        if (pList->isEmpty())
            continue;
        // The order matters: the member is emptied first, then the signal lets QML read the empty
        // list, and the records are deleted last. Deleting earlier would leave the view with
        // dangling pointers.
        const QList<QObject *> previous = std::exchange(*pList, {});
        emit(this->*pChanged)();
        qDeleteAll(previous);
    }
}

void TRewardWallDialogController::closeButtonClicked()
{
    closeDialog();
}

void TRewardWallDialogController::refreshLists()
{
    // The date is read again whenever the wall is shown or refreshed.
    anchorClock();
    // Bonuses and daily rewards both depend on the premium state, so a premium change comes
    // through here as well.
    updateRestingAreaBonuses();
    updateDailyRewards();
    onDailyRewardHistoryChanged();
}

void TRewardWallDialogController::updateRestingAreaBonuses()
{
    // Without a storage the current list stays as it is; emptying it is left to emptyLists.
    if (!m_pStorage)
        return;
    QList<QObject *> records;
    for (const TDailyRewardRestingAreaBonus &bonus : m_pStorage->getRestingAreaBonuses()) {
        records.append(new TQmlRestingAreaBonus(bonus.neededRewardStreakLength,
            m_pStorage->getMaxFreeBonusRewardStreakLength(), m_pStorage->getRewardStreakLength(),
            isPremium()));
    }
    shared::replaceQmlRecords(m_RestingAreaBonuses, std::move(records), this,
        &TRewardWallDialogController::restingAreaBonusesChanged);
}

void TRewardWallDialogController::updateDailyRewards()
{
    if (!m_pStorage)
        return;
    QList<QObject *> records;
    // Each pair must hold a reward for the current premium state, since the result is dereferenced
    // here.
    for (const auto &pair : m_pStorage->getDailyRewards())
        records.append(new TQmlDailyReward(*rewardFor(pair)));
    shared::replaceQmlRecords(
        m_DailyRewards, std::move(records), this, &TRewardWallDialogController::dailyRewardsChanged);
}

void TRewardWallDialogController::onDailyRewardHistoryChanged()
{
    if (!m_pStorage)
        return;
    QList<QObject *> records;
    for (const TDailyRewardHistoryEntry &entry : m_pStorage->getDailyRewardHistory())
        records.append(new TQmlDailyRewardHistoryEntry(entry));
    shared::replaceQmlRecords(
        m_History, std::move(records), this, &TRewardWallDialogController::historyChanged);
}

void TRewardWallDialogController::onPremiumTimeChanged()
{
    refreshLists();
    emit premiumStatusChanged();
}

// The returned pointer does not own the reward; it is valid while the pair or another owner keeps
// it alive.
const TDailyRewardBasic *TRewardWallDialogController::rewardFor(
    const std::pair<std::shared_ptr<const TDailyRewardBasic>, std::shared_ptr<const TDailyRewardBasic>> &pair)
    const
{
    return isPremium() ? pair.second.get() : pair.first.get();
}

void TRewardWallDialogController::anchorClock() const
{
    if (!m_pClockService)
        return;
    // Stores the date and the millisecond clock as one pair, so that later times come from the
    // clock's progress alone and a new date has to be read just on the next anchoring.
    m_AnchorUnixMilliseconds = m_pClockService->getCurrentDateTime().toMSecsSinceEpoch();
    m_AnchorClockMilliseconds = m_pClockService->getCurrentTimeMilliseconds();
    m_ClockAnchored = true;
}

std::uint32_t TRewardWallDialogController::nowSeconds() const
{
    if (!m_pClockService)
        return 0;
    // A getter may ask for the time before any refresh has set the anchor.
    if (!m_ClockAnchored)
        anchorClock();
    // With an anchor of 1000000 ms taken at clock 5000, a clock of 7500 gives 1002500 ms, which is
    // 1002 whole seconds.
    const std::int64_t elapsed = m_pClockService->getCurrentTimeMilliseconds() - m_AnchorClockMilliseconds;
    return static_cast<std::uint32_t>((m_AnchorUnixMilliseconds + elapsed) / 1000);
}

std::int64_t TRewardWallDialogController::getRewardStreakSecondsLeft() const
{
    // Both times are widened to signed 64 bits before subtracting, so an end at 100 and a present
    // of 130 give -30 instead of a huge unsigned number.
    return m_pStorage ? std::int64_t(m_pStorage->getRewardStreakEndTime()) - std::int64_t(nowSeconds()) : 0;
}

std::int64_t TRewardWallDialogController::getDailyRewardUnlockSecondsLeft() const
{
    return m_pStorage ? std::int64_t(m_pStorage->getDailyRewardUnlockTime()) - std::int64_t(nowSeconds()) : 0;
}

bool TRewardWallDialogController::isPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

uint TRewardWallDialogController::instantRewardAccessAmount() const
{
    return m_pStorage ? static_cast<uint>(std::max(m_pStorage->getInstantRewardAccessAmount(), 0)) : 0;
}

uint TRewardWallDialogController::dailyRewardJokerAmount() const
{
    return m_pStorage ? m_pStorage->getDailyRewardJokerAmount() : 0;
}

uint TRewardWallDialogController::rewardStreakLength() const
{
    return m_pStorage ? m_pStorage->getRewardStreakLength() : 0;
}

QString TRewardWallDialogController::rewardStreakTimeLeft() const
{
    if (!m_pStorage)
        return {};
    switch (m_pStorage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return m_ExpiredText;
    case EDailyRewardStreakState::Running:
        // A streak still marked as running after its end time shows the text for under a minute
        // until the storage reports a new state.
        return m_StreakCountdown.text(getRewardStreakSecondsLeft());
    default:
        return {};
    }
}

double TRewardWallDialogController::rewardStreakTimeLeftProgress() const
{
    if (!m_pStorage)
        return 1.0;
    switch (m_pStorage->getDailyRewardStreakState()) {
    case EDailyRewardStreakState::Expired:
        return 0.0;
    case EDailyRewardStreakState::Running: {
        const std::int64_t seconds = getRewardStreakSecondsLeft();
        // The bar is full at a day or more and shrinks from there: 43200 seconds left give 0.5.
        return seconds < 0 ? 0.0 : std::clamp(double(seconds) / SecondsOfADay, 0.0, 1.0);
    }
    default:
        return 1.0;
    }
}

uint TRewardWallDialogController::nextDailyRewardPosition() const
{
    return m_pStorage ? m_pStorage->getNextDailyRewardPosition() : 0;
}

QString TRewardWallDialogController::dailyRewardTimeToUnlock() const
{
    const std::int64_t seconds = getDailyRewardUnlockSecondsLeft();
    // A passed unlock time gives an empty text, while exactly 0 seconds still gives the one for
    // under a minute.
    return seconds < 0 ? QString() : m_UnlockCountdown.text(seconds);
}

double TRewardWallDialogController::dailyRewardTimeToUnlockProgress() const
{
    const std::int64_t seconds = getDailyRewardUnlockSecondsLeft();
    // Negative values are handled first, so just the upper end needs a limit: 172800 seconds give
    // 1.0, not 2.0.
    return seconds < 0 ? 0.0 : std::min(double(seconds) / SecondsOfADay, 1.0);
}

bool TRewardWallDialogController::isUsingRewardShrine() const
{
    return m_pStorage && m_pStorage->isUsingRewardShrine();
}

uint TRewardWallDialogController::jokersNeededForCollecting() const
{
    return m_pStorage ? m_pStorage->getJokersNeededForCollecting() : 0;
}

int TRewardWallDialogController::dailyRewardStreakState() const
{
    // QML receives the state as a plain number; without a storage the streak counts as expired.
    return static_cast<int>(
        m_pStorage ? m_pStorage->getDailyRewardStreakState() : EDailyRewardStreakState::Expired);
}

void TRewardWallDialogController::getMoreInstantRewardAccessClicked()
{
    constexpr std::int32_t InstantRewardAccessOffer = 2;
    emit publishGameAction(openStore(store::TStoreOpenParameters::atOfferType(InstantRewardAccessOffer)));
}

void TRewardWallDialogController::getPremiumClicked()
{
    emit publishGameAction(openStore(store::TStoreOpenParameters::premiumCategory()));
}

void TRewardWallDialogController::historyButtonClicked()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::RequestDailyRewardHistory));
}

void TRewardWallDialogController::collectRewardButtonClicked()
{
    if (!m_pStorage)
        return;
    const auto rewards = m_pStorage->getDailyRewards();
    const std::size_t position = m_pStorage->getNextDailyRewardPosition();
    // Collecting is possible from the unlock second on: 1 second left still blocks, 0 or less
    // passes. The position check guards the access to the list below.
    if (position >= rewards.size() || getDailyRewardUnlockSecondsLeft() >= 1)
        return;
    const TDailyRewardBasic *pReward = rewardFor(rewards[position]);
    if (pReward->type() == TDailyRewardBasic::PickItems) {
        // The picking dialog finds the reward itself by the same position and premium state; the
        // flow continues in onItemsPicked when the player presses OK.
        m_PickItemsDialog.showDialog();
        return;
    }
    if (pReward->type() != TDailyRewardBasic::FixedItems)
        return;
    // Kind 1 lets the player go on after a warning, through onConfirmedPartialCollect. Kind 2
    // shows its text and ends the attempt. Other kinds go straight to the access check.
    switch (m_pStorage->getCollectionRestrictionKind()) {
    case 1:
        m_RestrictionDialog.setupMessageDialog(
            qtTrId("warning"), m_pStorage->getCollectionRestrictionText(), gamewindow::makeOkCancelButtons());
        break;
    case 2:
        showInformation(
            qtTrId("rewardwall_reward_not_collectable_caption"), m_pStorage->getCollectionRestrictionText());
        break;
    default:
        showConfirmUsOfInstantRewardAccessDialogIfNeeded();
        break;
    }
}

void TRewardWallDialogController::onItemsPicked(const TDailyRewardItemWithCountList &PickedItems)
{
    // The picks must outlast the confirmation dialog, because the picking dialog clears its own
    // data right after this signal.
    m_PickedItems = PickedItems;
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::showConfirmUsOfInstantRewardAccessDialogIfNeeded()
{
    // At the shrine no instant access is spent, so the request goes out without asking.
    if (!m_pStorage || m_pStorage->isUsingRewardShrine()) {
        onConfirmedCollectReward();
        return;
    }
    const std::int32_t accesses = m_pStorage->getInstantRewardAccessAmount();
    QString text = qtTrId("rewardwall_for_free_using_shrine") + QStringLiteral("\n\n");
    if (accesses <= 0) {
        m_InstantRewardAccessDialog.setupMessageDialog(
            qtTrId("rewardwall_warning_instant_reward_access_caption"),
            text + qtTrId("rewardwall_confirm_instant_reward_access_not_possible"),
            gamewindow::makeOkButtonAsCancel());
        return;
    }
    // The last access has its own wording; from 2 upwards the number is inserted into the text.
    text += accesses == 1 ? qtTrId("rewardwall_confirm_instant_reward_access_last")
                          : qtTrId("rewardwall_confirm_instant_reward_access_plural").arg(accesses);
    m_InstantRewardAccessDialog.setupMessageDialog(
        qtTrId("rewardwall_confirm_instant_reward_access_caption"), text, gamewindow::makeOkCancelButtons());
}

void TRewardWallDialogController::onConfirmedCollectReward()
{
    // The picks alone decide which request is sent, so they must be empty whenever a fixed-items
    // reward is collected.
    if (m_PickedItems.empty())
        requestCollectFixedItemsReward();
    else
        requestCollectPickItemsReward();
}

void TRewardWallDialogController::onConfirmedPartialCollect()
{
    // Accepting the restriction does not yet agree to spending an access, so that question still
    // follows.
    showConfirmUsOfInstantRewardAccessDialogIfNeeded();
}

void TRewardWallDialogController::onCancelCollectReward()
{
    // Picks left over after a cancel would turn a later fixed-items collection into a pick-items
    // request.
    m_PickedItems.clear();
}

void TRewardWallDialogController::requestCollectFixedItemsReward()
{
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::CollectFixedDailyRewardItems));
}

void TRewardWallDialogController::requestCollectPickItemsReward()
{
    // The exchange moves the picks into the action and leaves the member empty for the next
    // collection. The std::any holds a TDailyRewardItemWithCountList, and a receiver has to cast
    // to exactly that type.
    emit publishGameAction(std::make_shared<input::TGameActionCollectPickItemsDailyReward>(
        std::any(std::exchange(m_PickedItems, {}))));
}

} // namespace dravo::dailyreward
