#pragma once

#include "assets/staticdata/StaticDataRecords.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

struct TStaticHouse {
    std::uint32_t m_HouseID = 0;
    QString m_Name;
    QString m_Description;
    std::uint16_t m_Size = 0;
    std::uint8_t m_Beds = 0;
    std::int32_t m_Rent = 0;
    QString m_Town;
    bool m_GuildHall = false;
    bool m_Shop = false;
    worldmap::TWorldMapCoordinate m_Position;
};

// What the static data asset holds, each list in the order of the file.
struct TStaticContentInformation {
    std::vector<TStaticMonster> m_Monsters;
    std::vector<TStaticBoss> m_Bosses;
    std::vector<TStaticAchievement> m_Achievements;
    std::vector<TStaticHouse> m_Houses;
    std::vector<TStaticQuest> m_Quests;
};

} // namespace dravo::cyclopedia
