#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/types/AppearanceConversion.h"
#include "appearances/types/TAppearanceType.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/movement/TCreatureMovementSpeedCalculator.h"
#include "creatures/storage/TCreatureStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "network/ManualClock.h"
#include "renderer/TSolidColorSpriteInfo.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "renderer/volume/TRenderVolumeProvider.h"
#include "worldmap/light/TAmbientLightStorage.h"
#include "worldmap/storage/TWorldMapField.h"
#include "worldmap/storage/TWorldMapStorage.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

namespace dravo::testsupport {

// An object whose picture is one solid colour, so that a test can find its
// sprite in the draw list or on screen.
class TSolidColorObject : public appearances::TObjectAppearanceInstance {
public:
    TSolidColorObject(const appearances::TAppearanceType &type, QColor color, QSize size)
        : TObjectAppearanceInstance(type, appearances::TAnimationInfo {})
        , m_pSpriteInfo(std::make_shared<TSolidColorSpriteInfo>(color, size))
    {
    }

    const std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> &getCurrentSpriteInfo() const override
    {
        return m_pSpriteInfo;
    }

private:
    std::shared_ptr<appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
};

// The storages of a session around the player at (100, 100, 7), with the
// render provider on top, as the session wires them.
class TRenderProviderWorld {
public:
    using TFlags = std::function<void(appearances::TAppearanceType &)>;

    TRenderProviderWorld()
    {
        m_pSpeed->setSpeedFormula(100, 10, -300);
        m_pSpeed->setBeatDuration(50);
        centreOn(Player);
        m_pCreatures->setPlayerCreatureID(PlayerID);
    }

    // Streams the map around the centre, as the server does when the player
    // moves: the viewport's block, whose origin is on the centre's floor,
    // projected onto its top floor.
    void centreOn(const worldmap::TWorldMapCoordinate &centre)
    {
        m_pMapViewport->setCenter(centre);
        const worldmap::TWorldMapCuboid volume = m_pMapViewport->worldMapVolume();
        const int shift = centre.z - volume.origin().z;
        m_pStorage->setStoredVolume(
            worldmap::TWorldMapCuboid(worldmap::TWorldMapCoordinate(volume.origin().x + shift,
                                          volume.origin().y + shift, volume.origin().z),
                volume.extent()));
    }

    // A new appearance type with the flags given, living as long as the world.
    const appearances::TAppearanceType &type(const TFlags &flags = {})
    {
        appearances::TAppearanceType type;
        type.m_ID = static_cast<std::uint16_t>(1000 + m_Types.size());
        type = appearances::completeFrameGroups(std::move(type));
        if (flags)
            flags(type);
        m_Types.push_back(std::move(type));
        return m_Types.back();
    }

    std::shared_ptr<TSolidColorObject> object(
        QColor color, const TFlags &flags = {}, QSize size = QSize(32, 32))
    {
        return std::make_shared<TSolidColorObject>(type(flags), color, size);
    }

    // Adds the thing by the stacking rules of the field, which must lie in the stored map.
    template<typename TInstance>
    std::shared_ptr<TInstance> put(
        const worldmap::TWorldMapCoordinate &field, std::shared_ptr<TInstance> pInstance)
    {
        const auto pField = m_pStorage->fieldOrCreate(field);
        if (!pField)
            throw std::out_of_range("the field lies outside the stored map");
        pField->addAppearanceInstance(pInstance);
        return pInstance;
    }

    const std::vector<worldmap::TAppearanceInstanceSpriteDrawCommandInfoCompact> &frame()
    {
        m_pVolume->updateRenderVolume();
        m_pRenderProvider->update(m_FrameTime);
        return *m_pRenderProvider->drawCommandInfos();
    }

    static constexpr std::uint32_t PlayerID = 1;
    static inline const worldmap::TWorldMapCoordinate Player { 100, 100, 7 };

    std::deque<appearances::TAppearanceType> m_Types;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage =
        std::make_shared<worldmap::TWorldMapStorage>(m_pSpeed, m_pClock);
    std::shared_ptr<worldmap::TWorldMapViewport> m_pMapViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pVolume =
        std::make_shared<renderer::TRenderVolumeProvider>(m_pMapViewport, m_pStorage);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLight =
        std::make_shared<worldmap::TAmbientLightStorage>(0);
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(1000);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pRenderProvider =
        std::make_shared<worldmap::TWorldMapRenderProvider>(
            m_pVolume, m_pStorage, m_pCreatures, m_pAmbientLight, m_pEffects, m_pOptions, nullptr);
    ::shared::TMilliseconds m_FrameTime = 1000000;
};

} // namespace dravo::testsupport
