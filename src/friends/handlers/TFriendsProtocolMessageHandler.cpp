#include "friends/handlers/TFriendsProtocolMessageHandler.h"

#include "friends/storage/TFriendsStorage.h"

#include <stdexcept>

namespace dravo::friends {
namespace {

constexpr std::int32_t AnswerInvitationAction = 4;
constexpr int HighestInviteAnswer = 3;

} // namespace

TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(
    std::shared_ptr<TFriendsStorage> pFriendsStorage)
    : m_pFriendsStorage(std::move(pFriendsStorage))
{
}

void TFriendsProtocolMessageHandler::sendInviteAnswer(std::uint32_t InvitationID, int Answer)
{
    protobuf::protocol::GameclientMessageFriendSystemAction message;
    message.set_action(AnswerInvitationAction);
    message.set_value_2(InvitationID);
    // The server knows the answers 0 to 3 only; they go out as they are.
    if (Answer < 0 || Answer > HighestInviteAnswer)
        throw std::runtime_error("unhandled enum value");
    message.set_value_3(Answer);
    emit sendFriendSystemAction(message);
}

} // namespace dravo::friends
