#include "sound/engine/SoundEngineProbe.h"

#include <AL/alc.h>
#include <SFML/Audio/SoundBuffer.hpp>
#include <array>
#include <future>
#include <mutex>
#include <system_error>

namespace dravo::sound {

namespace {

std::mutex g_beginMutex;
std::future<bool> g_begunProbe;

bool openDeviceAndWarmUp()
{
    ALCdevice *pDevice = alcOpenDevice(nullptr);
    if (pDevice == nullptr)
        return false;
    alcCloseDevice(pDevice);
    const std::array<sf::Int16, 64> silence {};
    sf::SoundBuffer warmUp;
    warmUp.loadFromSamples(silence.data(), silence.size(), 1, 44100);
    return true;
}

} // namespace

bool probeSoundEngine()
{
    std::future<bool> begun;
    {
        const std::lock_guard<std::mutex> lock(g_beginMutex);
        begun = std::move(g_begunProbe);
    }
    return begun.valid() ? begun.get() : openDeviceAndWarmUp();
}

void beginSoundEngineProbe()
{
    const std::lock_guard<std::mutex> lock(g_beginMutex);
    if (g_begunProbe.valid())
        return;
    try {
        g_begunProbe = std::async(std::launch::async, openDeviceAndWarmUp);
    } catch (const std::system_error &) {
        // Without a thread the probe runs where its answer is asked for.
    }
}

} // namespace dravo::sound
