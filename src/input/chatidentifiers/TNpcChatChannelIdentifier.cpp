/*
 * Supplies a translated caption and the kind NPC_CHAT, which alone makes two such keys equal.
 */
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"

namespace dravo::chat {

QString TNpcChatChannelIdentifier::getDisplayText() const
{
    return qtTrId("chat_channel_name_npcs");
}

int TNpcChatChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::NPC_CHAT);
}

} // namespace dravo::chat
