#pragma once

#include <functional>

namespace dravo::input {

// How interface sounds are played. The sound subsystem stands above the game
// actions and registers its player here; until it has, such sounds are silent.
using TUserInterfaceSoundPlayer = std::function<void(int soundID)>;

void setUserInterfaceSoundPlayer(TUserInterfaceSoundPlayer player);
void playUserInterfaceSound(int soundID);

} // namespace dravo::input
