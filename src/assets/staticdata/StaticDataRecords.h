#pragma once

#include "appearances/instances/TOutfitConfiguration.h"

#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// The asset handler reads these records from the static data files and hands
// them to the cyclopedia's tables, so they stand with the assets, below it.
// The houses, which stand on the map, are in TStaticContentInformation.h.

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

struct TStaticQuest {
    std::uint32_t m_ID = 0;
    QString m_Name;
};

} // namespace dravo::cyclopedia
