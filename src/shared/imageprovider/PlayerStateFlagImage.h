#pragma once

#include <QString>

namespace dravo::shared {

// The image providers of the player-state flag strip and of the two flags
// the status panel shows beside it.
constexpr const char *PlayerStateFlagsProviderName = "playerstate-flags";
constexpr const char *PlayerKillerFlagsProviderName = "playerstate-playerkiller-flags";
constexpr const char *GuildWarFlagProviderName = "playerstate-guildwar-flag";

// "image://playerstate-flags/<n>"; flags above 99 sit 71 frames earlier in the strip.
QString getPlayerStateFlagImageUrl(int flag);

} // namespace dravo::shared
