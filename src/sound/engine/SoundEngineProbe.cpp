#include "sound/engine/SoundEngineProbe.h"

#include "sound/backend/ISoundBackend.h"
#include "sound/backend/SoundBackend.h"

#include <QtDebug>

#include <AL/alc.h>
#include <dlfcn.h>
#include <future>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace dravo::sound {

namespace {

std::mutex g_beginMutex;
std::future<TSoundEngineProbe> g_begunProbe;

// Whether OpenAL opens the default output device. OpenAL alone is loaded for
// the question, and stays loaded for the audio library, which plays through
// it: without a device, nothing else of the audio libraries is loaded.
bool openAlFindsADevice()
{
    void *pOpenAl = dlopen(DRAVO_OPENAL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (pOpenAl == nullptr) {
        qWarning().noquote() << "OpenAL could not be loaded:" << dlerror();
        return false;
    }
    auto *pOpenDevice = reinterpret_cast<decltype(alcOpenDevice) *>(dlsym(pOpenAl, "alcOpenDevice"));
    auto *pCloseDevice = reinterpret_cast<decltype(alcCloseDevice) *>(dlsym(pOpenAl, "alcCloseDevice"));
    ALCdevice *pDevice = pOpenDevice != nullptr && pCloseDevice != nullptr ? pOpenDevice(nullptr) : nullptr;
    if (pDevice == nullptr)
        return false;
    pCloseDevice(pDevice);
    return true;
}

TSoundEngineProbe openDeviceAndWarmUp()
{
    if (!openAlFindsADevice())
        return {};
    try {
        return TSoundEngineProbe(soundBackend().startAudio());
    } catch (const std::runtime_error &error) {
        // Without its audio library the client plays nothing, as without a device.
        qWarning().noquote() << error.what();
        return {};
    }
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
