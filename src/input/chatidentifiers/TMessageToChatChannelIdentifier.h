#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The private conversation with one player, named as it was typed or received.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    explicit TMessageToChatChannelIdentifier(const QString &partnerName);

    int getKind() const override;
};

} // namespace dravo::chat
