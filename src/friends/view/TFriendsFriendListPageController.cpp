#include "friends/view/TFriendsFriendListPageController.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsFriendListStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendsPageModels.h"
#include "game/IGameSession.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TMessageDialogController.h"
#include "input/gameactions/TGameActionValue.h"
#include "proto/ClientCyclopediaMessages.pb.h"

#include <algorithm>

namespace dravo::friends {

namespace {

constexpr std::int32_t RequestFriendListAction = 0;
constexpr std::int32_t RemoveFriendAction = 9;
constexpr std::int32_t ChangeFriendGroupAction = 10;

} // namespace

TFriendsFriendListPageController::TFriendsFriendListPageController(
    QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pFriendList(std::make_unique<TFriendListSortProxyModel>())
    , m_pConfirmDialog(std::make_unique<gamewindow::TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmDialog->setCloseOnButtonClick(true);
    connect(m_pConfirmDialog.get(), &gamewindow::TMessageDialogController::acceptClicked, this,
        &TFriendsFriendListPageController::onConfirmDialogAccepted);
}

TFriendsFriendListPageController::~TFriendsFriendListPageController() = default;

void TFriendsFriendListPageController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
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
    if (!m_pGameSession)
        return nullptr;
    const auto pFriends = m_pGameSession->getFriendsStorage();
    return pFriends ? pFriends->getFriendsFriendListStorage() : nullptr;
}

std::shared_ptr<TFriendsProtocolMessageHandler> TFriendsFriendListPageController::handler() const
{
    return m_pGameSession ? m_pGameSession->getFriendsProtocolMessageHandler() : nullptr;
}

void TFriendsFriendListPageController::sendAction(
    std::int32_t Action, std::uint32_t AccountID, std::int32_t Group)
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    protobuf::protocol::GameclientMessageFriendSystemAction message;
    message.set_action(Action);
    if (AccountID != 0)
        message.set_value_2(AccountID);
    if (Group >= 0)
        message.set_value_3(Group);
    emit pHandler->sendFriendSystemAction(message);
}

void TFriendsFriendListPageController::showDialogTab()
{
    m_Connections.disconnectAll();
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_Connections.add(connect(pStorage.get(), &TFriendsFriendListStorage::friendListChanged, this,
        &TFriendsFriendListPageController::updateFriendList));
    updateFriendList();
    sendAction(RequestFriendListAction);
}

void TFriendsFriendListPageController::hideDialogTab() { }

void TFriendsFriendListPageController::updateFriendList()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    m_pFriendList->model().setElements(pStorage->friendList());
    m_pFriendList->refilterAndSort();
}

void TFriendsFriendListPageController::showAccountDetails(int AccountIDRaw)
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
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
    const EFriendGroup current = found == friends.end() ? EFriendGroup::NoFriend : found->friendGroup;

    // The entries act only for the session they were made in: after a logout
    // or a new login they send nothing.
    const std::weak_ptr<game::IGameSession> pMenuSession = m_pGameSession;
    const auto forMenuSession = [this, pMenuSession](auto act) {
        return [this, pMenuSession, act] {
            const auto pSession = pMenuSession.lock();
            if (pSession && pSession == m_pGameSession)
                act();
        };
    };
    pMenu->clearEntries();
    const std::pair<const char *, EFriendGroup> groups[] { { "friends_changefriendgroup_contacts",
                                                               EFriendGroup::Contact },
        { "friends_changefriendgroup_friends", EFriendGroup::Friend },
        { "friends_changefriendgroup_close_friends", EFriendGroup::CloseFriend } };
    for (const auto &[textId, group] : groups) {
        gamewindow::TContextMenuEntryItem *pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(current == group);
        connect(pEntry, &gamewindow::TContextMenuEntryItem::triggered, this,
            forMenuSession([this, accountId, group = group] { changeFriendGroup(accountId, group); }));
    }
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("friends_unfriend"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        forMenuSession([this, accountId] { askToUnfriend(accountId); }));
    pMenu->requestShow();
}

void TFriendsFriendListPageController::changeFriendGroup(std::uint32_t AccountID, EFriendGroup Group)
{
    const std::int32_t group = friendshipGroupToProtocol(Group);
    sendAction(ChangeFriendGroupAction, AccountID, group);
    if (const auto pStorage = storage()) {
        pStorage->changeFriendGroup(AccountID, Group);
        emit pStorage->friendListChanged();
    }
}

void TFriendsFriendListPageController::askToUnfriend(std::uint32_t AccountID)
{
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
    const std::uint32_t accountId = m_AccountAwaitingUnfriend;
    m_AccountAwaitingUnfriend = 0;
    const auto pStorage = storage();
    if (!pStorage)
        return;
    sendAction(RemoveFriendAction, accountId);
    pStorage->removeFriend(accountId);
    emit pStorage->friendListChanged();
}

} // namespace dravo::friends
