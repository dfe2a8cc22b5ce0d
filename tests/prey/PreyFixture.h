/*
 * Gives prey tests two storages that share one hand-set clock, plus a static table of four
 * monsters. Because the clock stands still, a time stored as now plus a delay can be compared
 * exactly. The monster table is installed once per test suite, while clock and storages are built
 * anew for each test.
 */
#pragma once

#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "network/ManualClock.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"

#include <gtest/gtest.h>
#include <memory>

// Both prey storages on a clock that stands still, and a race table of the
// monsters the prey tests hunt.
class PreyFixture : public testing::Test {
protected:
    static constexpr std::uint16_t RatRace = 21;
    static constexpr std::uint16_t DragonRace = 34;
    static constexpr std::uint16_t DragonLordRace = 39;
    static constexpr std::uint16_t DemonRace = 35;

    static void SetUpTestSuite()
    {
        dravo::cyclopedia::TStaticContentInformation information;
        for (const auto &[race, name] : { std::pair { RatRace, "rat" }, std::pair { DragonRace, "dragon" },
                 std::pair { DemonRace, "demon" }, std::pair { DragonLordRace, "dragon lord" } }) {
            dravo::cyclopedia::TStaticMonster monster;
            monster.m_RaceID = race;
            monster.m_Name = QString::fromLatin1(name);
            information.m_Monsters.push_back(monster);
        }
        dravo::cyclopedia::installStaticDataTables(std::move(information));
    }

    // The clock reads 2026-01-01, 00:00 UTC.
    static constexpr std::int64_t StartOfTest = 1767225600;

    // The clock counts milliseconds, StartOfTest seconds. Both storages already exist when this
    // runs.
    PreyFixture() { m_pClock->now = StartOfTest * 1000; }

    // The clock is declared first because members are initialised in this order and both storages
    // take it in their initialisers.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::prey::TPreyStorage> m_pPreyStorage =
        std::make_shared<dravo::prey::TPreyStorage>(m_pClock);
    std::shared_ptr<dravo::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage =
        std::make_shared<dravo::prey::TPreyHuntingTaskStorage>(m_pClock);
};
