/*
 * Supplies a translated caption and the kind SERVER_LOG, by which isClosable recognises a channel
 * that stays open.
 */
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"

namespace dravo::chat {

QString TServerLogChannelIdentifier::getDisplayText() const
{
    return qtTrId("chat_channel_name_server_log");
}

int TServerLogChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::SERVER_LOG);
}

} // namespace dravo::chat
