#include "input/gameactions/UserInterfaceSound.h"

#include <utility>

namespace dravo::input {
namespace {

// Set once at start and cleared at exit, both on the main thread like every
// game action.
TUserInterfaceSoundPlayer &soundPlayer()
{
    static TUserInterfaceSoundPlayer player;
    return player;
}

} // namespace

void setUserInterfaceSoundPlayer(TUserInterfaceSoundPlayer player)
{
    soundPlayer() = std::move(player);
}

void playUserInterfaceSound(int soundID, const std::shared_ptr<chat::TChatChannelIdentifierBase> &pSource)
{
    if (soundPlayer())
        soundPlayer()(soundID, pSource);
}

} // namespace dravo::input
