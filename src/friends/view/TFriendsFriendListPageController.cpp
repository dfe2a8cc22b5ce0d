/*
 * Keeps a sorted and filtered list of friends in step with the friend list storage and carries out
 * the actions of a row. Showing the tab connects to the storage, fills the list from it and
 * requests a new one from the server. Changing a group or ending a friendship sends the request,
 * edits the storage and then emits friendListChanged by hand, which brings the edit back into the
 * list through updateFriendList. Ending a friendship takes two steps, joined by the account ID
 * remembered between question and answer.
 */
#include "friends/view/TFriendsFriendListPageController.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendSystemActions.h"
#include "friends/view/FriendsPageModels.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/TGameActionValue.h"

#include <algorithm>

namespace dravo::friends {

TFriendsFriendListPageController::TFriendsFriendListPageController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pFriendList(std::make_unique<TFriendListSortProxyModel>())
    , m_pConfirmDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmDialog->setCloseOnButtonClick(true);
    // Only accepting is connected. After any other way out of the dialog the remembered account
    // stays until the next question overwrites it.
    connect(m_pConfirmDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController() = default;

void TFriendsFriendListPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

QObject *TFriendsFriendListPageController::friendList() const
{
    return m_pFriendList.get();
}

TFriendsFriendListPageController::EShowFilter TFriendsFriendListPageController::showFilter() const
{
    return m_pFriendList->filter();
}

void TFriendsFriendListPageController::setShowFilter(EShowFilter Filter)
{
    if (Filter == m_pFriendList->filter())
        return;
    m_pFriendList->setFilter(Filter);
    emit showFilterChanged();
}

std::shared_ptr<TFriendsFriendListStorage> TFriendsFriendListPageController::storage() const
{
    const auto pFriends = friendsStorageOf(m_pGameSession);
    return pFriends ? pFriends->getFriendsFriendListStorage() : nullptr;
}

void TFriendsFriendListPageController::showDialogTab()
{
    // hideDialogTab leaves the connection in place, so it is dropped here before a new one is
    // made; otherwise each showing would add one more update per change.
    m_Connections.disconnectAll();
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_Connections.add(connect(pStorage.get(), &TFriendsFriendListStorage::friendListChanged, this,
        &TFriendsFriendListPageController::updateFriendList));
    updateFriendList();
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RequestFriendListAction));
}

void TFriendsFriendListPageController::hideDialogTab() { }

void TFriendsFriendListPageController::updateFriendList()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_pFriendList->model().setElements(pStorage->friendList());
    // The new elements have to pass the filter and be sorted again before the rows are right.
    m_pFriendList->refilterAndSort();
}

void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    // QML hands the ID over as a signed int, so IDs above 2147483647 arrive negative. The cast
    // restores them: -1 becomes 4294967295.
    const QString name =
        findFriendMainCharacterName(pStorage->friendList(), static_cast<std::uint32_t>(AccountIDRaw));
    emit publishGameAction(std::make_shared<input::TGameActionFriendsDialogSearchAccount>(name));
}

void TFriendsFriendListPageController::showContextMenuForAccountID(int AccountIDRaw)
{
    const auto pStorage = storage();
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!pStorage || pMenu == nullptr)
        return;
    const auto accountId = static_cast<std::uint32_t>(AccountIDRaw);
    const TFriendEntries &friends = pStorage->friendList();
    const auto found = std::find_if(friends.begin(), friends.end(),
        [accountId](const TFriendList::TFriendEntry &entry) { return entry.accountId == accountId; });
    // An account that is not in the list counts as NoFriend, which matches none of the three
    // entries below, so no group is checked.
    const EFriendGroup current = found == friends.end() ? EFriendGroup::NoFriend : found->friendGroup;

    // The menu is one shared instance, so entries left from its last use have to go first.
    pMenu->clearEntries();
    const std::pair<const char *, EFriendGroup> groups[] { { "friends_changefriendgroup_contacts",
                                                               EFriendGroup::Contact },
        { "friends_changefriendgroup_friends", EFriendGroup::Friend },
        { "friends_changefriendgroup_close_friends", EFriendGroup::CloseFriend } };
    for (const auto &[textId, group] : groups) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(current == group);
        // The handler runs after this method has returned, so it holds the account ID and group by
        // value. The group is copied with an initializer because C++17 does not allow capturing a
        // structured binding directly.
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this,
            whileMenuSessionLasts(this,
                [this, accountId, group = group](const auto &) { changeFriendGroup(accountId, group); }));
    }
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("friends_unfriend"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        whileMenuSessionLasts(this, [this, accountId](const auto &) { askToUnfriend(accountId); }));
    pMenu->requestShow();
}

void TFriendsFriendListPageController::changeFriendGroup(std::uint32_t AccountID, EFriendGroup Group)
{
    // Converted before anything else, so that a group that throws leaves both the server and the
    // stored list unchanged.
    const std::int32_t group = friendshipGroupToProtocol(Group);
    TFriendSystemActionMessage message = friendSystemAction(ChangeFriendGroupAction, AccountID);
    message.set_value_3(group);
    sendFriendSystemAction(m_pGameSession, message);
    if (const auto pStorage = storage()) {
        pStorage->changeFriendGroup(AccountID, Group);
        // Editing the storage does not reach the page by itself here; this signal makes the
        // connected pages read the list again.
        emit pStorage->friendListChanged();
    }
}

void TFriendsFriendListPageController::askToUnfriend(std::uint32_t AccountID)
{
    // Remembered for onConfirmDialogAccepted, because the dialog's accept signal is connected
    // without an account. An ID of 0 means none and opens no question.
    m_AccountAwaitingUnfriend = AccountID;
    const auto pStorage = storage();
    if (!pStorage || AccountID == 0)
        return;
    const QString name = findFriendMainCharacterName(pStorage->friendList(), AccountID);
    m_pConfirmDialog->setupMessageDialog(qtTrId("friends_unfriend_confirmation_title"),
        qtTrId("friends_unfriend_confirmation").arg(name), gamewindow::makeYesNoButtons());
}

void TFriendsFriendListPageController::onConfirmDialogAccepted()
{
    // Copied and cleared before the storage check, so the account does not stay pending even if
    // the session has gone in the meantime.
    const std::uint32_t accountId = m_AccountAwaitingUnfriend;
    m_AccountAwaitingUnfriend = 0;
    const auto pStorage = storage();
    if (!pStorage)
        return;
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RemoveFriendAction, accountId));
    pStorage->removeFriend(accountId);
    emit pStorage->friendListChanged();
}

} // namespace dravo::friends
