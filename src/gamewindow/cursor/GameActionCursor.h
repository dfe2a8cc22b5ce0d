#pragma once

#include <memory>

namespace dravo::input {
class IGameAction;
}

namespace dravo::gamewindow {

// The cursor (an ECursor of the mouse cursor controller) that tells what a
// click would do: use, look, open, attack, walk, talk, a crosshair for moving
// and picking targets, the default cursor for anything else or no action. A
// smart click shows the cursor of what it does.
int getMouseCursorForGameAction(const std::shared_ptr<input::IGameAction> &pAction);

} // namespace dravo::gamewindow
