/*
 * Keeps three list models filled from the session's invite storage while the tab is shown, and
 * builds the context menus for their rows. Showing the tab connects to the storage's change
 * signals, fills the models from what is stored and then requests fresh lists; hiding it drops the
 * connections. A chosen menu entry sends a request and leaves the models alone, so a row changes
 * once the storage reports a change. The session may be null, in which case no menu opens.
 */
#include "friends/view/TFriendsInvitesPageController.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "friends/storage/TFriendsInviteStorage.h"
#include "friends/storage/TFriendsStorage.h"
#include "friends/view/FriendSystemActions.h"
#include "friends/view/FriendsPageModels.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"

#include <QLoggingCategory>

#include <stdexcept>

Q_LOGGING_CATEGORY(friendsInvitesLog, "dravo.friends.invites")

namespace dravo::friends {

namespace {

// Null when the session has no friends storage, so callers test the result before using it.
std::shared_ptr<TFriendsInviteStorage> inviteStorageOf(const std::shared_ptr<game::IGameSession> &pSession)
{
    const auto pFriends = friendsStorageOf(pSession);
    return pFriends ? pFriends->getFriendsInviteStorage() : nullptr;
}

} // namespace

// The models are created once here and later refilled, never replaced, which is what lets the
// header declare their properties CONSTANT.
TFriendsInvitesPageController::TFriendsInvitesPageController()
    : m_pReceivedInvites(std::make_unique<TInviteListModel>())
    , m_pSentInvites(std::make_unique<TInviteListModel>())
    , m_pBlacklist(std::make_unique<TBlacklistModel>())
{
}

// Defined here because the header only forward-declares the model classes, and unique_ptr needs
// the complete types to delete them.
TFriendsInvitesPageController::~TFriendsInvitesPageController() = default;

// Stores the session and nothing more. The connections to its storage are made by showDialogTab,
// so a shown page has to be hidden before the session changes; TSocialDialogController does so by
// closing the dialog first.
void TFriendsInvitesPageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

QObject *TFriendsInvitesPageController::receivedInvites() const
{
    return m_pReceivedInvites.get();
}

QObject *TFriendsInvitesPageController::sentInvites() const
{
    return m_pSentInvites.get();
}

QObject *TFriendsInvitesPageController::blacklist() const
{
    return m_pBlacklist.get();
}

void TFriendsInvitesPageController::setShownListType(EShownListType Type)
{
    if (Type == m_ShownListType)
        return;
    m_ShownListType = Type;
    emit shownListTypeChanged();
}

void TFriendsInvitesPageController::showDialogTab()
{
    // Showing twice without a hide between would otherwise connect each slot twice and refill the
    // models twice per change.
    m_Connections.disconnectAll();
    setShownListType(ReceivedInvites);
    const auto pStorage = inviteStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    m_Connections.add(connect(pStorage.get(), &TFriendsInviteStorage::inviteListChanged, this,
        &TFriendsInvitesPageController::updateInviteLists));
    m_Connections.add(connect(pStorage.get(), &TFriendsInviteStorage::blacklistChanged, this,
        &TFriendsInvitesPageController::updateBlacklist));
    // What the storage already holds appears at once. The requests below are sent last, when the
    // connections that pick up the resulting changes are already in place.
    updateInviteLists();
    updateBlacklist();
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RequestInvitesAction));
    sendFriendSystemAction(m_pGameSession, friendSystemAction(RequestBlacklistAction));
}

void TFriendsInvitesPageController::hideDialogTab()
{
    // The models keep their last elements; the next showDialogTab refills them.
    m_Connections.disconnectAll();
}

// Replaces the contents of both models. Without a storage they stay as they are rather than being
// emptied.
void TFriendsInvitesPageController::updateInviteLists()
{
    if (const auto pStorage = inviteStorageOf(m_pGameSession)) {
        m_pReceivedInvites->setElements(pStorage->receivedInvites());
        m_pSentInvites->setElements(pStorage->sentInvites());
    }
}

void TFriendsInvitesPageController::updateBlacklist()
{
    if (const auto pStorage = inviteStorageOf(m_pGameSession))
        m_pBlacklist->setElements(pStorage->blacklist());
}

void TFriendsInvitesPageController::showContextMenuForReceivedInvite(uint InvitedAccountID)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    const std::uint32_t accountId = InvitedAccountID;
    // The menu controller is a shared instance, so entries of an earlier menu have to go first.
    pMenu->clearEntries();
    const std::pair<const char *, EFriendGroup> groups[] { { "friends_accept_invite_contact",
                                                               EFriendGroup::Contact },
        { "friends_accept_invite_friend", EFriendGroup::Friend },
        { "friends_accept_invite_closefriend", EFriendGroup::CloseFriend } };
    // One accept entry per group: choosing friends_accept_invite_closefriend, for example, answers
    // with EFriendGroup::CloseFriend. The capture is written group = group because C++17 does not
    // let a lambda capture a structured binding directly.
    for (const auto &[textId, group] : groups) {
        connect(pMenu->addEntry(qtTrId(textId), QString()), &gamewindow::TContextMenuEntryItem::triggered,
            this, whileMenuSessionLasts(this, [accountId, group = group](const auto &pSession) {
                if (const auto pHandler = friendsHandlerOf(pSession)) {
                    // An exception must not escape from a slot into Qt's signal delivery, so a
                    // runtime_error from sending is logged here.
                    try {
                        pHandler->sendInviteAnswer(accountId, group);
                    } catch (const std::runtime_error &error) {
                        qCWarning(friendsInvitesLog) << "Not accepting the invitation:" << error.what();
                    }
                }
            }));
    }
    pMenu->addSeparator();
    connect(pMenu->addEntry(qtTrId("friends_decline_invite"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        whileMenuSessionLasts(this, [accountId](const auto &pSession) {
            sendFriendSystemAction(pSession, friendSystemAction(DeclineInviteAction, accountId));
        }));
    connect(pMenu->addEntry(qtTrId("friends_blacklist_inviter"), QString()),
        &gamewindow::TContextMenuEntryItem::triggered, this,
        whileMenuSessionLasts(this, [accountId](const auto &pSession) {
            // Two separate requests for the same account: the invitation is declined first, then
            // its sender is blacklisted.
            sendFriendSystemAction(pSession, friendSystemAction(DeclineInviteAction, accountId));
            sendFriendSystemAction(pSession, friendSystemAction(BlacklistAccountAction, accountId));
        }));
    pMenu->requestShow();
}

void TFriendsInvitesPageController::showContextMenuForSentInvite(uint InvitedAccountID)
{
    showOneActionMenu("friends_cancel_invite", WithdrawInviteAction, InvitedAccountID);
}

void TFriendsInvitesPageController::showContextMenuForBlacklistedAccount(uint BlacklistedAccountID)
{
    showOneActionMenu("friends_remove_from_blacklist", UnblacklistAccountAction, BlacklistedAccountID);
}

// Builds a menu with a single entry that sends Action for AccountID. Action travels as a plain
// integer because the header does not declare EFriendSystemAction; callers pass its enumerators
// and it is cast back below.
void TFriendsInvitesPageController::showOneActionMenu(
    const char *pTextId, std::int32_t Action, std::uint32_t AccountID)
{
    gamewindow::TContextMenuController *pMenu = gamewindow::TContextMenuController::instance();
    if (!m_pGameSession || pMenu == nullptr)
        return;
    const auto action = static_cast<EFriendSystemAction>(Action);
    pMenu->clearEntries();
    connect(pMenu->addEntry(qtTrId(pTextId), QString()), &gamewindow::TContextMenuEntryItem::triggered, this,
        whileMenuSessionLasts(this, [action, AccountID](const auto &pSession) {
            sendFriendSystemAction(pSession, friendSystemAction(action, AccountID));
        }));
    pMenu->requestShow();
}

} // namespace dravo::friends
