#pragma once

#include "input/gameactions/TGameActionColoredText.h"

namespace dravo::input {

// Shows a text to the player as a message in the game window.
using TGameActionAddTextMessage = TGameActionColoredText<157>;

} // namespace dravo::input
