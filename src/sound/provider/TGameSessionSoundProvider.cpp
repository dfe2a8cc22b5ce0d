/*
 * Passes the storage's news of sounds to play on to its own listeners as a signal.
 */
#include "sound/provider/TGameSessionSoundProvider.h"

#include "sound/storage/TSoundStorage.h"

namespace dravo::sound {

TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pSoundStorage)
    : m_pSoundStorage(std::move(pSoundStorage))
{
    // The storage may be null; then nothing is connected and the signal comes only from direct
    // calls to the slot.
    if (m_pSoundStorage) {
        m_Connections.add(connect(m_pSoundStorage.get(), &TSoundStorage::soundsToPlayChanged, this,
            &TGameSessionSoundProvider::onSoundsToPlayChanged));
    }
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

void TGameSessionSoundProvider::onSoundsToPlayChanged()
{
    emit soundsToPlayChanged();
}

} // namespace dravo::sound
