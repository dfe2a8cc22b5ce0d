#pragma once

#include <QString>

namespace dravo::shared {

// The image provider of the player-state flag strip.
constexpr const char *PlayerStateFlagsProviderName = "playerstate-flags";

// "image://playerstate-flags/<n>"; flags above 99 sit 71 frames earlier in the strip.
QString getPlayerStateFlagImageUrl(int flag);

} // namespace dravo::shared
