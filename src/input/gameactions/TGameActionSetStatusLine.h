#pragma once

#include "input/gameactions/TGameActionColoredText.h"

namespace dravo::input {

// Shows a text in the game window's status line.
using TGameActionSetStatusLine = TGameActionColoredText<100>;

} // namespace dravo::input
