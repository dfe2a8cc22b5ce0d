#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace dravo::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace dravo::appearances
namespace dravo::config {
class TClientOptions;
}
namespace dravo::worldmap {
class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace dravo::worldmap
namespace dravo::renderer {
class TRenderVolumeProvider;
class TWorldMapCameraViewport;
} // namespace dravo::renderer

namespace dravo::game {

// The objects of a small world of its own, such as the preview of a house:
// it shares the session's appearances and clock and has private options, map
// and view. It only keeps them together for as long as the preview lives.
class TGameWorldVolumeStorage {
public:
    TGameWorldVolumeStorage(std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<config::TClientOptions> pClientOptions,
        std::shared_ptr<::shared::IClockService> pClockService,
        std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
        std::shared_ptr<worldmap::TWorldMapStorage> pStorage,
        std::shared_ptr<worldmap::TWorldMapRenderProvider> pRenderProvider,
        std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
        std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport);
    virtual ~TGameWorldVolumeStorage();

    virtual std::shared_ptr<worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const;
    virtual std::shared_ptr<renderer::TWorldMapCameraViewport> getCameraViewport() const;
    virtual std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const;
    virtual std::shared_ptr<::shared::IClockService> getClockService() const;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getWorldMapViewport() const;
    virtual std::shared_ptr<worldmap::TWorldMapStorage> getWorldMapStorage() const;
    virtual std::shared_ptr<renderer::TRenderVolumeProvider> getRenderVolumeProvider() const;

private:
    // Released from the last to the first: the view before the world it shows.
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<renderer::TWorldMapCameraViewport> m_pCameraViewport;
};

} // namespace dravo::game
