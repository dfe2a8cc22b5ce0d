/*
 * Hands the entry's name to the base; two such keys are equal when their names match exactly.
 */
#include "input/chatidentifiers/TOwnPrivateChannelToOpenIdentifier.h"

namespace dravo::chat {

TOwnPrivateChannelToOpenIdentifier::TOwnPrivateChannelToOpenIdentifier(const QString &name)
    : TChatChannelIdentifierBase(name)
{
}

int TOwnPrivateChannelToOpenIdentifier::getKind() const
{
    return static_cast<int>(EChatChannelIdentifierKind::OWN_PRIVATE_CHANNEL_TO_OPEN);
}

} // namespace dravo::chat
