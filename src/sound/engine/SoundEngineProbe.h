#pragma once

namespace dravo::sound {

// Opens the default audio output device once and closes it again: whether the
// client can make any sound at all. With a device, the audio library is
// started with a short silence so that the first real sound does not wait
// for it.
bool probeSoundEngine();

} // namespace dravo::sound
