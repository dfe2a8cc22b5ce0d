#pragma once

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"

#include <cstdint>

namespace dravo::chat {

// A channel that the server knows by a numeric id.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase {
public:
    TChannelIDChatChannelIdentifier(const QString &name, std::uint16_t channelId);

    int getKind() const override;
    std::uint16_t getChannelId() const { return m_channelId; }

private:
    std::uint16_t m_channelId;
};

} // namespace dravo::chat
