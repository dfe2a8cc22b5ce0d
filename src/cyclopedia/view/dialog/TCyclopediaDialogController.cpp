/*
 * Runs the cyclopedia window: it owns one controller per tab, keeps at most one of them visible
 * and remembers earlier views for the back button. Open requests, tab clicks and links between
 * tabs all end in setDialogTab, which hides the old tab before it shows the new one. Before such a
 * switch the visible tab's context is pushed onto the backlog, and requestBack pops it and hands
 * it to the tab it belongs to. A new game session closes the window first and is then passed to
 * the tabs. Closing also empties the race and bonus effect storages of the session.
 */
#include "cyclopedia/view/dialog/TCyclopediaDialogController.h"

#include "bossbestiary/storage/TBosscodexStorage.h"
#include "cyclopedia/handlers/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/TMonsterBonusEffectStorage.h"
#include "cyclopedia/storage/TMonsterRaceStorage.h"
#include "cyclopedia/view/bestiary/TMonsterDialogController.h"
#include "cyclopedia/view/charms/TMonsterBonusEffectsDialogController.h"
#include "game/IGameSession.h"
#include "game/player/TPlayerData.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/textformatting/NumberFormatting.h"
#include "shared/valuetypes/EResourceType.h"

#include <QDebug>
#include <QUrl>

#include <stdexcept>

namespace dravo::cyclopedia {

namespace {

// Bonus points first, then the two gold balances the footer shows.
constexpr std::int32_t CyclopediaBalanceResourceTypes[] = { shared::ResourceBonusPoints,
    shared::ResourceBankGold, shared::ResourceInventoryGold };

using Tab = TCyclopediaDialogController::DialogTab;

// The tab of each page of the open-cyclopedia action.
constexpr Tab CyclopediaTabOfPage[] = { Tab::ItemInfo, Tab::Monsters, Tab::CharacterInfo, Tab::BonusEffects,
    Tab::Map, Tab::Houses, Tab::Bosscodex, Tab::BossSlots };

// A tab refuses a context of another tab by throwing. The dialog's back and
// item requests come from the player's clicks, so a refusal is logged there
// and the tab keeps its view.
void restoreCyclopediaTabContext(ICyclopediaDialogTab &tab, const TCyclopediaDialogContext &context)
{
    // Only std::invalid_argument is caught; any other exception from a tab passes through to the
    // caller.
    try {
        tab.restoreContext(context);
    } catch (const std::invalid_argument &error) {
        qWarning().noquote()
            << QStringLiteral("The cyclopedia tab keeps its view: %1").arg(QString::fromUtf8(error.what()));
    }
}

// A confirmation dialog that closes on any button.
std::shared_ptr<gamewindow::TMessageDialogController> makeCyclopediaConfirmDialog(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
{
    auto pDialog = std::make_shared<gamewindow::TMessageDialogController>(pEngine, pParentItem);
    pDialog->setCloseOnButtonClick(true);
    return pDialog;
}

// Merges the call operators of several lambdas into one overload set for std::visit. Without the
// using declaration, the name would be ambiguous among the base classes.
template<typename... Handlers>
struct TCyclopediaContextVisitor : Handlers... {
    using Handlers::operator()...;
};
// Lets the template arguments be deduced from the braced list of lambdas, which C++17 does not do
// for an aggregate by itself.
template<typename... Handlers>
TCyclopediaContextVisitor(Handlers...) -> TCyclopediaContextVisitor<Handlers...>;

} // namespace

// Builds the two tabs that need a confirmation dialog, each with its own. The remaining slots are
// filled through installTab.
TCyclopediaDialogController::TCyclopediaDialogController(
    std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine *pEngine, QQuickItem *pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
    auto pMonsters = std::make_unique<TMonsterDialogController>(
        pClientOptions, makeCyclopediaConfirmDialog(pEngine, pParentItem));
    // The signals are connected before the move into m_tabs, because the slot only knows the tab
    // as an ICyclopediaDialogTab, which declares neither signal.
    connect(pMonsters.get(), &TMonsterDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    connect(pMonsters.get(), &TMonsterDialogController::itemInfoDialogRequested, this,
        &TCyclopediaDialogController::onSwitchToItemInfoDialogRequested);
    m_tabs[Monsters] = std::move(pMonsters);

    auto pBonusEffects = std::make_unique<TMonsterBonusEffectsDialogController>(
        makeCyclopediaConfirmDialog(pEngine, pParentItem));
    connect(pBonusEffects.get(), &TMonsterBonusEffectsDialogController::publishGameAction, this,
        &TCyclopediaDialogController::publishGameAction);
    m_tabs[BonusEffects] = std::move(pBonusEffects);
}

// The dialog closes while the session is still held, so that closeDialog can empty its storages.
// The tabs are then destroyed in reverse order, while the members of this controller still exist.
TCyclopediaDialogController::~TCyclopediaDialogController()
{
    clearNavigationBacklog();
    closeDialog();
    m_pGameSession.reset();
    for (auto it = m_tabs.rbegin(); it != m_tabs.rend(); ++it)
        it->reset();
}

// Puts a tab into its slot, destroying the one that was there, and gives it the current session,
// which may be empty. The premium time storage is not passed here, so connectToPremiumTimeStorage
// has to be called after the install for the tab to get it.
void TCyclopediaDialogController::installTab(DialogTab tab, std::unique_ptr<ICyclopediaDialogTab> pTab)
{
    if (tab == NoTabInitialState)
        return;
    // The old tab must be hidden before it is replaced; otherwise it would be destroyed while it
    // still counts as the visible one.
    if (m_dialogTab == tab)
        setDialogTab(NoTabInitialState);
    m_tabs[tab] = std::move(pTab);
    if (m_tabs[tab])
        m_tabs[tab]->connectToGameSession(m_pGameSession);
}

// Returns null both for "no tab" and for an empty slot, so callers need a single check. BossSlots
// is the upper bound of the index, so a tab numbered above it would not be found until the bound
// is raised.
ICyclopediaDialogTab *TCyclopediaDialogController::tabController(DialogTab tab) const
{
    return tab > NoTabInitialState && tab <= BossSlots ? m_tabs[tab].get() : nullptr;
}

TMonsterDialogController *TCyclopediaDialogController::monsterDialogController() const
{
    // The cast is unchecked: whatever is installed in this slot must be a
    // TMonsterDialogController.
    return static_cast<TMonsterDialogController *>(m_tabs[Monsters].get());
}

TMonsterBonusEffectsDialogController *TCyclopediaDialogController::bonusEffectsController() const
{
    // Unchecked as well, so this slot must hold a TMonsterBonusEffectsDialogController.
    return static_cast<TMonsterBonusEffectsDialogController *>(m_tabs[BonusEffects].get());
}

// Moves the dialog and its tabs to another session; an empty one only detaches them.
void TCyclopediaDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Runs while m_pGameSession is still the previous session, so it is that session's storages
    // that are emptied. The backlog goes too, since its views belong to the old session.
    requestClose();
    // Each tab receives a copy of the pointer, so this loop must come before the move below. A new
    // tab has to be added to this list to get sessions at all.
    for (const Tab tab :
        { ItemInfo, Monsters, CharacterInfo, BonusEffects, Map, Houses, Bosscodex, BossSlots }) {
        if (m_tabs[tab])
            m_tabs[tab]->connectToGameSession(pGameSession);
    }
    // Without this, objects of the previous session that are still alive would go on triggering
    // this dialog's signals.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TCyclopediaDialogController::goldBalanceChanged));
    }
    if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage()) {
        m_connections.add(connect(pBonusEffects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged, this,
            &TCyclopediaDialogController::monsterBonusPointsChanged));
    }
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler()) {
        // A close the server asks for keeps the backlog, unlike the player's.
        m_connections.add(
            connect(pHandler.get(), &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog, this,
                &TCyclopediaDialogController::closeDialog));
    }
}

void TCyclopediaDialogController::connectToPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    for (const auto &pTab : m_tabs) {
        if (pTab)
            pTab->connectToPremiumTimeStorage(pPremiumTimeStorage);
    }
}

void TCyclopediaDialogController::createDialog()
{
    createDialogItem(QUrl(QStringLiteral("qrc:/qml/CyclopediaDialog.qml")));
}

QString TCyclopediaDialogController::bankGoldBalanceString() const
{
    // Session and player data can each be absent, and both cases show the "unknown" text instead
    // of a number.
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData
        ? shared::formatNumberWithThousandSeparators(qint64 { pPlayerData->getBankGoldBalance() })
        : qtTrId("dummy_unknown");
}

QString TCyclopediaDialogController::inventoryGoldBalanceString() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData
        ? shared::formatNumberWithThousandSeparators(qint64 { pPlayerData->getInventoryGoldBalance() })
        : qtTrId("dummy_unknown");
}

quint64 TCyclopediaDialogController::totalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // The balances are never negative in a sound message; a broken one shows 0.
    return pPlayerData ? static_cast<quint64>(std::max<std::int64_t>(pPlayerData->getTotalGoldBalance(), 0))
                       : 0;
}

QString TCyclopediaDialogController::totalGoldBalanceString() const
{
    // Checked separately because totalGoldBalance() returns 0 for missing data, which would look
    // like a player without gold.
    if (!m_pGameSession || !m_pGameSession->getPlayerData())
        return qtTrId("dummy_unknown");
    return shared::formatLargeNumberWithLengthVariants(totalGoldBalance());
}

QString TCyclopediaDialogController::monsterBonusPointsString() const
{
    const auto pBonusEffects = m_pGameSession ? m_pGameSession->getMonsterBonusEffectStorage() : nullptr;
    // Unlike the gold texts, a missing storage reads as zero points, not as unknown.
    if (!pBonusEffects)
        return QStringLiteral("0");
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        qint32 { pBonusEffects->getBonusPoints() }, false);
}

// Every lambda returns a DialogTab, as std::visit needs one common return type. An alternative
// added to the context without a lambda here does not compile.
TCyclopediaDialogController::DialogTab TCyclopediaDialogController::tabOfContext(
    const TCyclopediaDialogContext &context)
{
    // By the alternative's type, so that the numbering of the tabs and of the
    // context's alternatives may differ.
    return std::visit(TCyclopediaContextVisitor {
                          [](const TItemInfoCyclopediaContext &) { return ItemInfo; },
                          [](const TMonsterInfoCyclopediaContext &) { return Monsters; },
                          [](const TMonsterBonusEffectCyclopediaContext &) { return BonusEffects; },
                          [](const TMapInfoCyclopediaContext &) { return Map; },
                          [](const THousesInfoCyclopediaContext &) { return Houses; },
                          [](const TCharacterInfoCyclopediaContext &) { return CharacterInfo; },
                          [](const TBosscodexCyclopediaContext &) { return Bosscodex; },
                          [](const TBossSlotsCyclopediaContext &) { return BossSlots; },
                      },
        context);
}

// Makes a tab the visible one. Asking for the tab that is already visible hides and shows it
// again, and asking for one without a controller leaves no tab visible.
void TCyclopediaDialogController::setDialogTab(DialogTab tab)
{
    if (ICyclopediaDialogTab *pActive = tabController(m_dialogTab))
        pActive->hideDialogTab();
    if (ICyclopediaDialogTab *pNew = tabController(tab)) {
        // m_dialogTab still names the previous tab while showDialogTab runs; it changes
        // afterwards, and dialogTabChanged follows last.
        pNew->showDialogTab();
        m_dialogTab = tab;
    } else {
        m_dialogTab = NoTabInitialState;
    }
    emit dialogTabChanged();
}

// Opens the window on a tab, starting from a closed state even if it was open. That resets
// m_dialogTab, so a caller that wants the current view in the backlog must capture it beforehand.
void TCyclopediaDialogController::showDialog(DialogTab Tab)
{
    closeDialog();
    // Asks for fresh balances on each opening; the footer texts are read from the session's data,
    // not from these requests.
    for (const std::int32_t resourceType : CyclopediaBalanceResourceTypes)
        emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(resourceType));
    if (!dialogItem()) {
        createDialog();
        TDialogControllerBase::showDialog();
    }
    setDialogTab(Tab);
}

void TCyclopediaDialogController::captureNavigationBacklogContextIfNeedAndShowDialog(DialogTab NewTab)
{
    // Must come before showDialog, whose closeDialog leaves no active tab to capture. Reopening
    // the tab that is already visible adds no entry.
    if (NewTab != m_dialogTab)
        pushActiveTabContext();
    showDialog(NewTab);
}

void TCyclopediaDialogController::pushActiveTabContext()
{
    // With no visible tab there is nothing to remember, so opening from the closed state adds no
    // entry.
    if (ICyclopediaDialogTab *pActive = tabController(m_dialogTab))
        pushNavigationBacklogContext(pActive->captureContext());
}

void TCyclopediaDialogController::pushNavigationBacklogContext(const TCyclopediaDialogContext &context)
{
    // Only the last entry is compared: views A, A, B are stored as A, B, while A, B, A keeps all
    // three.
    if (!m_navigationBacklog.empty() && m_navigationBacklog.back() == context)
        return;
    m_navigationBacklog.push_back(context);
    // At the limit the oldest view is dropped, so the back button loses the far end of the history
    // first.
    if (m_navigationBacklog.size() > MaximumNavigationBacklog)
        m_navigationBacklog.pop_front();
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::clearNavigationBacklog()
{
    m_navigationBacklog.clear();
    emit navigationBacklogChanged();
}

// Closes the window but keeps the backlog; requestClose is the variant that clears it as well.
void TCyclopediaDialogController::closeDialog()
{
    // The tab is hidden first, so that it is no longer the active one when the storages are
    // emptied.
    setDialogTab(NoTabInitialState);
    if (m_pGameSession) {
        if (const auto pRaces = m_pGameSession->getMonsterRaceStorage())
            pRaces->clearMonsterRaces();
        if (const auto pBonusEffects = m_pGameSession->getMonsterBonusEffectStorage())
            pBonusEffects->clearBonusEffects();
    }
    TDialogControllerBase::closeDialog();
}

void TCyclopediaDialogController::requestClose()
{
    clearNavigationBacklog();
    closeDialog();
}

void TCyclopediaDialogController::requestTabSwitch(DialogTab NewTab)
{
    if (NewTab == m_dialogTab)
        return;
    // Must precede the switch, which replaces m_dialogTab. Going from ItemInfo to Monsters stores
    // the ItemInfo view, and the back button then returns to it.
    pushActiveTabContext();
    setDialogTab(NewTab);
}

void TCyclopediaDialogController::requestOpenManageQuickLootDialog()
{
    // The cyclopedia is closed before the action goes out, so whatever the action opens does not
    // meet it still open.
    requestClose();
    emit publishGameAction(std::make_shared<input::gameactions::TGameActionSimple>(
        input::EGameActionType::OpenManageLootContainers));
}

// Returns to the last stored view and removes it. The view being left is not stored, so there is
// no way forward again.
void TCyclopediaDialogController::requestBack()
{
    if (m_navigationBacklog.empty())
        return;
    // A copy, not a reference, because pop_back destroys the entry that is still needed below.
    const TCyclopediaDialogContext context = m_navigationBacklog.back();
    m_navigationBacklog.pop_back();
    const DialogTab tab = tabOfContext(context);
    // The tab is shown before its context is restored, so the restored view is applied after
    // whatever showDialogTab sets up. If the slot is empty, the entry is used up and no tab stays
    // visible.
    setDialogTab(tab);
    if (ICyclopediaDialogTab *pTab = tabController(tab))
        restoreCyclopediaTabContext(*pTab, context);
    emit navigationBacklogChanged();
}

void TCyclopediaDialogController::onSwitchToItemInfoDialogRequested(int AppearanceTypeID)
{
    // A link followed inside the item tab itself adds no entry, as the tab does not change.
    if (m_dialogTab != ItemInfo) {
        pushActiveTabContext();
        setDialogTab(ItemInfo);
    }
    showItemInformation(static_cast<std::uint16_t>(AppearanceTypeID));
}

// Shows one item by restoring a made-up context instead of calling the item tab directly. Type 0
// stands for no item and leaves the tab as it is.
void TCyclopediaDialogController::showItemInformation(std::uint16_t objectType)
{
    ICyclopediaDialogTab *pItemInfo = tabController(ItemInfo);
    if (!pItemInfo || objectType == 0)
        return;
    // The fields not set here keep their defaults, so an earlier name filter and the level,
    // vocation and weapon filters are switched off.
    TItemInfoCyclopediaContext context;
    context.categoryIdentifier = -1;
    context.selectedObjectType = objectType;
    restoreCyclopediaTabContext(*pItemInfo, context);
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getActionType() == input::TGameActionOpenCyclopedia::ActionType)
        openFromAction(*pGameAction);
    else if (pGameAction->getActionType() == input::EGameActionType::CloseCyclopedia)
        requestClose();
    // These tabs get every action, including the open and close ones, and get it after the dialog
    // has reacted to it.
    for (const Tab tab : { Map, Houses, Bosscodex }) {
        if (ICyclopediaDialogTab *pTab = tabController(tab))
            pTab->handleGameAction(pGameAction);
    }
}

void TCyclopediaDialogController::openFromAction(const input::IGameAction &action)
{
    // The action type has already matched, but the value is read only once the cast confirms the
    // class.
    const auto *pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia *>(&action);
    if (!pOpen)
        return;
    const input::TCyclopediaPage &page = pOpen->getValue();
    // The page comes with the action and indexes the table of eight tabs: page 3 opens
    // BonusEffects, while -1 or 8 is ignored.
    if (page.page < 0 || page.page >= static_cast<int>(std::size(CyclopediaTabOfPage)))
        return;
    const DialogTab tab = CyclopediaTabOfPage[page.page];
    // The tab is opened before the race, boss or item is applied. The other way round, the
    // closeDialog inside would empty the race storage after the choice was made.
    captureNavigationBacklogContextIfNeedAndShowDialog(tab);
    // Race 0 means the page names no race, so the tab just opens with its usual view.
    if (tab == Monsters && page.monsterRaceID != 0)
        monsterDialogController()->onMonsterRaceClicked(page.monsterRaceID);
    else if (tab == Bosscodex && page.monsterRaceID != 0)
        filterBosscodexForBoss(page.monsterRaceID);
    else if (tab == ItemInfo)
        showItemInformation(page.objectTypeID);
}

// Narrows the boss list to one boss by searching for its name from the static race table. The
// filter starts from its defaults, so earlier filter settings are replaced, not combined.
void TCyclopediaDialogController::filterBosscodexForBoss(std::uint16_t bossRaceId)
{
    const auto pBosscodex = m_pGameSession ? m_pGameSession->getBosscodexStorage() : nullptr;
    if (!pBosscodex)
        return;
    bossbestiary::TBosscodexFilter filter;
    filter.searchString = getBossRaceInfo(bossRaceId).m_Name;
    pBosscodex->setFilter(filter);
}

} // namespace dravo::cyclopedia
