/*
 * Passes an empty name and the fixed id 7 upwards; the caption comes from the translation instead.
 */
#include "input/chatidentifiers/THelpChannelIdentifier.h"

namespace dravo::chat {

THelpChannelIdentifier::THelpChannelIdentifier()
    : TChannelIDChatChannelIdentifier(QString(), HelpChannelId)
{
}

QString THelpChannelIdentifier::getDisplayText() const
{
    return qtTrId("chat_channel_name_help");
}

} // namespace dravo::chat
