#include "cyclopedia/staticdata/StaticDataTables.h"

#include <algorithm>

namespace dravo::cyclopedia {

namespace {

TStaticContentInformation &contentInformation()
{
    static TStaticContentInformation information;
    return information;
}

TStaticMapData &mapData()
{
    static TStaticMapData areas;
    return areas;
}

template<typename TRecord, typename TKey>
void sortBy(std::vector<TRecord> &records, TKey TRecord::*key)
{
    std::stable_sort(records.begin(), records.end(),
        [key](const TRecord &left, const TRecord &right) { return left.*key < right.*key; });
}

} // namespace

void storeStaticContentInformation(TStaticContentInformation information)
{
    sortBy(information.m_Monsters, &TStaticMonster::m_RaceID);
    std::stable_sort(information.m_Bosses.begin(), information.m_Bosses.end(),
        [](const TStaticBoss &left, const TStaticBoss &right) { return left.m_RaceID < right.m_RaceID; });
    sortBy(information.m_Achievements, &TStaticAchievement::m_ID);
    sortBy(information.m_Houses, &TStaticHouse::m_HouseID);
    sortBy(information.m_Quests, &TStaticQuest::m_ID);
    contentInformation() = std::move(information);
}

void storeStaticMapData(TStaticMapData areas)
{
    sortBy(areas, &THouseMapArea::m_HouseID);
    mapData() = std::move(areas);
}

const TStaticContentInformation &getStaticContentInformation()
{
    return contentInformation();
}

const TStaticMapData &getStaticMapData()
{
    return mapData();
}

THouseMapArea findHouseMapArea(std::uint32_t houseID)
{
    const TStaticMapData &areas = mapData();
    const auto found = std::lower_bound(areas.begin(), areas.end(), houseID,
        [](const THouseMapArea &area, std::uint32_t id) { return area.m_HouseID < id; });
    if (found != areas.end() && found->m_HouseID == houseID)
        return *found;
    THouseMapArea empty;
    empty.m_HouseID = houseID;
    return empty;
}

} // namespace dravo::cyclopedia
