#pragma once

#include <functional>
#include <memory>

namespace dravo::chat {
class TChatChannelIdentifierBase;
}

namespace dravo::input {

// How interface sounds are played. The sound subsystem stands above the game
// actions and registers its player here; until it has, such sounds are silent.
// A chat sound names the channel it comes from, so that a muted channel
// stays quiet; other sounds have no source.
using TUserInterfaceSoundPlayer =
    std::function<void(int soundID, const std::shared_ptr<chat::TChatChannelIdentifierBase> &pSource)>;

void setUserInterfaceSoundPlayer(TUserInterfaceSoundPlayer player);
void playUserInterfaceSound(
    int soundID, const std::shared_ptr<chat::TChatChannelIdentifierBase> &pSource = {});

} // namespace dravo::input
