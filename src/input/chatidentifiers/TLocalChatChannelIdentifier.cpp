/*
 * Supplies a translated caption and the kind LOCAL_CHAT, by which isClosable recognises a channel
 * that stays open.
 */
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"

namespace dravo::chat {

QString TLocalChatChannelIdentifier::getDisplayText() const
{
    return qtTrId("chat_channel_name_local_chat");
}

int TLocalChatChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::LOCAL_CHAT);
}

} // namespace dravo::chat
