#pragma once

#include "friends/values/EFriendGroup.h"
#include "proto/ClientCyclopediaMessages.pb.h"

#include <cstdint>
#include <memory>

namespace dravo::game {
class IGameSession;
}

namespace dravo::friends {

class TFriendsProtocolMessageHandler;
class TFriendsStorage;

// The friend-system actions the social dialog's pages send.
enum EFriendSystemAction : std::int32_t {
    RequestFriendListAction = 0,
    RequestInvitesAction = 1,
    RequestBlacklistAction = 2,
    InviteAccountAction = 3,
    DeclineInviteAction = 5,
    WithdrawInviteAction = 6,
    BlacklistAccountAction = 7,
    UnblacklistAccountAction = 8,
    RemoveFriendAction = 9,
    ChangeFriendGroupAction = 10,
    RequestBadgesAction = 12,
    SetBadgeVisibilityAction = 13,
    RequestVisibilityAction = 15,
    StoreVisibilityAction = 16,
};

using TFriendSystemActionMessage = protobuf::protocol::GameclientMessageFriendSystemAction;

// The session's friend storage and handler; null without a session.
std::shared_ptr<TFriendsStorage> friendsStorageOf(const std::shared_ptr<game::IGameSession> &pSession);
std::shared_ptr<TFriendsProtocolMessageHandler> friendsHandlerOf(
    const std::shared_ptr<game::IGameSession> &pSession);

// An action of that kind, naming the account unless it is 0.
TFriendSystemActionMessage friendSystemAction(EFriendSystemAction action, std::uint32_t accountId = 0);
// Sends through the session's handler; nothing without a session.
void sendFriendSystemAction(
    const std::shared_ptr<game::IGameSession> &pSession, const TFriendSystemActionMessage &message);

// What a menu entry of a page does when triggered: only while the session it
// was made in is still the page's, so that nothing is sent after a logout.
template<typename TPage, typename TAct>
auto whileMenuSessionLasts(TPage *pPage, TAct act)
{
    const std::weak_ptr<game::IGameSession> pMenuSession = pPage->gameSession();
    return [pPage, pMenuSession, act] {
        const auto pSession = pMenuSession.lock();
        if (pSession && pSession == pPage->gameSession())
            act(pSession);
    };
}

} // namespace dravo::friends
