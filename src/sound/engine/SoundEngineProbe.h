#pragma once

#include <memory>

namespace dravo::sound {

// What a probe found. With a device, the audio library stays started as the
// probe left it for as long as the answer is kept, so that the sound objects
// made meanwhile find it running and do not start it again.
class TSoundEngineProbe {
public:
    TSoundEngineProbe() = default;
    explicit TSoundEngineProbe(std::shared_ptr<void> pKeepsStarted)
        : m_pKeepsStarted(std::move(pKeepsStarted))
    {
    }

    explicit operator bool() const { return m_pKeepsStarted != nullptr; }

private:
    std::shared_ptr<void> m_pKeepsStarted;
};

// Opens the default audio output device once and closes it again: whether the
// client can make any sound at all. Only OpenAL is loaded for the question;
// with a device, the audio library is loaded (soundBackend) and started with
// a short silence so that the first real sound does not wait for it. A probe
// begun before is waited for and its answer taken; any later call probes again.
TSoundEngineProbe probeSoundEngine();

// Begins the probe on a thread of its own, so that loading the audio library
// and opening the device, which can take long with some sound systems, run
// beside the rest of the start.
// Once is enough: a probe already begun and not yet taken stays the one.
void beginSoundEngineProbe();

} // namespace dravo::sound
