#pragma once

#include <memory>

namespace dravo::chat {
class TChatChannelIdentifierBase;
}

namespace dravo::input {

// The chat-channel storage stands above the input handling and answers
// through this: the identifier of the player's own open private channel,
// empty when the player has none open.
class IOwnPrivateChatChannel {
public:
    virtual ~IOwnPrivateChatChannel() = default;
    virtual std::shared_ptr<chat::TChatChannelIdentifierBase> getOwnPrivateChannel() const = 0;
};

} // namespace dravo::input
