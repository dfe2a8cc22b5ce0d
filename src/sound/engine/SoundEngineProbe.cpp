#include "sound/engine/SoundEngineProbe.h"

#include "sound/backend/ISoundBackend.h"
#include "sound/backend/SoundBackend.h"

#include <QtDebug>

#include <future>
#include <mutex>
#include <stdexcept>
#include <system_error>

namespace dravo::sound {

namespace {

std::mutex g_beginMutex;
std::future<TSoundEngineProbe> g_begunProbe;

TSoundEngineProbe openDeviceAndWarmUp()
{
    try {
        return TSoundEngineProbe(soundBackend().openDefaultDevice());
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
