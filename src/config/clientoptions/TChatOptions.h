/*
 * Carries the chat settings as one value; its comparison, in which channel order counts, lets
 * TClientOptions::setChatOptions skip the signal when nothing changed.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace dravo::config {

struct TChatOptions {
    std::vector<std::uint16_t> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions &other) const
    {
        return openChannels == other.openChannels && chatModeOn == other.chatModeOn &&
            lootChannelOpen == other.lootChannelOpen;
    }
    bool operator!=(const TChatOptions &other) const { return !(*this == other); }
};

} // namespace dravo::config
