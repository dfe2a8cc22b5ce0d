/*
 * Hands the partner's name to the base, where it is both the caption and the text isEqual
 * compares.
 */
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"

namespace dravo::chat {

TMessageToChatChannelIdentifier::TMessageToChatChannelIdentifier(const QString &partnerName)
    : TChatChannelIdentifierBase(partnerName)
{
}

int TMessageToChatChannelIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::MESSAGE_TO);
}

} // namespace dravo::chat
