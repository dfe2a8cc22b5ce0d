#pragma once

#include <cstdint>

namespace dravo::game {

// The player's walking logic as the server's answers reach it: a refused step
// (the server turned the player to this direction) and a stop of the walk.
// The movement intent handler of a live session implements it.
class IPlayerMovementIntentHandler {
public:
    virtual ~IPlayerMovementIntentHandler() = default;
    virtual void onSnapBack(std::uint8_t lookDirection) = 0;
    virtual void clearTarget() = 0;
};

} // namespace dravo::game
