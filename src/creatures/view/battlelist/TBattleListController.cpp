/*
 * Runs one battle-list widget: it holds the list's options, feeds them to the filtering and
 * sorting model, and turns hovering, clicks and menu choices into game actions. A change made by
 * the user takes one round: a handler edits m_Options, saveWidgetOptions stores it under
 * m_BattleListID, and the announced change comes back through onThisWidgetOptionsChanged, which
 * updates the model and the view. Mouse input asks the session for the creature's actions, lets
 * the mapper pick one and publishes it. initializeWidget has to supply a session first; without
 * one, hovering and clicks publish nothing.
 */
#include "creatures/view/battlelist/TBattleListController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creatures/battlelist/BattleListOrdering.h"
#include "creatures/view/battlelist/TBattleListDataModel.h"
#include "game/IGameSession.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/cursor/GameActionCursor.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionValue.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "inputhandling/providers/TBattleListGameActionProvider.h"
#include "shared/exception/MessageHandlingBoundary.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickItem>

#include <algorithm>
#include <array>

namespace dravo::creatures {

namespace {

Q_LOGGING_CATEGORY(battleListInputLog, "dravo.gamewindow.battlelist.input")

constexpr std::uint32_t MaxNameLength = 30;
constexpr std::uint8_t AnySidebarOrId = 255;

// The creature's context menu by action type, with separators between groups.
const input::TGameActionTypes &creatureContextMenuLayout()
{
    static const input::TGameActionTypes layout { input::EGameActionType::StartTalkingToNpc,
        input::EGameActionType::Attack, input::EGameActionType::StopAttack, input::EGameActionType::Follow,
        input::EGameActionType::StopFollow, input::EGameActionType::Look,
        input::EGameActionType::LookAtCreature, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::OpenMessageToChatChannel,
        input::EGameActionType::InvitePlayerToPrivateChatChannel, input::EGameActionType::AddNewVip,
        input::EGameActionType::IgnoreName, input::EGameActionType::UnignoreName,
        input::EGameActionType::InviteToParty, input::EGameActionType::JoinParty,
        input::EGameActionType::RevokePartyInvitation, input::EGameActionType::PassPartyLeadership,
        input::EGameActionType::JoinAggression, input::EGameActionType::InspectPlayer,
        input::EGameActionType::AskToInspectPlayer, input::EGameActionType::InviteToInspectPlayer,
        input::EGameActionType::AllowToInspectPlayer, input::EGameActionType::RevokeInspectPlayer,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::ReportName,
        input::EGameActionType::ReportBot, input::EGameActionType::ReportHireling,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::CopyCreatureName };
    return layout;
}

// The index is the sort criterion itself: onShowConfigurationMenu stores it in
// battleListSortOrder, so entry 3 has to stay distance descending. Reordering the texts would give
// stored numbers another label.
const std::array<const char *, 8> &sortMenuTextIds()
{
    static const std::array<const char *, 8> ids { "battlelist_configure_menuentry_sortby_age_ascending",
        "battlelist_configure_menuentry_sortby_age_descending",
        "battlelist_configure_menuentry_sortby_distance_ascending",
        "battlelist_configure_menuentry_sortby_distance_descending",
        "battlelist_configure_menuentry_sortby_hitpoints_ascending",
        "battlelist_configure_menuentry_sortby_hitpoints_descending",
        "battlelist_configure_menuentry_sortby_name_ascending",
        "battlelist_configure_menuentry_sortby_name_descending" };
    return ids;
}

} // namespace

TBattleListController::TBattleListController(creatures::TBattleListID battleListID,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper, QQuickItem *pParentItem,
    QQmlEngine *pEngine)
    : gamewindow::TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(QmlFile)), pParentItem, pEngine)
    , m_EditNameDialog(
          qtTrId("battlelist_rename"), qtTrId("battlelist_rename_text"), MaxNameLength, pEngine, pParentItem)
    , m_BattleListID(battleListID)
    , m_pMouseMapper(std::move(pMouseMapper))
{
    // An empty text is a valid answer and reaches onNewNameEntered as an empty name.
    m_EditNameDialog.setAcceptEmptyText(true);
    connect(&m_EditNameDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
        &TBattleListController::onNewNameEntered);
    m_Proxy.setOptions(m_Options);
}

TBattleListController::~TBattleListController()
{
    // Both senders can outlive this controller. Cutting the connections here keeps their signals
    // from arriving while its members are being destroyed.
    disconnect(m_PremiumConnection);
    disconnect(m_MenuClosedConnection);
}

void TBattleListController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's connections go before its objects are released, so that nothing from it
    // reaches the list during the switch.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::battleListWidgetOptionsChanged, this,
                &TBattleListController::onThisWidgetOptionsChanged));
        // The signal reports only later changes, so the stored options are loaded once by hand.
        onThisWidgetOptionsChanged(m_BattleListID);
    }
    // Comes last, so the model already has the list's own filters and order when the creatures
    // arrive. A null session takes the storage away again.
    m_Proxy.setCreatureStorage(m_pGameSession ? m_pGameSession->getCreatureStorage() : nullptr);
}

void TBattleListController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (m_pPremiumTimeStorage) {
        m_PremiumConnection = connect(m_pPremiumTimeStorage.get(),
            &game::TPremiumTimeStorage::premiumTimeChanged, this, &TBattleListController::premiumTimeChanged);
    }
    // Sent on every exchange, even to null, because hasPremiumStatus may now answer differently.
    emit premiumTimeChanged();
}

bool TBattleListController::hasPremiumStatus() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QVariant TBattleListController::battleListModel() const
{
    // The variant needs a non-const object pointer, hence the cast; the proxy stays a member of
    // this controller, and the variant does not own it.
    return QVariant::fromValue<QObject *>(const_cast<TBattleListDataModelSortFilterProxy *>(&m_Proxy));
}

void TBattleListController::updateShowsAttackTarget(std::uint32_t attackTargetID)
{
    bool shows = false;
    // Searches the rows the proxy lets through, so a target hidden by a filter counts as not
    // shown. Id 0 means no target and skips the loop. The result is as of this call and does not
    // follow later row changes.
    for (int row = 0; attackTargetID != 0 && !shows && row < m_Proxy.rowCount(); ++row) {
        shows = m_Proxy.index(row, 0).data(TBattleListDataModel::CreatureIDRole).toUInt() == attackTargetID;
    }
    if (shows == m_ShowsAttackTarget)
        return;
    m_ShowsAttackTarget = shows;
    emit showsAttackTargetChanged();
}

void TBattleListController::onWidgetOptionsChanged()
{
    onThisWidgetOptionsChanged(m_BattleListID);
}

void TBattleListController::onThisWidgetOptionsChanged(creatures::TBattleListID BattleListID)
{
    // The signal carries the id of the list that changed, so ids other than this one's are
    // ignored.
    if (!m_pSidebarOptions || BattleListID != m_BattleListID)
        return;
    const auto &lists = m_pSidebarOptions->battleListWidgetOptions();
    const auto found = lists.find(m_BattleListID);
    if (found == lists.end()) {
        m_Options = config::TBattleListWidgetOptions();
        // Storing the defaults announces the id again, which lands above.
        saveWidgetOptions();
        // found still points to the end, and the nested call has already applied the stored
        // defaults.
        return;
    }
    m_Options = found->second;
    setInitialContentHeightAndMaximized(m_Options.contentHeight, m_Options.contentMaximized);
    m_Proxy.setOptions(m_Options);
    emit optionsChanged();
}

void TBattleListController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Before the widget's item exists there is no size to ask for, so the list is stored as
    // maximized with height 0.
    m_Options.contentMaximized = widgetQuickItem() ? isMaximized() : true;
    m_Options.contentHeight = widgetQuickItem() ? maximizedContentHeight() : 0;
    m_pSidebarOptions->setBattleListWidgetOptions(m_BattleListID, m_Options);
}

void TBattleListController::removeOwnOptions()
{
    if (!m_pSidebarOptions)
        return;
    // A copy is needed because onThisWidgetOptionsChanged resets m_Options when the entry is
    // missing, which a signal during the removal would bring about.
    const config::TBattleListWidgetOptions kept = m_Options;
    m_pSidebarOptions->removeBattleListWidgetOptions(m_BattleListID);
    // The primary and the party list leave their options behind as templates.
    if (kept.isPrimary)
        m_pSidebarOptions->setBattleListWidgetOptions(config::PrimaryBattleListID, kept);
    else if (kept.isPartyView)
        m_pSidebarOptions->setBattleListWidgetOptions(config::PartyViewBattleListID, kept);
}

void TBattleListController::onRequestClose()
{
    removeOwnOptions();
    emit battleListClosed(m_BattleListID);
    emit widgetClosed();
}

void TBattleListController::removeThisBattleListOptionsIfNotSpecialBattleList()
{
    // Makes no distinction by itself: removeOwnOptions takes away any list's entry and keeps a
    // template for the primary and the party list. Unlike onRequestClose it sends no closing
    // signals.
    removeOwnOptions();
}

void TBattleListController::onFilterButtonsVisibleClicked()
{
    m_Options.showFilters = !m_Options.showFilters;
    saveWidgetOptions();
}

bool TBattleListController::isFilterActive(EBattleListWidgetFilterKey FilterKey) const
{
    const auto &filters = m_Options.battleListFilters;
    return std::find(filters.begin(), filters.end(), static_cast<std::int32_t>(FilterKey)) != filters.end();
}

void TBattleListController::toggleFilter(EBattleListWidgetFilterKey FilterKey)
{
    auto &filters = m_Options.battleListFilters;
    // A key that is present is erased, otherwise it is appended, so toggling 4 turns {2} into {2,
    // 4} and toggling it again restores {2}. The active filters are thus a set kept in a list.
    const auto found = std::find(filters.begin(), filters.end(), static_cast<std::int32_t>(FilterKey));
    if (found != filters.end())
        filters.erase(found);
    else
        filters.push_back(static_cast<std::int32_t>(FilterKey));
    saveWidgetOptions();
}

void TBattleListController::requestOpenSecondaryBattleList()
{
    if (hasPremiumStatus()) {
        emit publishGameAction(std::make_shared<input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(
            AnySidebarOrId, AnySidebarOrId));
        return;
    }
    // Without premium the same request leads to the premium category of the store.
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters::premiumCategory()));
}

void TBattleListController::requestEditName()
{
    m_EditNameDialog.showDialogWithText(m_Options.name);
}

void TBattleListController::onNewNameEntered(QString EnteredName)
{
    m_Options.name = EnteredName;
    saveWidgetOptions();
}

void TBattleListController::requestMakePrimary()
{
    emit publishGameAction(std::make_shared<input::TGameActionMakeBattleListPrimary>(m_BattleListID));
}

void TBattleListController::onShowConfigurationMenu()
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pMenu)
        return;
    // The menu controller is one shared instance, so entries of an earlier menu have to go first.
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId("battlelist_rename")), &gamewindow::TContextMenuEntryItem::triggered, this,
        &TBattleListController::requestEditName);
    if (!m_Options.isPartyView) {
        // Without premium the entry carries a hint but stays connected, since
        // requestOpenSecondaryBattleList then opens the store.
        const QString premium = hasPremiumStatus() ? QString() : qtTrId("context_premium_feature");
        connect(pMenu->addEntry(qtTrId("battlelist_open_secondary"), premium),
            &gamewindow::TContextMenuEntryItem::triggered, this,
            &TBattleListController::requestOpenSecondaryBattleList);
    }
    if (!m_Options.isPrimary && !m_Options.isPartyView) {
        connect(pMenu->addEntry(qtTrId("battlelist_make_primary")),
            &gamewindow::TContextMenuEntryItem::triggered, this, &TBattleListController::requestMakePrimary);
    }
    pMenu->addSeparator();
    const auto &sortOrder = m_Options.battleListSortOrder;
    for (std::size_t criterion = 0; criterion < sortMenuTextIds().size(); ++criterion) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(sortMenuTextIds()[criterion]));
        pEntry->setCheckable(true);
        // Only the first criterion counts as chosen; the age tie-breaker behind it stays
        // unchecked, and an empty order checks nothing.
        pEntry->setChecked(!sortOrder.empty() && sortOrder.front() == static_cast<std::int32_t>(criterion));
        // criterion is captured by value because the loop is over when the entry is triggered.
        // Picking index 5 stores 5 followed by byAgeAscending.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this, [this, criterion] {
            // Ties under the chosen order come oldest first.
            m_Options.battleListSortOrder = { static_cast<std::int32_t>(criterion), config::byAgeAscending };
            saveWidgetOptions();
        });
    }
    pMenu->requestShow();
}

input::TGameActionList TBattleListController::creatureGameActions(std::uint32_t creatureID) const
{
    if (!m_pGameSession)
        return {};
    const auto pProvider = m_pGameSession->getBattleListGameActionProvider();
    // A missing provider gives an empty list just as a missing session does, so callers need no
    // check of their own.
    return pProvider ? pProvider->getGameActions(creatureID) : input::TGameActionList();
}

input::EMouseContext TBattleListController::mouseContext() const
{
    // The party list has its own mouse context, so the mapper can give its clicks other meanings.
    return m_Options.isPartyView ? input::EMouseContext::PartyBattleList : input::EMouseContext::BattleList;
}

void TBattleListController::onCurrentlyHoveredCreatureChanged(int CreatureID)
{
    // The id arrives as a signed int; the cast restores ids above 2147483647, so -1 becomes
    // 4294967295. It is kept even without a session, and 0 means that no row is hovered.
    m_HoveredCreatureID = static_cast<std::uint32_t>(CreatureID);
    if (!m_pGameSession)
        return;
    shared::handleCatchingExceptions(battleListInputLog(), "Hovering a battle-list row", [this] {
        // An open context menu takes precedence: with the menu on 7 and the pointer on 9, the
        // actions are those of 7. The 9 is remembered and takes over when the menu closes.
        const std::uint32_t target =
            m_ContextMenuCreatureID != 0 ? m_ContextMenuCreatureID : m_HoveredCreatureID;
        const input::TGameActionList actions = creatureGameActions(target);
        updateRowCursor(actions);
        // The creatures' handler marks the hovered creature on the map and in every list.
        if (auto pHighlight = creatures::findCreatureGameActionOfType38(actions))
            emit publishGameAction(pHighlight);
    });
}

void TBattleListController::updateRowCursor(const input::TGameActionList &actions) const
{
    gamewindow::TMouseCursorController *pCursor = gamewindow::TMouseCursorController::instance();
    if (!pCursor)
        return;
    // The cursor over a row tells what a left click with the keys held now would do.
    if (const auto pLeftClick = m_pMouseMapper
            ? m_pMouseMapper->getDefaultMouseGameAction(mouseContext(), Qt::LeftButton,
                  static_cast<int>(QGuiApplication::queryKeyboardModifiers()), actions)
            : nullptr)
        pCursor->setCursorForRegion(gamewindow::TMouseCursorController::REGION_BATTLE_LIST,
            gamewindow::getMouseCursorForGameAction(pLeftClick));
    // Runs also when no left-click action was found; the region's cursor is then left as it was.
    if (m_HoveredCreatureID != 0)
        pCursor->onEnterRegion(gamewindow::TMouseCursorController::REGION_BATTLE_LIST);
    else
        pCursor->onExitRegion(gamewindow::TMouseCursorController::REGION_BATTLE_LIST);
}

void TBattleListController::onCreatureClicked(int CreatureID, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
        return;
    shared::handleCatchingExceptions(battleListInputLog(), "A click on a battle-list row", [&] {
        const input::TGameActionList actions = creatureGameActions(static_cast<std::uint32_t>(CreatureID));
        const std::shared_ptr<input::IGameAction> pAction = m_pMouseMapper->getDefaultMouseGameAction(
            mouseContext(), MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction)
            return;
        // A context-menu action is carried out here, as this controller has to know the creature
        // until the menu closes; any other action is published.
        if (pAction->getActionType() != input::TGameActionContextMenu::ActionType) {
            emit publishGameAction(pAction);
            return;
        }
        // Set before the hover handler runs, which then picks this creature instead of the hovered
        // one.
        m_ContextMenuCreatureID = static_cast<std::uint32_t>(CreatureID);
        // The creature stays marked while its menu is open.
        onCurrentlyHoveredCreatureChanged(static_cast<int>(m_HoveredCreatureID));
        showCreatureContextMenu(actions);
    });
}

void TBattleListController::showCreatureContextMenu(const input::TGameActionList &actions)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    const input::TGameActionList entries =
        input::arrangeContextMenuGameActions(actions, creatureContextMenuLayout());
    // With nothing to show, no close signal will come, so the closing handler is called directly;
    // otherwise m_ContextMenuCreatureID would stay set and hold the mark on this creature.
    if (!pMenu || entries.empty()) {
        onContextMenuControllerMenuClosed();
        return;
    }
    // Dropping an earlier connection first keeps the closing of a second menu from being handled
    // twice.
    disconnect(m_MenuClosedConnection);
    m_MenuClosedConnection = connect(pMenu, &gamewindow::TContextMenuController::contextMenuClosed, this,
        &TBattleListController::onContextMenuControllerMenuClosed);
    pMenu->showContextMenuForGameActions(
        entries, mouseContext(), gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
}

void TBattleListController::onContextMenuControllerMenuClosed()
{
    // Reset first, so that the hover handler goes back to the row under the pointer.
    m_ContextMenuCreatureID = 0;
    onCurrentlyHoveredCreatureChanged(static_cast<int>(m_HoveredCreatureID));
    // The menu is shared with other users, whose closing is no concern of this list.
    disconnect(m_MenuClosedConnection);
}

void TBattleListController::onCreatureTargetSelected(int CreatureIDRaw)
{
    shared::handleCatchingExceptions(battleListInputLog(), "Picking a battle-list row as target", [&] {
        // When the creature offers no such action, or there is no session, nothing is published.
        if (auto pTarget = input::findGameActionTargetSelected(
                creatureGameActions(static_cast<std::uint32_t>(CreatureIDRaw))))
            emit publishGameAction(pTarget);
    });
}

} // namespace dravo::creatures
