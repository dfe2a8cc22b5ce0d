#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The local chat of the characters around the player.
class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    QString getDisplayText() const override;
    int getKind() const override;
};

} // namespace dravo::chat
