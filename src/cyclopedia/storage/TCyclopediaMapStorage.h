#pragma once

#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QObject>

#include <memory>

namespace dravo::creatures {
class TCreature;
}

namespace dravo::cyclopedia {

class TCyclopediaMapStaticDataStorage;

// The zoom at which the cyclopedia map shows a place.
using TMapScaleFactor = float;

// The cyclopedia map of the session: the character's position and the static map data.
class TCyclopediaMapStorage : public QObject {
    Q_OBJECT

public:
    TCyclopediaMapStorage() = default;

    std::weak_ptr<creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStorage)
    {
        m_pCyclopediaMapStaticDataStorage = std::move(pStorage);
    }
    const std::shared_ptr<TCyclopediaMapStaticDataStorage> &getCyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

signals:
    // A raid started at this place.
    void activeRaidAdded(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    // A raid is about to start at this place, best seen at this zoom.
    void imminentRaidAnnouncement(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate,
        dravo::cyclopedia::TMapScaleFactor MapScaleFactor);

public slots:
    void onPlayerCreatureAddedToGameSession(std::weak_ptr<dravo::creatures::TCreature> pPlayer)
    {
        m_pPlayerCreature = std::move(pPlayer);
    }

private:
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
};

} // namespace dravo::cyclopedia
