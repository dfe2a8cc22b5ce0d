/*
 * Declares a store that takes in server map messages and hands the result to views as const
 * references to containers ordered by id or coordinate. Map data enter through applyMapData, which
 * has private helpers for the parts of a message, while the player's moves arrive through the
 * slots. Signals without arguments carry no data, so a receiver reads the matching getter again.
 * The static data are held by shared ownership; the spatial indexes belong to this object alone.
 */
#pragma once

#include "cyclopedia/map/WorldMapAreaData.h"
#include "cyclopedia/staticdata/TMonsterRaceID.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace dravo::protobuf::protocol {
// A forward declaration is enough for a reference parameter and keeps the generated protobuf
// header out of this one. Code that builds or reads a message has to include that header itself.
class GameserverMessageCyclopediaMapData;
}

namespace dravo::cyclopedia {

class TCyclopediaMapStaticDataStorage;
struct TCyclopediaMapIndexes;

// The zoom at which the cyclopedia map shows a place.
using TMapScaleFactor = float;

struct TCyclopediaMapAreaEntry {
    std::uint16_t areaId = 0;
    // 0 to 3.
    std::int32_t state = 0;
    float value = 0.0F;
};

struct TCyclopediaMapAreaDonation {
    std::uint16_t areaId = 0;
    bool flag = false;
    std::uint64_t amount = 0;
};

struct TCyclopediaMapSubAreaMonster {
    TMonsterRaceID raceId = 0;
    // 0, 1 or 2.
    std::int32_t state = 0;
};

// The cyclopedia map of the session as the server reveals it: explored areas
// and sub-areas, viewpoints, passages, raids, donations, the monsters known
// per sub-area, the area the player is in and the player's position. The
// places that the map draws and hit-tests are kept in spatial indexes.
class TCyclopediaMapStorage : public QObject {
    Q_OBJECT

public:
    TCyclopediaMapStorage();
    // Defined outside the header because std::unique_ptr needs the full type of the indexes to
    // delete them, and here that type is only declared. Defaulted in the class, it would fail to
    // compile wherever the type is still incomplete.
    ~TCyclopediaMapStorage() override;

    void setStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    // Hands out the member pointer itself; copy it to share in the ownership of the current static
    // data.
    const std::shared_ptr<TCyclopediaMapStaticDataStorage> &getStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

    // Applies the parts of one map data message; an unknown state value
    // throws std::runtime_error before the part it is in changes anything.
    void applyMapData(const protobuf::protocol::GameserverMessageCyclopediaMapData &message);

    void setClickedArea(std::uint16_t areaId);
    float lookupAreaValue(std::uint16_t areaId) const;
    bool lookupAreaFlag(std::uint16_t areaId) const;

    // Like the other container getters, this gives a view of the live data and not a snapshot. Do
    // not hold iterators across a change of the storage, since erasing an element invalidates
    // those that point to it.
    const std::map<std::uint16_t, TCyclopediaMapAreaEntry> &getAreaEntries() const { return m_areaEntries; }
    const std::map<std::uint16_t, TCyclopediaMapAreaDonation> &getAreaDonations() const
    {
        return m_areaDonations;
    }
    const std::set<std::uint16_t> &getExploredSubAreas() const { return m_exploredSubAreas; }
    const std::set<std::uint16_t> &getExplorableSubAreas() const { return m_explorableSubAreas; }
    const std::set<worldmap::TWorldMapCoordinate> &getActiveRaids() const { return m_activeRaids; }
    const std::map<std::uint16_t, std::uint8_t> &getImminentRaidLevelByArea() const
    {
        return m_imminentRaidLevelByArea;
    }
    const std::map<std::uint16_t, std::uint8_t> &getImminentRaidLevelBySubArea() const
    {
        return m_imminentRaidLevelBySubArea;
    }
    std::uint16_t getViewpointSubAreaId() const { return m_viewpointSubAreaId; }
    // A number stored on its own, not the size of the map that getViewpoints returns.
    std::uint8_t getViewpointCount() const { return m_viewpointCount; }
    const std::map<worldmap::TWorldMapCoordinate, std::int32_t> &getViewpoints() const
    {
        return m_viewpoints;
    }
    const std::map<std::uint16_t, std::vector<TCyclopediaMapSubAreaMonster>> &getSubAreaMonsters() const
    {
        return m_subAreaMonsters;
    }
    // A const map has no operator[], so look a race up with find. That also tells a race without
    // an entry apart from one stored as false.
    const std::map<TMonsterRaceID, bool> &getMonsterRaceKnowledge() const { return m_monsterRaceKnowledge; }
    const std::map<worldmap::TWorldMapCoordinate, std::vector<std::uint16_t>> &getPassages() const
    {
        return m_passages;
    }
    // The spatial indexes, declared in TCyclopediaMapIndexes.h.
    const TCyclopediaMapIndexes &getIndexes() const { return *m_pIndexes; }
    const worldmap::TWorldMapAreaEntry &getPlayerPositionArea() const { return m_playerPositionArea; }
    const worldmap::TWorldMapCoordinate &getPlayerPosition() const { return m_playerPosition; }
    std::uint16_t getClickedAreaId() const { return m_clickedAreaId; }
    std::uint64_t getAreaDonationThreshold() const { return m_areaDonationThreshold; }
    std::uint16_t getPlayerAreaId() const { return m_playerAreaId; }

signals:
    void passagesChanged();
    void viewpointsChanged();
    void activeRaidsChanged();
    void playerPositionChanged();
    // The argument type is spelled with its full namespace because moc records it as text, and
    // string-based connections are matched on that text.
    void activeRaidAdded(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate);
    // moc keeps the alias name for the second argument, so a string-based connection written with
    // float would not match, although the C++ type is the same.
    void imminentRaidAnnouncement(dravo::worldmap::TWorldMapCoordinate WorldMapCoordinate,
        dravo::cyclopedia::TMapScaleFactor MapScaleFactor);
    void clickedAreaChanged();
    void areaAndSubAreaDataChanged();
    void areaDonationsChanged();
    void playerAreaChanged();

public slots:
    // The session follows the player creature's moves into the slot below and
    // calls this when a player creature enters.
    void onPlayerCreatureAddedToGameSession();
    void onPlayerPositionWasUpdated(dravo::worldmap::TWorldMapCoordinate Position);

private:
    // The helpers are templates, so the message part types need not be named in this header. Their
    // bodies must be visible where they are instantiated.
    template<typename TPart>
    void applyAreaUnlock(const TPart &unlock);
    template<typename TPart>
    void applyRaid(const TPart &raid);
    template<typename TPart>
    void applyImminentRaid(const TPart &raid);
    template<typename TPart>
    void applyViewpoints(const TPart &viewpoints);
    template<typename TParts>
    void applyPassages(const TParts &passages);
    template<typename TParts>
    void applySubAreaMonsters(const TParts &subAreas);
    template<typename TPart>
    void applyAreaDonations(const TPart &donations);
    void rebuildActiveRaidIndex();
    void setPlayerPositionArea();

    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
    std::map<std::uint16_t, TCyclopediaMapAreaEntry> m_areaEntries;
    std::map<std::uint16_t, TCyclopediaMapAreaDonation> m_areaDonations;
    std::set<std::uint16_t> m_exploredSubAreas;
    std::set<std::uint16_t> m_explorableSubAreas;
    std::set<worldmap::TWorldMapCoordinate> m_activeRaids;
    std::map<std::uint16_t, std::uint8_t> m_imminentRaidLevelByArea;
    std::map<std::uint16_t, std::uint8_t> m_imminentRaidLevelBySubArea;
    std::uint16_t m_viewpointSubAreaId = 0;
    std::uint8_t m_viewpointCount = 0;
    std::map<worldmap::TWorldMapCoordinate, std::int32_t> m_viewpoints;
    // A vector keeps its order and does not itself rule out a race listed twice; finding one race
    // takes a linear scan.
    std::map<std::uint16_t, std::vector<TCyclopediaMapSubAreaMonster>> m_subAreaMonsters;
    std::map<TMonsterRaceID, bool> m_monsterRaceKnowledge;
    std::map<worldmap::TWorldMapCoordinate, std::vector<std::uint16_t>> m_passages;
    // getIndexes dereferences this without a check, so it must point to an object whenever that
    // getter is called.
    std::unique_ptr<TCyclopediaMapIndexes> m_pIndexes;
    worldmap::TWorldMapAreaEntry m_playerPositionArea;
    worldmap::TWorldMapCoordinate m_playerPosition;
    std::uint16_t m_clickedAreaId = 0;
    std::uint64_t m_areaDonationThreshold = 0;
    // Starts at 0 like the other plain numbers here, so that reading it before a message has
    // arrived gives a defined value.
    std::uint16_t m_playerAreaId = 0;
};

} // namespace dravo::cyclopedia
