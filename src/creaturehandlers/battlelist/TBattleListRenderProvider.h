#pragma once

#include "creatures/battlelist/TBattleListDrawCommand.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace dravo::config {
class TClientOptions;
}

namespace dravo::worldmap {
class TWorldMapViewport;
}

namespace dravo::creatures {

class TCreatureStorage;

// Builds the battle list's rows from the creatures around the user's
// character, one per creature in ascending id, and keeps the tutorial markers
// that point at rows. It also decides the age order: a creature that comes
// into view after the first build gets a new serial, so it sorts last.
class TBattleListRenderProvider : public QObject {
    Q_OBJECT

public:
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
        std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
        std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TBattleListRenderProvider() override;

    // Empty without the user's own creature.
    virtual std::vector<TBattleListDrawCommand> createDrawCommands();

    // At most one marker per creature; a new one replaces the old.
    void setTutorialMarker(std::uint32_t creatureID, std::int32_t markerID);
    void clearTutorialMarkers();
    const std::map<std::uint32_t, std::int32_t> &tutorialMarkers() const { return m_TutorialMarkers; }

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::map<std::uint32_t, std::int32_t> m_TutorialMarkers;
    // The creatures the previous build listed.
    std::set<std::uint32_t> m_KnownCreatureIDs;
};

} // namespace dravo::creatures
