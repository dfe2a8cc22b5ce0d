#pragma once

#include "cyclopedia/analytics/TAnalyticsStorages.h"
#include "renderer/frame/IFrameUpdatedStorage.h"

#include <memory>

namespace dravo::effects {
class TEffectStorage;
}
namespace dravo::game {
class TCooldownStorage;
}
namespace dravo::sound {
class TSoundStorage;
}
namespace dravo::worldmap {
class TAmbientLightStorage;
class TWorldMapStorage;
} // namespace dravo::worldmap

namespace dravo::renderer {

// Advances everything of a session that changes with time to the moment the
// next frame will be on screen, once per frame and always in the same order,
// so that a frame shows one consistent moment. Any storage may be missing.
class TNextFrameUpdater {
public:
    TNextFrameUpdater(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<IFrameUpdatedStorage> pTextStorage,
        std::shared_ptr<game::TCooldownStorage> pCooldownStorage,
        std::shared_ptr<worldmap::TAmbientLightStorage> pAmbientLightStorage,
        cyclopedia::TAnalyticsStorages analyticsStorages,
        std::shared_ptr<sound::TSoundStorage> pSoundStorage);
    virtual ~TNextFrameUpdater();

    virtual void updateForNextFrame(const ::shared::TMilliseconds &timestamp);

private:
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<effects::TEffectStorage> m_pEffectStorage;
    std::shared_ptr<IFrameUpdatedStorage> m_pTextStorage;
    std::shared_ptr<game::TCooldownStorage> m_pCooldownStorage;
    std::shared_ptr<worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    cyclopedia::TAnalyticsStorages m_analyticsStorages;
    std::shared_ptr<sound::TSoundStorage> m_pSoundStorage;
};

} // namespace dravo::renderer
