#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The entry of the server's channel list that creates the player's own
// private channel; its caption is the name the server gives the entry.
class TOwnPrivateChannelToOpenIdentifier : public TChatChannelIdentifierBase {
public:
    explicit TOwnPrivateChannelToOpenIdentifier(const QString &name);

    int getKind() const override;
};

} // namespace dravo::chat
