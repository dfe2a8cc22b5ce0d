#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

namespace dravo::chat {

// The conversation with non-player characters.
class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    QString getDisplayText() const override;
    int getKind() const override;
};

} // namespace dravo::chat
