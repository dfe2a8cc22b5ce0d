/*
 * Connects the VIP list in the sidebar with the game session, the stored options and the dialogs.
 * initializeWidget() binds the widget to a session: it drops what belonged to the previous one,
 * applies the options and hands the storage to m_Model, which QML sees through m_Proxy. Clicks on
 * the list go through the session's action provider and the mouse mapper and end in a published
 * action or a context menu. Actions passed to handleGameAction() open dialogs or change sorting,
 * filtering and grouping, and text or data accepted in a dialog is published as a new action.
 */
#include "creatures/view/vip/TVipWidgetController.h"

#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "creaturehandlers/providers/TVipWidgetGameActionProvider.h"
#include "creatures/vip/TVipStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/sidebar/SidebarTypes.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/VipGameActions.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/services/TSoundHelperService.h"

namespace dravo::creatures {
namespace {

namespace in = dravo::input;
using creatures::TVipData;
using creatures::TVipGroupData;

// Leaves out groupIDs. Its one use is to compare a lookup result with a default-built record,
// where a match means there is nothing to edit.
bool isSameVip(const TVipData &left, const TVipData &right)
{
    return left.characterID == right.characterID && left.name == right.name &&
        left.description == right.description && left.iconID == right.iconID &&
        left.notifyAtLogin == right.notifyAtLogin && left.state == right.state;
}

bool isSameGroup(const TVipGroupData &left, const TVipGroupData &right)
{
    return left.groupID == right.groupID && left.name == right.name && left.editable == right.editable;
}

in::TVipEntryData toEntryData(const TVipData &vip)
{
    in::TVipEntryData entry;
    entry.characterID = vip.characterID;
    entry.name = vip.name;
    entry.description = vip.description;
    entry.iconID = vip.iconID;
    entry.notifyOnLogin = vip.notifyAtLogin;
    entry.vipState = vip.state;
    // Group ids are signed in the record but unsigned in the action data, so -56 goes out as 200.
    for (const std::int8_t groupID : vip.groupIDs)
        entry.groupIDs.push_back(static_cast<std::uint8_t>(groupID));
    return entry;
}

} // namespace

// The layout fixes only the order; which entries appear depends on the available actions passed to
// arrangeContextMenuGameActions(). Opposites such as HideOfflineVips and ShowOfflineVips can
// therefore both stand here.
const input::TGameActionTypes &TVipWidgetController::contextMenuLayout()
{
    static const input::TGameActionTypes Layout { input::EGameActionType::OpenEditVipDialog,
        input::EGameActionType::RemoveVip, input::EGameActionType::OpenMessageToChatChannel,
        input::EGameActionType::OpenAddVipDialog, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::OpenEditVipGroupDialog, input::EGameActionType::RemoveVipGroup,
        input::EGameActionType::OpenAddVipGroupDialog, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::SortVipsByName, input::EGameActionType::SortVipsByIcon,
        input::EGameActionType::SortVipsByStatus, input::EGameActionType::HideOfflineVips,
        input::EGameActionType::ShowOfflineVips, input::EGameActionType::HideVipGroups,
        input::EGameActionType::ShowVipGroups, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::ReportName, input::EGameActionType::ContextMenuSeparator,
        input::EGameActionType::AddToLocateWhitelist, input::EGameActionType::RemoveFromLocateWhitelist,
        input::EGameActionType::ContextMenuSeparator, input::EGameActionType::CopyCreatureNameToClipboard };
    return Layout;
}

TVipWidgetController::TVipWidgetController(QQuickItem *pGameWindowQuickItem, QQmlEngine *pEngine,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper)
    : gamewindow::TSidebarWidgetControllerBase(
          QUrl(QString::fromLatin1(QmlFile)), pGameWindowQuickItem, pEngine)
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_AddVipDialog(qtTrId("add_new_vip_caption"), qtTrId("add_new_vip_text"), MaxNameLength, pEngine,
          pGameWindowQuickItem)
    , m_AddGroupDialog(qtTrId("add_new_vip_group_caption"), qtTrId("add_new_vip_group_text"), MaxNameLength,
          pEngine, pGameWindowQuickItem)
    , m_EditGroupDialog(qtTrId("edit_vip_group_caption"), qtTrId("edit_vip_group_text"), MaxNameLength,
          pEngine, pGameWindowQuickItem)
    , m_EditVipDialog(pEngine, pGameWindowQuickItem)
    , m_MessageDialog(pEngine, pGameWindowQuickItem)
{
    m_Proxy.setSourceModel(&m_Model);
    setItemProperty("widgetController", QVariant::fromValue<QObject *>(this));
    setItemProperty("vipModel", QVariant::fromValue<QObject *>(&m_Proxy));
    // Each emit of configChanged writes the options, so code that merely loads them must not emit
    // it.
    m_OwnConnections.add(connect(&m_Proxy, &TVipWidgetDataModelSortFilterProxy::configChanged, this,
        &TVipWidgetController::saveWidgetOptions));
    m_OwnConnections.add(connect(&m_AddVipDialog, &gamewindow::TGenericEnterTextDialogController::textEntered,
        this, &TVipWidgetController::onPlayerNameToAddToVipListReceived));
    m_OwnConnections.add(
        connect(&m_AddGroupDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameToAddToVipListReceived));
    m_OwnConnections.add(
        connect(&m_EditGroupDialog, &gamewindow::TGenericEnterTextDialogController::textEntered, this,
            &TVipWidgetController::onGroupNameEditedReceived));
    m_OwnConnections.add(connect(&m_EditVipDialog, &TEditVipDialogController::vipDataUpdated, this,
        &TVipWidgetController::onVipDataEdited));
}

TVipWidgetController::~TVipWidgetController()
{
    // Connections go first, so no signal from a dialog, the proxy or the session reaches a
    // half-destroyed controller.
    m_OwnConnections.disconnectAll();
    m_SessionConnections.disconnectAll();
    // The item must not read the proxy while the members go.
    setItemProperty("vipModel", QVariant::fromValue<QObject *>(nullptr));
}

// Runs for a change of session, a null pointer meaning that there is none. Order matters: the
// dialogs and connections of the old session go before the new one is stored, and the options are
// applied before the model gets its rows.
void TVipWidgetController::initializeWidget(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_AddVipDialog.closeDialog();
    m_AddGroupDialog.closeDialog();
    m_EditVipDialog.closeDialog();
    // A group of the character that leaves must not be renamed in the next
    // character's list.
    m_EditGroupDialog.closeDialog();
    // The default id marks that no rename is pending, which onGroupNameEditedReceived() checks.
    m_EditedGroup = TVipGroupData();
    // Otherwise the old storage and options, if still alive elsewhere, would go on calling this
    // widget.
    m_SessionConnections.disconnectAll();
    // With no options held, saveWidgetOptions() writes nothing, so the old character's settings
    // cannot be overwritten in between.
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        m_Model.setVipStorage(nullptr);
        return;
    }
    m_pSidebarOptions = gamewindow::sidebarOptionsOf(m_pGameSession.get());
    if (m_pSidebarOptions) {
        m_SessionConnections.add(
            connect(m_pSidebarOptions.get(), &config::TSidebarOptions::vipWidgetOptionsChanged, this,
                &TVipWidgetController::onWidgetOptionsChanged));
    }
    std::shared_ptr<creatures::TVipStorage> pStorage = m_pGameSession->getVipStorage();
    if (pStorage) {
        m_SessionConnections.add(connect(pStorage.get(), &creatures::TVipStorage::loginOrLogoutStateUpdate,
            this, &TVipWidgetController::onLoginOrLogoutStateUpdate));
    }
    // Called by hand because the signal reports only later changes.
    onWidgetOptionsChanged();
    // Comes last, so the new rows meet a proxy that already has this character's settings.
    m_Model.setVipStorage(std::move(pStorage));
}

// Only LoggedIn and LoggedOut make a sound; the plain Online and Offline states stay silent,
// though a row's highlight also accepts Online.
void TVipWidgetController::onLoginOrLogoutStateUpdate(creatures::EVipState State)
{
    using Sound = qmlcomponents::TSoundHelperService;
    if (State == creatures::VipStateLoggedIn)
        Sound::instance()->playSound(Sound::VIP_LIST_LOGIN);
    else if (State == creatures::VipStateLoggedOut)
        Sound::instance()->playSound(Sound::VIP_LIST_LOGOUT);
}

void TVipWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions)
        return;
    // Height and maximized state come from the base class, the rest from the proxy. The fields are
    // written together as one fresh object, so a new option has to be filled in here as well, or
    // saving would reset it to its default.
    config::TVipWidgetOptions options;
    options.contentHeight = maximizedContentHeight();
    options.contentMaximized = isMaximized();
    options.vipSortOrder = m_Proxy.sortOrder();
    options.hideOfflineVips = m_Proxy.hideOffline();
    options.showGrouped = m_Proxy.showGroups();
    m_pSidebarOptions->setVipWidgetOptions(options);
}

void TVipWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // Applied without configChanged, so the options are not written back.
    const config::TVipWidgetOptions options = m_pSidebarOptions->vipWidgetOptions();
    setInitialContentHeightAndMaximized(options.contentHeight, options.contentMaximized);
    m_Proxy.setSortOrder(options.vipSortOrder);
    // Refreshed in any case for the sort order; the two flags below cost another refresh only when
    // they differ.
    m_Proxy.invalidate();
    if (options.hideOfflineVips != m_Proxy.hideOffline()) {
        m_Proxy.setHideOffline(options.hideOfflineVips);
        m_Proxy.invalidate();
    }
    // Uses applyShowGroups() and not setShowGroups(), which would emit configChanged and save what
    // was just read.
    if (options.showGrouped != m_Proxy.showGroups())
        applyShowGroups(options.showGrouped);
}

void TVipWidgetController::applyShowGroups(bool show)
{
    m_Proxy.setShowGroups(show);
    emit m_Proxy.showGroupsChanged();
    m_Proxy.invalidate();
}

// An unchanged value returns early, so asking twice to hide offline VIPs neither refreshes nor
// saves again.
void TVipWidgetController::setHideOffline(bool hide)
{
    if (hide == m_Proxy.hideOffline())
        return;
    m_Proxy.setHideOffline(hide);
    m_Proxy.invalidate();
    // Runs saveWidgetOptions() through the connection made in the constructor, so the proxy must
    // already hold the new value.
    emit m_Proxy.configChanged();
}

void TVipWidgetController::setShowGroups(bool show)
{
    if (show == m_Proxy.showGroups())
        return;
    applyShowGroups(show);
    emit m_Proxy.configChanged();
}

// Reacts just to the actions listed here; others, such as RemoveVip, end in the default branch and
// do nothing in this widget.
void TVipWidgetController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getActionType()) {
    case in::TGameActionOpenAddVipDialog::ActionType:
        m_AddVipDialog.showDialogWithText(QString());
        break;
    case in::TGameActionOpenEditVipDialog::ActionType:
        // The action type is what makes this unchecked downcast valid: a case must cast to a class
        // that actions of its type really have.
        openEditVipDialog(static_cast<const in::TGameActionVip &>(*pGameAction).getPlayerName());
        break;
    case in::TGameActionOpenAddVipGroupDialog::ActionType:
        openAddGroupDialog();
        break;
    case in::TGameActionOpenEditVipGroupDialog::ActionType:
        openEditGroupDialog(static_cast<const in::TGameActionVipGroup &>(*pGameAction).getGroupName());
        break;
    case in::EGameActionType::SortVipsByName:
        m_Proxy.prioritizeSortCriterion(VipSortByName);
        break;
    case in::EGameActionType::SortVipsByIcon:
        m_Proxy.prioritizeSortCriterion(VipSortByType);
        break;
    case in::EGameActionType::SortVipsByStatus:
        m_Proxy.prioritizeSortCriterion(VipSortByState);
        break;
    case in::EGameActionType::HideOfflineVips:
        setHideOffline(true);
        break;
    case in::EGameActionType::ShowOfflineVips:
        setHideOffline(false);
        break;
    case in::EGameActionType::ShowVipGroups:
        setShowGroups(true);
        break;
    case in::EGameActionType::HideVipGroups:
        setShowGroups(false);
        break;
    default:
        break;
    }
}

// The lookup happens when the action arrives, so the dialog starts from the storage's present
// record. A name that yields a default-built record opens nothing.
void TVipWidgetController::openEditVipDialog(const QString &vipName)
{
    if (!m_pGameSession)
        return;
    std::shared_ptr<creatures::TVipStorage> pStorage = m_pGameSession->getVipStorage();
    if (!pStorage)
        return;
    const TVipData vip = pStorage->getVipDataByName(vipName);
    if (!isSameVip(vip, TVipData()))
        m_EditVipDialog.showEditVipDialog(vip, pStorage->getGroups());
}

// Without a session or storage the count is 0, which ends in the same message as a used-up
// allowance.
void TVipWidgetController::openAddGroupDialog()
{
    std::shared_ptr<creatures::TVipStorage> pStorage;
    if (m_pGameSession)
        pStorage = m_pGameSession->getVipStorage();
    // The server's group data reports how many more groups the player may make.
    const std::uint32_t remaining = pStorage ? pStorage->getGroupMessageValue() : 0;
    if (remaining != 0) {
        // The caption carries the number, so it is set anew at each opening: with 3 groups left,
        // arg() puts 3 in it.
        m_AddGroupDialog.setCaption(qtTrId("add_new_vip_group_caption").arg(remaining));
        m_AddGroupDialog.showDialogWithText(QString());
        return;
    }
    m_MessageDialog.setCloseOnButtonClick(true);
    m_MessageDialog.setupMessageDialog(qtTrId("no_more_userdefined_groups_caption"),
        qtTrId("no_more_userdefined_groups_text"), gamewindow::makeOkButton());
}

void TVipWidgetController::openEditGroupDialog(const QString &groupName)
{
    if (!m_pGameSession)
        return;
    std::shared_ptr<creatures::TVipStorage> pStorage = m_pGameSession->getVipStorage();
    if (!pStorage)
        return;
    // Remembers the group and its id while the user types, because the dialog hands back only the
    // new name.
    m_EditedGroup = pStorage->getGroupByName(groupName);
    if (!isSameGroup(m_EditedGroup, TVipGroupData()))
        m_EditGroupDialog.showDialogWithText(groupName);
}

void TVipWidgetController::onPlayerNameToAddToVipListReceived(QString PlayerName)
{
    emit publishGameAction(std::make_shared<in::TGameActionAddNewVip>(PlayerName));
}

void TVipWidgetController::onGroupNameToAddToVipListReceived(QString GroupName)
{
    emit publishGameAction(std::make_shared<in::TGameActionAddNewVipGroup>(GroupName));
}

void TVipWidgetController::onGroupNameEditedReceived(QString GroupName)
{
    // Without a group found when the dialog opened there is nothing to rename.
    if (m_EditedGroup.groupID == TVipGroupData().groupID)
        return;
    // The id picks the group, the text is its new name and the editable flag goes back unchanged
    // as 1 or 0.
    in::TVipGroupUpdateData update;
    update.groupID = m_EditedGroup.groupID;
    update.groupName = GroupName;
    update.flag = m_EditedGroup.editable ? 1 : 0;
    // Cleared once its values are copied, so a second textEntered without a new opening renames
    // nothing.
    m_EditedGroup = TVipGroupData();
    emit publishGameAction(std::make_shared<in::TGameActionRequestVipGroupUpdate>(update));
}

void TVipWidgetController::onVipDataEdited(TVipData VipData)
{
    emit publishGameAction(std::make_shared<in::TGameActionRequestVipDataUpdate>(toEntryData(VipData)));
}

void TVipWidgetController::onVipDoubleClicked(QString VipName)
{
    // A double click bypasses the provider and the mapper and directly asks for a message channel
    // to this name.
    emit publishGameAction(std::make_shared<in::TGameActionOpenMessageToChatChannel>(
        std::make_shared<chat::TMessageToChatChannelIdentifier>(VipName)));
}

void TVipWidgetController::onWidgetClicked(int MouseButtonRaw, int KeyboardModifiersRaw)
{
    onVipOrGroupClicked(QString(), QString(), MouseButtonRaw, KeyboardModifiersRaw);
}

// The provider lists what is possible for the target, and the mapper picks from that list the
// action for this button and these modifiers. The pick is published directly, unless it is the
// context menu, which is built here from the same list.
void TVipWidgetController::onVipOrGroupClicked(
    QString VipName, QString GroupName, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!m_pGameSession || !m_pMouseMapper)
        return;
    const std::shared_ptr<creatures::TVipWidgetGameActionProvider> pProvider =
        m_pGameSession->getVipWidgetGameActionProvider();
    if (!pProvider)
        return;
    // The last argument is true while groups are hidden, the reverse of showGroups().
    const in::TGameActionList available =
        pProvider->getGameActionsForVip(VipName, GroupName, m_Proxy.hideOffline(), !m_Proxy.showGroups());
    const std::shared_ptr<in::IGameAction> pAction = m_pMouseMapper->getDefaultMouseGameAction(
        in::EMouseContext::VipList, MouseButtonRaw, KeyboardModifiersRaw, available);
    if (!pAction)
        return;
    if (pAction->getActionType() != in::TGameActionContextMenu::ActionType) {
        emit publishGameAction(pAction);
        return;
    }
    const in::TGameActionList entries = in::arrangeContextMenuGameActions(available, contextMenuLayout());
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (entries.empty() || !pMenu)
        return;
    pMenu->showContextMenuForGameActions(entries, in::EMouseContext::VipList,
        gamewindow::TContextMenuController::leftClickActionTypes(m_pMouseMapper));
}

} // namespace dravo::creatures
