#pragma once

#include <cstdint>

namespace dravo::game {

// How the player's movement intents are paced against the movement on screen.
struct TPlayerMovementIntentHandlerConfiguration {
    std::uint64_t maxMillisecondsToFinishCurrentMovementBeforeSendNext = 0;
    double minPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

} // namespace dravo::game
