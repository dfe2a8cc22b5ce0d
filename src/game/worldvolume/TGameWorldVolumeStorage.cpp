/*
 * Keeps together the shared objects that world map code needs and hands them out through getters.
 * The constructor stores what it is given, and nothing below replaces a pointer afterwards, so a
 * getter returns the same object for as long as this one lives.
 */
#include "game/worldvolume/TGameWorldVolumeStorage.h"

#include <utility>

namespace dravo::game {

// The pointers are taken by value and moved into the members, so a caller that moves its own in
// causes no extra reference counting. None is tested: a null passed here comes back as null from
// its getter.
TGameWorldVolumeStorage::TGameWorldVolumeStorage(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
    std::shared_ptr<worldmap::TWorldMapStorage> pStorage,
    std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport)
    : m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
    , m_pViewport(std::move(pViewport))
    , m_pStorage(std::move(pStorage))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pCameraViewport(std::move(pCameraViewport))
{
}

// Gives up only this object's shares. Anything still held elsewhere, for instance through a
// pointer obtained from a getter, lives on.
TGameWorldVolumeStorage::~TGameWorldVolumeStorage() = default;

// Like the getters below, returns a shared pointer by value, so the caller becomes a co-owner.
std::shared_ptr<worldmap::TWorldMapRenderProvider> TGameWorldVolumeStorage::getWorldMapRenderProvider() const
{
    return m_pRenderProvider;
}

std::shared_ptr<renderer::TWorldMapCameraViewport> TGameWorldVolumeStorage::getCameraViewport() const
{
    return m_pCameraViewport;
}

std::shared_ptr<appearances::TAppearanceInstanceFactory>
TGameWorldVolumeStorage::getAppearanceInstanceFactory() const
{
    return m_pAppearanceInstanceFactory;
}

std::shared_ptr<::shared::IClockService> TGameWorldVolumeStorage::getClockService() const
{
    return m_pClockService;
}

std::shared_ptr<worldmap::TWorldMapViewport> TGameWorldVolumeStorage::getWorldMapViewport() const
{
    return m_pViewport;
}

std::shared_ptr<worldmap::TWorldMapStorage> TGameWorldVolumeStorage::getWorldMapStorage() const
{
    return m_pStorage;
}

std::shared_ptr<renderer::TRenderVolumeProvider> TGameWorldVolumeStorage::getRenderVolumeProvider() const
{
    return m_pRenderVolumeProvider;
}

} // namespace dravo::game
