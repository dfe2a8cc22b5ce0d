#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The server's messages to the player.
class TServerLogChannelIdentifier : public TChatChannelIdentifierBase {
public:
    QString getDisplayText() const override;
    int getKind() const override;
};

} // namespace dravo::chat
