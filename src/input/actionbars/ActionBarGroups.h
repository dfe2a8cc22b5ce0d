#pragma once

#include <cstdint>

namespace dravo::input {

// The action bars come in three groups along the game window's edges.
bool isBottomActionBar(std::uint8_t actionBar);
bool isLeftActionBar(std::uint8_t actionBar);
bool isRightActionBar(std::uint8_t actionBar);

} // namespace dravo::input
