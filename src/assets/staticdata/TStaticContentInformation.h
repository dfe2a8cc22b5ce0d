#pragma once

#include "appearances/instances/TOutfitConfiguration.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace dravo::cyclopedia {

// The asset handler reads these records from the static data files and hands
// them to the cyclopedia's tables, so they stand with the assets, below it.

struct TStaticMonster {
    std::uint16_t m_RaceID = 0;
    QString m_Name;
    std::uint16_t m_LookType = 0;
    std::uint16_t m_ObjectTypeID = 0;
    appearances::TOutfitConfiguration m_OutfitConfiguration;
};

struct TStaticBoss : TStaticMonster {
    bool m_Flag = false;
};

struct TStaticAchievement {
    std::uint16_t m_ID = 0;
    std::uint8_t m_Grade = 0;
    QString m_Name;
    QString m_Description;
};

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

struct TStaticQuest {
    std::uint32_t m_ID = 0;
    QString m_Name;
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
