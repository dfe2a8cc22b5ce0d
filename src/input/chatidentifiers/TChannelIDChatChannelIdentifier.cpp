/*
 * Keeps the numeric id beside the base's name; isEqual compares both once it finds the kind
 * CHANNEL_ID.
 */
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"

namespace dravo::chat {

TChannelIDChatChannelIdentifier::TChannelIDChatChannelIdentifier(const QString &name, std::uint16_t channelId)
    : TChatChannelIdentifierBase(name)
    , m_channelId(channelId)
{
}

int TChannelIDChatChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::CHANNEL_ID);
}

} // namespace dravo::chat
