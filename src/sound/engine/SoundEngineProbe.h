#pragma once

namespace dravo::sound {

// Opens the default audio output device once and closes it again: whether the
// client can make any sound at all. With a device, the audio library is
// started with a short silence so that the first real sound does not wait
// for it. A probe begun before is waited for and its answer taken; any
// later call probes again.
bool probeSoundEngine();

// Begins the probe on a thread of its own, so that opening the device, which
// can take long with some sound systems, runs beside the rest of the start.
// Once is enough: a probe already begun and not yet taken stays the one.
void beginSoundEngineProbe();

} // namespace dravo::sound
