#pragma once

#include <cstdint>

namespace dravo::chat {

// The server's channel ids that the chat treats apart.

inline bool isAdvertisingChannelId(std::uint16_t channelId)
{
    return channelId == 5 || channelId == 6;
}

inline bool isHelpChannelId(std::uint16_t channelId)
{
    return channelId == 7;
}

// The private channels that players own.
inline bool isPrivateChannelId(std::uint16_t channelId)
{
    return channelId >= 10 && channelId <= 9999;
}

// Guild channels, whose message their owner edits.
inline bool isGuildChannelId(std::uint16_t channelId)
{
    return channelId >= 10000 && channelId <= 19999;
}

inline bool isTeamFinderChannelId(std::uint16_t channelId)
{
    return channelId >= 20000 && channelId <= 29999;
}

// Guild and team-finder channels tell who enters and leaves.
inline bool hasJoinLeaveMessages(std::uint16_t channelId)
{
    return isGuildChannelId(channelId) || isTeamFinderChannelId(channelId);
}

} // namespace dravo::chat
