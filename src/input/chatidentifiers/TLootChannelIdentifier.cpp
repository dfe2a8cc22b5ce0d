/*
 * Supplies a translated caption and the kind LOOT, which alone makes two such keys equal.
 */
#include "input/chatidentifiers/TLootChannelIdentifier.h"

namespace dravo::chat {

QString TLootChannelIdentifier::getDisplayText() const
{
    return qtTrId("chat_channel_name_loot");
}

int TLootChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::LOOT);
}

} // namespace dravo::chat
