#pragma once

#include "renderer/creaturehud/TCreatureHUDRenderInfo.h"

#include <QObject>

#include <memory>
#include <vector>

namespace dravo::config {
class TClientOptions;
}
namespace dravo::creatures {
class TCreature;
class TCreatureStorage;
} // namespace dravo::creatures
namespace dravo::game {
class TPlayerData;
}

namespace dravo::worldmap {

class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

// What the head-up displays above the player and the other creatures show,
// as the client options set it.
struct TCreatureHUDOptions {
    bool playerHudEnabled = true;
    bool playerShowName = true;
    bool playerHudShowBars = true;
    bool playerHudShowArcs = false;
    bool playerShowHealth = true;
    bool playerShowMana = true;
    bool playerShowMarks = true;
    bool creatureHudEnabled = true;
    bool creatureShowName = true;
    bool creatureShowHealth = true;
    bool creatureShowMarks = true;
    bool creatureShowNpcIcon = true;
    float arcOpacity = 1.0F;
    float arcDistance = 0.25F;
    float arcHeight = 0.35F;
    int arcWidth = 10;
};

// Decides each frame which creatures get a head-up display and what it shows.
class TCreatureHUDRenderProvider : public QObject {
public:
    // Reads the options at once; the session connects the options' HUD group
    // signal to applyClientOptions.
    TCreatureHUDRenderProvider(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<TWorldMapViewport> pViewport,
        std::shared_ptr<TWorldMapRenderProvider> pWorldMapRenderProvider,
        std::shared_ptr<game::TPlayerData> pPlayerData,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TCreatureHUDRenderProvider() override;

    // Copies the HUD options as they are; the next frame uses them.
    void applyClientOptions();
    const TCreatureHUDOptions &getOptions() const;

    // One record per creature the map window shows, field by field, and the
    // own character always (where its options allow a HUD), even off screen.
    virtual std::vector<TCreatureHUDRenderInfo> getCreatureHUDRenderInfos() const;
    virtual TCreatureHUDRenderInfo createCreatureHUDRenderInfo(
        const std::shared_ptr<creatures::TCreature> &pCreature, int firstVisibleFloor) const;

private:
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    TCreatureHUDOptions m_Options;
};

} // namespace dravo::worldmap
