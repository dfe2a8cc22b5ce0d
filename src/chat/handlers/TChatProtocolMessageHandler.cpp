#include "chat/handlers/TChatProtocolMessageHandler.h"

#include "chat/storage/TChatChannelStorage.h"

namespace dravo::chat {

void TChatProtocolMessageHandler::handleCloseChannelMessage(
    const protobuf::protocol::GameserverMessageCloseChannel &CloseChannelMessage)
{
    m_pChatChannelStorage->closeServerChannel(static_cast<std::uint16_t>(CloseChannelMessage.channel_id()));
}

} // namespace dravo::chat
