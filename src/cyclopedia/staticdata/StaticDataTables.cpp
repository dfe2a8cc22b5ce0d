/*
 * Holds one process-wide set of static data tables and answers lookups by id from it. An installer
 * sorts its records on the calling thread, then moves them into the shared tables on the main
 * thread. The lookups are binary searches, so they depend on that sorting. The find and get
 * functions that return a record give a copy, with a substitute for an unknown id, while the table
 * getters expose the live containers.
 */
#include "cyclopedia/staticdata/StaticDataTables.h"

#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "shared/textformatting/DisplayNames.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

struct TStaticDataTables {
    std::vector<TStaticMonster> monsterRaces;
    std::vector<TStaticBoss> bossRaces;
    std::vector<TStaticAchievement> achievements;
    std::vector<TStaticHouse> houses;
    QHash<std::uint32_t, QString> questNames;
    TStaticMapData houseMapAreas;
};

TStaticDataTables &tables()
{
    // Constructed on the first call, so readers that come before any installation find empty
    // tables.
    static TStaticDataTables tables;
    return tables;
}

// The key may be a member of a base of the record: bosses are sorted by their monster's race.
template<typename TRecord, typename TKey>
void sortBy(std::vector<TRecord> &records, TKey key)
{
    // std::sort is not stable: records with equal keys end up in no particular order, so which of
    // them a later lookup returns is not fixed.
    std::sort(records.begin(), records.end(),
        [key](const TRecord &left, const TRecord &right) { return left.*key < right.*key; });
}

// Needs records sorted ascending by the same key. The pointer leads into the vector and must not
// be kept across an installation, which replaces the contents.
template<typename TRecord, typename TKey, typename TID>
const TRecord *findBy(const std::vector<TRecord> &records, TKey key, TID id)
{
    const auto found = std::lower_bound(records.begin(), records.end(), id,
        [key](const TRecord &record, TID wanted) { return record.*key < wanted; });
    // lower_bound stops at the first key not below the id: among 3, 7 and 9 a search for 5 lands
    // on 7, so equality is checked; a search for 10 lands on the end, which must not be
    // dereferenced.
    return found != records.end() && (*found).*key == id ? &*found : nullptr;
}

// Readers run on the main thread only, so the tables change there alone.
template<typename TInstall>
void onMainThread(TInstall install)
{
    QCoreApplication *pApplication = QCoreApplication::instance();
    // Without an application object there is no main thread to queue to, so the installation runs
    // in place. A queued one waits for the main event loop, so an installation made directly on
    // the main thread can overtake it.
    if (!pApplication || QThread::currentThread() == pApplication->thread())
        install();
    else
        QMetaObject::invokeMethod(pApplication, std::move(install), Qt::QueuedConnection);
}

} // namespace

void installStaticDataTables(TStaticContentInformation information)
{
    sortBy(information.m_Monsters, &TStaticMonster::m_RaceID);
    sortBy(information.m_Bosses, &TStaticBoss::m_RaceID);
    sortBy(information.m_Achievements, &TStaticAchievement::m_ID);
    sortBy(information.m_Houses, &TStaticHouse::m_HouseID);
    // The lambda is mutable because a const capture could not be moved from; the tables would be
    // copied instead.
    onMainThread([information = std::move(information)]() mutable {
        TStaticDataTables &installed = tables();
        installed.monsterRaces = std::move(information.m_Monsters);
        installed.bossRaces = std::move(information.m_Bosses);
        installed.achievements = std::move(information.m_Achievements);
        installed.houses = std::move(information.m_Houses);
        for (const TStaticQuest &quest : information.m_Quests) {
            // QHash::insert would overwrite an existing name, hence the check. It also covers an
            // id repeated within the same information.
            if (!installed.questNames.contains(quest.m_ID))
                installed.questNames.insert(quest.m_ID, quest.m_Name);
        }
    });
}

void installHouseMapAreas(TStaticMapData houseMapAreas)
{
    // Sorted by the same house id that findHouseMapAreaById searches for. This table is installed
    // apart from the houses, so a house can be known while its map area is not.
    sortBy(houseMapAreas, &THouseMapArea::m_HouseID);
    onMainThread([houseMapAreas = std::move(houseMapAreas)]() mutable {
        tables().houseMapAreas = std::move(houseMapAreas);
    });
}

// The reference stays valid, but the next installation changes what it refers to, so iterators and
// element pointers should not outlive the current use.
const std::vector<TStaticMonster> &getMonsterRaces()
{
    return tables().monsterRaces;
}

const std::vector<TStaticBoss> &getBossRaces()
{
    return tables().bossRaces;
}

const std::vector<TStaticAchievement> &getAchievements()
{
    return tables().achievements;
}

const std::vector<TStaticHouse> &getHouses()
{
    return tables().houses;
}

const QHash<std::uint32_t, QString> &getQuestNames()
{
    return tables().questNames;
}

const TStaticMapData &getHouseMapAreas()
{
    return tables().houseMapAreas;
}

TStaticHouse findHouseById(std::uint32_t houseID)
{
    if (const TStaticHouse *pHouse = findBy(tables().houses, &TStaticHouse::m_HouseID, houseID))
        return *pHouse;
    TStaticHouse unknown;
    unknown.m_HouseID = houseID;
    // The id is kept and the three texts share one translated placeholder, so a caller can show
    // the result without testing for a miss.
    unknown.m_Name = unknown.m_Description = unknown.m_Town = qtTrId("dummy_unknown");
    return unknown;
}

THouseMapArea findHouseMapAreaById(std::uint32_t houseID)
{
    if (const THouseMapArea *pArea = findBy(tables().houseMapAreas, &THouseMapArea::m_HouseID, houseID))
        return *pArea;
    THouseMapArea unknown;
    unknown.m_HouseID = houseID;
    return unknown;
}

namespace {

// A race id present in both tables resolves to the monster. A boss is returned through its monster
// base, and null means that neither table has the id.
const TStaticMonster *findMonsterOrBoss(std::uint16_t raceID)
{
    if (const TStaticMonster *pMonster = findBy(tables().monsterRaces, &TStaticMonster::m_RaceID, raceID))
        return pMonster;
    return findBy(tables().bossRaces, &TStaticBoss::m_RaceID, raceID);
}

} // namespace

TStaticMonster findMonsterRaceById(std::uint16_t raceID)
{
    if (const TStaticMonster *pMonster = findMonsterOrBoss(raceID))
        return *pMonster;
    TStaticMonster unknown;
    unknown.m_RaceID = raceID;
    return unknown;
}

// Looks at the monsters alone, and a miss does not carry the requested id, unlike
// findMonsterRaceById.
TStaticMonster getMonsterRaceInfo(std::uint16_t raceID)
{
    const TStaticMonster *pMonster = findBy(tables().monsterRaces, &TStaticMonster::m_RaceID, raceID);
    return pMonster ? *pMonster : TStaticMonster();
}

TStaticMonster getBossRaceInfo(std::uint16_t raceID)
{
    const TStaticBoss *pBoss = findBy(tables().bossRaces, &TStaticBoss::m_RaceID, raceID);
    // The cast copies just the monster part of the record; whatever TStaticBoss adds is left
    // behind.
    return pBoss ? static_cast<const TStaticMonster &>(*pBoss) : TStaticMonster();
}

QString getRaceName(std::uint16_t raceID)
{
    const TStaticMonster *pMonster = findMonsterOrBoss(raceID);
    // Capitals are applied to the returned text, while the stored name keeps its spelling.
    return pMonster ? shared::capitalizeWords(pMonster->m_Name) : qtTrId("monsters_unknown_name");
}

} // namespace dravo::cyclopedia
