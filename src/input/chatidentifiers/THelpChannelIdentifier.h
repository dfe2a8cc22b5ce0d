#pragma once

#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"

namespace dravo::chat {

// The server's help channel: an ordinary numbered channel with a caption of its own.
class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier {
public:
    static constexpr std::uint16_t HelpChannelId = 7;

    THelpChannelIdentifier();

    QString getDisplayText() const override;
};

} // namespace dravo::chat
