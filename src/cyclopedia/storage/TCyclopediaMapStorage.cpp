/*
 * Turns the server's map messages into the session's map state and keeps the spatial indexes for
 * drawing in step with it. applyMapData() hands each part of a message to its own apply method,
 * which converts ids and positions, updates the maps and sets, and emits a signal where the views
 * have to follow. Passages, viewpoints and active raids live twice, once by position and once in
 * m_pIndexes, so a change to one has to reach the other before the signal goes out. Player
 * position and clicked area come in through separate methods.
 */
#include "cyclopedia/storage/TCyclopediaMapStorage.h"

#include "cyclopedia/handlers/ProtocolValues.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/storage/TCyclopediaMapIndexes.h"
#include "proto/CyclopediaMessages.pb.h"
#include "protocol/reader/CoordinateConversion.h"
#include "shared/valuetypes/CheckedEnum.h"

namespace dravo::cyclopedia {

namespace {

using protocol::worldMapCoordinateOf;

// Sent along with the raid announcement: 1/16 for a sub-area and 1/64 for an area, so the two
// differ by a factor of four.
constexpr TMapScaleFactor SubAreaRaidScale = 0.0625F;
constexpr TMapScaleFactor AreaRaidScale = 0.015625F;
constexpr std::int32_t RaidStarted = 0;
constexpr std::int32_t RaidEnded = 1;
// Upper bound for the unlock state; 0 to 3 pass the check.
constexpr std::int32_t HighestAreaState = 3;
// Serves both as the highest state accepted and as the one that marks a viewpoint as found in the
// index.
constexpr std::int32_t ViewpointFound = 1;

// Wraps a single position in a cuboid of one field in each direction, the form in which the area
// index takes its entries.
worldmap::TWorldMapAreaEntry fieldEntry(
    const worldmap::TWorldMapCoordinate &position, worldmap::TGenericWorldMapAreaData data)
{
    return { worldmap::TWorldMapCuboid(position, worldmap::TWorldMapExtent(1, 1, 1)), std::move(data) };
}

} // namespace

// Until the first position arrives the player's area has zero width and height, so it covers no
// field.
TCyclopediaMapStorage::TCyclopediaMapStorage()
    : m_pIndexes(std::make_unique<TCyclopediaMapIndexes>())
    , m_playerPositionArea(worldmap::TWorldMapCuboid({}, worldmap::TWorldMapExtent(0, 0, 1)),
          worldmap::TPlayerPositionMapAreaData())
{
}

// Defined here because deleting the indexes needs the complete TCyclopediaMapIndexes, which this
// file includes.
TCyclopediaMapStorage::~TCyclopediaMapStorage() = default;

void TCyclopediaMapStorage::setStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    m_pStaticDataStorage = std::move(pStaticDataStorage);
}

void TCyclopediaMapStorage::applyMapData(
    const protobuf::protocol::GameserverMessageCyclopediaMapData &message)
{
    // One message carries at most one of these three; the first one wins.
    if (message.has_area_unlock())
        applyAreaUnlock(message.area_unlock());
    else if (message.has_raid())
        applyRaid(message.raid());
    else if (message.has_imminent_raid())
        applyImminentRaid(message.imminent_raid());
    if (message.has_viewpoints())
        applyViewpoints(message.viewpoints());
    // Called without a presence test, as repeated fields have none; an empty list makes this and
    // the next call do nothing.
    applyPassages(message.passages());
    applySubAreaMonsters(message.subarea_monsters());
    // Runs after the sub-area lists, which write to the same map, so for a race named in both this
    // single value is the one that stays.
    if (message.has_monster_knowledge()) {
        m_monsterRaceKnowledge[static_cast<TMonsterRaceID>(message.monster_knowledge().race_id())] =
            message.monster_knowledge().known();
    }
    if (message.has_area_donations())
        applyAreaDonations(message.area_donations());
    if (message.has_player_area()) {
        m_playerAreaId = static_cast<std::uint16_t>(message.player_area().area_id());
        emit playerAreaChanged();
    }
}

// The template argument is deduced from the call in applyMapData(). The body stands in this file
// alone, so a call from another source file would not link.
template<typename TPart>
void TCyclopediaMapStorage::applyAreaUnlock(const TPart &unlock)
{
    // Collected in a local map and moved in once the list has been read through, so areas absent
    // from the message disappear. With a repeated area id, emplace keeps the first entry.
    std::map<std::uint16_t, TCyclopediaMapAreaEntry> areas;
    for (const auto &area : unlock.unlocked_areas()) {
        const auto areaId = static_cast<std::uint16_t>(area.area_id());
        areas.emplace(areaId,
            TCyclopediaMapAreaEntry {
                areaId, shared::checkedEnum<int>(area.unlock_state(), 0, HighestAreaState), area.share() });
    }
    m_areaEntries = std::move(areas);
    m_exploredSubAreas.clear();
    for (const std::uint32_t subAreaId : unlock.id_list_2())
        m_exploredSubAreas.insert(static_cast<std::uint16_t>(subAreaId));
    m_explorableSubAreas.clear();
    for (const std::uint32_t subAreaId : unlock.id_list_3())
        m_explorableSubAreas.insert(static_cast<std::uint16_t>(subAreaId));
    emit areaAndSubAreaDataChanged();
}

template<typename TPart>
void TCyclopediaMapStorage::applyRaid(const TPart &raid)
{
    const worldmap::TWorldMapCoordinate position = worldMapCoordinateOf(raid.position());
    // A start goes through even for a position already in the set. An end rebuilds the index just
    // when it removed something, and other states are ignored.
    if (raid.raid_state() == RaidStarted) {
        m_activeRaids.insert(position);
        // Comes before activeRaidAdded, so that a receiver looking up the position finds the raid
        // in the index.
        rebuildActiveRaidIndex();
        emit activeRaidAdded(position);
    } else if (raid.raid_state() == RaidEnded && m_activeRaids.erase(position) > 0) {
        rebuildActiveRaidIndex();
    }
}

// Stores the raid level per sub-area or area and announces it just when it rises. With level 2
// stored, a 3 is stored and announced, a 2 changes nothing, and a 1 is stored silently; a later 2
// then counts as rising again.
template<typename TPart>
void TCyclopediaMapStorage::applyImminentRaid(const TPart &raid)
{
    const bool forSubArea = raid.has_subarea_id();
    const auto key = static_cast<std::uint16_t>(forSubArea ? raid.subarea_id() : raid.area_id());
    auto &levels = forSubArea ? m_imminentRaidLevelBySubArea : m_imminentRaidLevelByArea;
    const auto level = static_cast<std::uint8_t>(raid.stage());
    const auto stored = levels.find(key);
    // An id not seen before is treated as level 0, so a first level of 0 is stored without an
    // announcement.
    const bool rising = stored == levels.end() ? level != 0 : level > stored->second;
    if (stored != levels.end() && stored->second == level)
        return;
    // Written before the test for static data, so the level is remembered even when no label can
    // be looked up.
    levels[key] = level;
    if (!rising || !m_pStaticDataStorage)
        return;
    worldmap::TWorldMapCoordinate label;
    if (forSubArea) {
        const auto &subAreas = m_pStaticDataStorage->getSubAreas();
        if (const auto found = subAreas.find(key); found != subAreas.end())
            label = found->second.labelCoordinate;
    } else {
        const auto &areas = m_pStaticDataStorage->getAreas();
        if (const auto found = areas.find(key); found != areas.end())
            label = found->second.labelCoordinate;
    }
    emit imminentRaidAnnouncement(label, forSubArea ? SubAreaRaidScale : AreaRaidScale);
}

template<typename TPart>
void TCyclopediaMapStorage::applyViewpoints(const TPart &viewpoints)
{
    // Checked before the old list goes, so that a bad state leaves it whole.
    for (const auto &viewpoint : viewpoints.found_viewpoints())
        shared::checkedEnum<int>(viewpoint.found_state(), 0, ViewpointFound);
    m_viewpointSubAreaId = static_cast<std::uint16_t>(viewpoints.viewpoints_value_1());
    m_viewpointCount = static_cast<std::uint8_t>(viewpoints.viewpoints_value_2());
    m_viewpoints.clear();
    // The index holds the same viewpoints as m_viewpoints and has to be emptied with it, or places
    // from the previous list would still be drawn.
    m_pIndexes->viewpoints.clear();
    for (const auto &viewpoint : viewpoints.found_viewpoints()) {
        const worldmap::TWorldMapCoordinate position = worldMapCoordinateOf(viewpoint.position());
        m_viewpoints[position] = viewpoint.found_state();
        worldmap::insertArea(m_pIndexes->viewpoints,
            fieldEntry(
                position, worldmap::TViewpointMapAreaData { viewpoint.found_state() == ViewpointFound }));
    }
    // The map redraws its viewpoints once for the whole list.
    emit viewpointsChanged();
}

// Merges into the stored passages: positions not named in the message keep their entry. That is
// why the index is refilled from m_passages and not from the message.
template<typename TParts>
void TCyclopediaMapStorage::applyPassages(const TParts &passages)
{
    if (passages.empty())
        return;
    for (const auto &passage : passages) {
        std::vector<std::uint16_t> ids;
        ids.reserve(static_cast<std::size_t>(passage.passage_values_size()));
        for (const std::uint32_t id : passage.passage_values())
            ids.push_back(static_cast<std::uint16_t>(id));
        m_passages[worldMapCoordinateOf(passage.position())] = std::move(ids);
    }
    // A passage sent again replaces its entry instead of adding a second one.
    m_pIndexes->passages.clear();
    for (const auto &[position, ids] : m_passages)
        worldmap::insertArea(m_pIndexes->passages,
            fieldEntry(position, worldmap::TPassageMapAreaData { false, ids, position }));
    // Signals once for each passage received, not for each one stored: two received with ten
    // stored give two signals, all after the index is complete.
    for (int i = 0; i < passages.size(); ++i)
        emit passagesChanged();
}

// Replaces the monster list of each sub-area named and leaves the others alone. Knowledge is kept
// per race and not per sub-area, so the last mention of a race decides it everywhere.
template<typename TParts>
void TCyclopediaMapStorage::applySubAreaMonsters(const TParts &subAreas)
{
    for (const auto &subArea : subAreas) {
        std::vector<TCyclopediaMapSubAreaMonster> monsters;
        monsters.reserve(static_cast<std::size_t>(subArea.monster_races_size()));
        for (const auto &race : subArea.monster_races()) {
            const auto raceId = static_cast<TMonsterRaceID>(race.race_id());
            m_monsterRaceKnowledge[raceId] = race.known();
            // Just 1 and 2 are kept as states; anything else becomes 0, so a 7 is stored as 0
            // instead of being rejected.
            const std::int32_t state =
                race.race_state() == 1 || race.race_state() == 2 ? race.race_state() : 0;
            monsters.push_back({ raceId, state });
        }
        m_subAreaMonsters[static_cast<std::uint16_t>(subArea.subarea_id())] = std::move(monsters);
    }
}

template<typename TPart>
void TCyclopediaMapStorage::applyAreaDonations(const TPart &donations)
{
    // Replaces the previous donations as a whole; an area missing from the message has no entry
    // afterwards, and lookupAreaFlag() then answers false for it.
    std::map<std::uint16_t, TCyclopediaMapAreaDonation> areaDonations;
    for (const auto &donation : donations.donations()) {
        const auto areaId = static_cast<std::uint16_t>(donation.area_id());
        areaDonations.emplace(
            areaId, TCyclopediaMapAreaDonation { areaId, donation.donation_flag(), donation.amount() });
    }
    m_areaDonations = std::move(areaDonations);
    emit areaDonationsChanged();
    m_areaDonationThreshold = donations.donations_total();
    emit areaDonationsChanged();
}

void TCyclopediaMapStorage::rebuildActiveRaidIndex()
{
    m_pIndexes->activeRaids.clear();
    // With no raid left the loop below would not run and so would not signal; this branch tells
    // the map to remove the last one.
    if (m_activeRaids.empty()) {
        emit activeRaidsChanged();
        return;
    }
    for (const worldmap::TWorldMapCoordinate &position : m_activeRaids) {
        worldmap::insertArea(
            m_pIndexes->activeRaids, fieldEntry(position, worldmap::TActiveRaidMapAreaData()));
        emit activeRaidsChanged();
    }
}

void TCyclopediaMapStorage::setClickedArea(std::uint16_t areaId)
{
    // Stops a repeated click on the same area from signalling again.
    if (areaId == m_clickedAreaId)
        return;
    m_clickedAreaId = areaId;
    emit clickedAreaChanged();
}

// Gives 0 for an area that the last unlock message did not list.
float TCyclopediaMapStorage::lookupAreaValue(std::uint16_t areaId) const
{
    const auto found = m_areaEntries.find(areaId);
    return found == m_areaEntries.end() ? 0.0F : found->second.value;
}

// False can mean either that the area has no donation entry or that its flag is off.
bool TCyclopediaMapStorage::lookupAreaFlag(std::uint16_t areaId) const
{
    const auto found = m_areaDonations.find(areaId);
    return found != m_areaDonations.end() && found->second.flag;
}

// Brings no position of its own, so the area is rebuilt from the one last stored.
void TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession()
{
    setPlayerPositionArea();
}

void TCyclopediaMapStorage::onPlayerPositionWasUpdated(dravo::worldmap::TWorldMapCoordinate Position)
{
    // Stored first, because setPlayerPositionArea() reads the member.
    m_playerPosition = Position;
    setPlayerPositionArea();
}

// Replaces the whole entry, giving the player's area the size of one field, and signals even when
// the position is unchanged.
void TCyclopediaMapStorage::setPlayerPositionArea()
{
    m_playerPositionArea = fieldEntry(m_playerPosition, worldmap::TPlayerPositionMapAreaData());
    emit playerPositionChanged();
}

} // namespace dravo::cyclopedia
