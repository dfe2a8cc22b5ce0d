#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

#include <vector>

// The wheel the skill-wheel benchmarks edit, and the gems of its atelier.
namespace dravo::bench {

inline skillwheel::gems::TInventoryGem greaterGem(
    std::uint16_t id, int domain, int basicMod1, int basicMod2, int supremeMod)
{
    skillwheel::gems::TInventoryGem gem;
    gem.gemId = id;
    gem.domainAffinity = domain;
    gem.basicMod1 = basicMod1;
    gem.basicMod2 = basicMod2;
    gem.hasBasicMod2 = true;
    gem.supremeMod = supremeMod;
    gem.hasSupremeMod = true;
    return gem;
}

// A knight's wheel far into the game: the inner two rings full, every
// vessel full and a greater gem in each.
inline skillwheel::TSkillWheelData advancedWheel()
{
    skillwheel::TSkillWheelData wheel;
    const skillwheel::TGridConfiguration &grid = *wheel.slotGridConfiguration;
    const auto &ring = grid.getSlotsByRing();
    for (std::size_t step = 0; step < 24; ++step) {
        const int slot = ring[step];
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    }
    for (const int slot : { 6, 4, 31, 29 })
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    wheel.socketedGems = { greaterGem(1, 0, 31, 3, 6), greaterGem(2, 1, 37, 9, 22),
        greaterGem(3, 2, 30, 15, 1), greaterGem(4, 3, 48, 28, 10) };
    return wheel;
}

// A full gem atelier: gems of every domain and quality, their mods spread
// over the tables.
inline std::vector<skillwheel::gems::TInventoryGem> atelierGems(int count)
{
    std::vector<skillwheel::gems::TInventoryGem> gems;
    for (int i = 0; i < count; ++i) {
        skillwheel::gems::TInventoryGem gem =
            greaterGem(static_cast<std::uint16_t>(i + 1), i % 4, i % 30, (i * 7 + 3) % 30, i % 4);
        gem.hasBasicMod2 = i % 3 != 0;
        gem.hasSupremeMod = i % 3 == 2;
        gems.push_back(gem);
    }
    return gems;
}

} // namespace dravo::bench
