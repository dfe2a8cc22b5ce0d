/*
 * Holds sounds in two lists: those to play now and those waiting for their dueTime.
 * addPendingSounds stamps the waiting ones without a signal, and update later moves them over and
 * emits soundsToPlayChanged. The times passed in must come from one clock, since update compares
 * them directly.
 */
#include "sound/storage/TSoundStorage.h"

#include <algorithm>

namespace dravo::sound {

TSoundStorage::TSoundStorage(::shared::TMilliseconds impactDelay)
    : m_ImpactDelay(impactDelay)
{
}

TSoundStorage::~TSoundStorage() = default;

void TSoundStorage::setSoundsToPlay(std::vector<TSoundEffectToPlay> sounds, ::shared::TMilliseconds time)
{
    m_SoundsToPlay = std::move(sounds);
    m_LastChangeTime = time;
    emit soundsToPlayChanged();
}

void TSoundStorage::addPendingSounds(std::vector<TSoundEffectToPlay> sounds, ::shared::TMilliseconds time)
{
    for (TSoundEffectToPlay &sound : sounds) {
        // With an impact delay of 300, a message at 1000 is due at 1300: update(1299) leaves it,
        // update(1300) moves it.
        sound.dueTime = time + m_ImpactDelay;
        m_PendingSounds.push_back(std::move(sound));
    }
}

void TSoundStorage::update(::shared::TMilliseconds now)
{
    const auto isDue = [now](const TSoundEffectToPlay &sound) { return sound.dueTime <= now; };
    // Returning here keeps listeners from being signalled when nothing has changed.
    if (std::none_of(m_PendingSounds.begin(), m_PendingSounds.end(), isDue))
        return;
    // A stable partition keeps arrival order both in the sounds moved and in those still waiting.
    const auto firstWaiting = std::stable_partition(m_PendingSounds.begin(), m_PendingSounds.end(), isDue);
    m_SoundsToPlay.insert(m_SoundsToPlay.end(), m_PendingSounds.begin(), firstWaiting);
    m_PendingSounds.erase(m_PendingSounds.begin(), firstWaiting);
    emit soundsToPlayChanged();
}

} // namespace dravo::sound
