/*
 * Holds the name behind a channel key and decides when two keys mean the same channel. isEqual
 * picks its rule by kind and takes captions from the virtual getDisplayText, so a subclass that
 * overrides the caption also changes what is compared.
 */
#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"

namespace dravo::chat {

TChatChannelIdentifierBase::TChatChannelIdentifierBase(const QString &name)
    : m_name(name)
{
}

QString TChatChannelIdentifierBase::getDisplayText() const
{
    return m_name;
}

bool TChatChannelIdentifierBase::isEqual(const TChatChannelIdentifierBase &other) const
{
    // Only this object's kind is read, so the kinds must match beforehand: a local chat would
    // equal any identifier passed in.
    switch (static_cast<EChatChannelIdentifierKind>(getKind())) {
    case EChatChannelIdentifierKind::CHANNEL_ID: {
        const auto *pThis = dynamic_cast<const TChannelIDChatChannelIdentifier *>(this);
        const auto *pOther = dynamic_cast<const TChannelIDChatChannelIdentifier *>(&other);
        // The help channel's caption is its name: it equals a channel 7 only
        // of that very name.
        return pThis && pOther && pThis->getChannelId() == pOther->getChannelId() &&
            getDisplayText() == other.getDisplayText();
    }
    case EChatChannelIdentifierKind::MESSAGE_TO:
    case EChatChannelIdentifierKind::OWN_PRIVATE_CHANNEL_TO_OPEN:
        return getDisplayText() == other.getDisplayText();
    case EChatChannelIdentifierKind::LOCAL_CHAT:
    case EChatChannelIdentifierKind::SERVER_LOG:
    case EChatChannelIdentifierKind::NPC_CHAT:
    case EChatChannelIdentifierKind::LOOT:
        return true;
    }
    // Reached only with a kind outside the enum.
    return false;
}

bool TChatChannelIdentifierBase::isClosable() const
{
    return !isOfKind(*this, EChatChannelIdentifierKind::LOCAL_CHAT) &&
        !isOfKind(*this, EChatChannelIdentifierKind::SERVER_LOG);
}

} // namespace dravo::chat
