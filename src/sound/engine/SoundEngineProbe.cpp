#include "sound/engine/SoundEngineProbe.h"

#include <AL/alc.h>
#include <SFML/Audio/SoundBuffer.hpp>
#include <array>

namespace dravo::sound {

bool probeSoundEngine()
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

} // namespace dravo::sound
