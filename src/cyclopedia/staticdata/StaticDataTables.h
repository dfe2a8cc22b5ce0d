#pragma once

#include "assets/staticdata/StaticDataRecords.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// The houses stand on the map; their records are in TStaticContentInformation.h
// and TStaticMapData.h.
struct THouseMapArea;
struct TStaticContentInformation;
struct TStaticHouse;
using TStaticMapData = std::vector<THouseMapArea>;

// The process-wide tables of the static data, sorted by id for the dialogs
// that look monsters, bosses, achievements and houses up. Each installation
// replaces a table as a whole; quest names only ever add up, the first name
// given for an id staying. Called from another thread, an installer hands the
// tables to the main thread, where they are read, and returns at once.
void installStaticDataTables(TStaticContentInformation information);
void installHouseMapAreas(TStaticMapData houseMapAreas);

const std::vector<TStaticMonster> &getMonsterRaces();
const std::vector<TStaticBoss> &getBossRaces();
const std::vector<TStaticAchievement> &getAchievements();
const std::vector<TStaticHouse> &getHouses();
const QHash<std::uint32_t, QString> &getQuestNames();
const TStaticMapData &getHouseMapAreas();

// An id the table does not hold gives a house of that id named
// "dummy_unknown" (translated), with zero numbers and entrance.
TStaticHouse findHouseById(std::uint32_t houseID);
// An id the table does not hold gives a zero-sized area at (0, 0, 0).
THouseMapArea findHouseMapAreaById(std::uint32_t houseID);
// A race among the monsters, then the bosses; one neither holds gives a
// monster of that id without name or look.
TStaticMonster findMonsterRaceById(std::uint16_t raceID);
// The race of one table; a default record (id 0, no name, no look) for an
// id the table does not hold.
TStaticMonster getMonsterRaceInfo(std::uint16_t raceID);
TStaticMonster getBossRaceInfo(std::uint16_t raceID);
// The race's name among the monsters, then the bosses, each word begun with
// a capital, else the translated name of an unknown monster.
QString getRaceName(std::uint16_t raceID);

} // namespace dravo::cyclopedia
