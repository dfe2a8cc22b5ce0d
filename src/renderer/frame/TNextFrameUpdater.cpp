/*
 * Hands one timestamp to the storages of a session in a fixed sequence: world map, effects, texts,
 * cooldowns, ambient light, analytics, sounds. Null pointers are skipped on each call, so a
 * session without some of them still advances the rest.
 */
#include "renderer/frame/TNextFrameUpdater.h"

#include "effects/storage/TEffectStorage.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "sound/storage/TSoundStorage.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapStorage.h"

namespace dravo::renderer {

// The pointers are taken by value and moved in, so the updater shares ownership and a storage
// cannot disappear between two frames.
TNextFrameUpdater::TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<IFrameUpdatedStorage> pTextStorage,
    std::shared_ptr<game::TCooldownStorage> pCooldownStorage,
    std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLightStorage,
    cyclopedia::TAnalyticsStorages analyticsStorages, std::shared_ptr<sound::TSoundStorage> pSoundStorage)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pCooldownStorage(std::move(pCooldownStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_analyticsStorages(std::move(analyticsStorages))
    , m_pSoundStorage(std::move(pSoundStorage))
{
}

TNextFrameUpdater::~TNextFrameUpdater() = default;

void TNextFrameUpdater::updateForNextFrame(const ::shared::TMilliseconds &timestamp)
{
    if (m_pWorldMapStorage)
        m_pWorldMapStorage->advanceAnimations(timestamp);
    if (m_pEffectStorage)
        m_pEffectStorage->update(timestamp);
    if (m_pTextStorage)
        m_pTextStorage->update(timestamp);
    if (m_pCooldownStorage)
        m_pCooldownStorage->removeExpiredCooldowns(timestamp);
    if (m_pAmbientLightStorage)
        m_pAmbientLightStorage->update(timestamp);
    // Held by value, not through a pointer, so there is no null test here as there is for the
    // neighbours.
    m_analyticsStorages.updateForFrame(timestamp);
    if (m_pSoundStorage)
        m_pSoundStorage->update(timestamp);
}

} // namespace dravo::renderer
