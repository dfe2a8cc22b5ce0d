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
std::future<TSoundEngineProbe> g_begunProbe;

TSoundEngineProbe openDeviceAndWarmUp()
{
    ALCdevice *pDevice = alcOpenDevice(nullptr);
    if (pDevice == nullptr)
        return {};
    alcCloseDevice(pDevice);
    const std::array<sf::Int16, 64> silence {};
    // The audio library runs while any of its objects lives: this one keeps
    // it running for the answer's keeper.
    auto pWarmUp = std::make_shared<sf::SoundBuffer>();
    pWarmUp->loadFromSamples(silence.data(), silence.size(), 1, 44100);
    return TSoundEngineProbe(std::move(pWarmUp));
}

} // namespace

TSoundEngineProbe probeSoundEngine()
{
    std::future<TSoundEngineProbe> begun;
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
