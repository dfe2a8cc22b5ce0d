/*
 * Builds friend-system messages and passes them to the session's protocol handler. The session
 * lookups turn a missing session into a null pointer, so the sending step needs only one check.
 */
#include "friends/view/FriendSystemActions.h"

#include "friends/handlers/TFriendsProtocolMessageHandler.h"
#include "game/IGameSession.h"

namespace dravo::friends {

std::shared_ptr<TFriendsStorage> friendsStorageOf(const std::shared_ptr<game::IGameSession> &pSession)
{
    return pSession ? pSession->getFriendsStorage() : nullptr;
}

std::shared_ptr<TFriendsProtocolMessageHandler> friendsHandlerOf(
    const std::shared_ptr<game::IGameSession> &pSession)
{
    return pSession ? pSession->getFriendsProtocolMessageHandler() : nullptr;
}

TFriendSystemActionMessage friendSystemAction(EFriendSystemAction action, std::uint32_t accountId)
{
    TFriendSystemActionMessage message;
    message.set_action(action);
    // Left unset for 0, so a request such as RequestFriendListAction carries no account field.
    if (accountId != 0)
        message.set_value_2(accountId);
    return message;
}

void sendFriendSystemAction(
    const std::shared_ptr<game::IGameSession> &pSession, const TFriendSystemActionMessage &message)
{
    // Covers both a null session and a session without a handler.
    if (const auto pHandler = friendsHandlerOf(pSession))
        emit pHandler->sendFriendSystemAction(message);
}

} // namespace dravo::friends
