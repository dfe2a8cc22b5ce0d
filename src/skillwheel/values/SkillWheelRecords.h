#pragma once

#include "skillwheel/grid/TGridConfiguration.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace skillwheel {

namespace gems {

// One gem of the character's gem atelier. The second basic mod and the supreme
// mod only count where their flags are set.
struct TInventoryGem {
    std::uint16_t gemId = 0;
    bool isLocked = false;
    // The domain (0 to 3) whose vessel the gem fits.
    std::int32_t domainAffinity = 0;
    std::int32_t basicMod1 = 0;
    std::int32_t basicMod2 = 0;
    bool hasBasicMod2 = false;
    std::int32_t supremeMod = 0;
    bool hasSupremeMod = false;

    std::optional<std::int32_t> getBasicMod2() const;
    std::optional<std::int32_t> getSupremeMod() const;
    // Whether both carry the same mods in the same domain; id and lock aside.
    bool hasSameModsAs(const TInventoryGem &other) const;
};

bool operator==(const TInventoryGem &a, const TInventoryGem &b);
bool operator!=(const TInventoryGem &a, const TInventoryGem &b);

} // namespace gems

// The gems in the vessels of the domains 0 to 3.
using TSocketedGems = std::array<std::optional<gems::TInventoryGem>, DomainCount>;

// One complete wheel: its vocation, the points on its 36 slots and its
// socketed gems. Both grid pointers name the standard board; they take no
// part in the comparison.
struct TSkillWheelData {
    const TGridConfiguration *gridConfiguration = &StandardGridConfiguration;
    // An ESkillWheelVocation.
    std::int32_t vocation = WheelKnight;
    const TGridConfiguration *slotGridConfiguration = &StandardGridConfiguration;
    // In slot order, the order of the protocol's repeated field.
    TSlotPoints slotPoints {};
    TSocketedGems socketedGems;
};

bool operator==(const TSkillWheelData &a, const TSkillWheelData &b);
bool operator!=(const TSkillWheelData &a, const TSkillWheelData &b);

// One row of the mod list: a basic or supreme mod, how many inventory gems
// carry it and its grade.
struct TMod {
    bool isBasicMod = false;
    // A gem carrying the mod is socketed in the current wheel.
    bool isSocketed = false;
    std::int32_t modId = 0;
    std::int32_t gemCount = 0;
    std::int32_t grade = 0;
};

bool operator==(const TMod &a, const TMod &b);
bool operator!=(const TMod &a, const TMod &b);

// The character's mod grades (0 to 3); a mod without an entry has grade 0.
struct TModGrades {
    std::map<std::int32_t, std::int32_t> basicModGrades;
    std::map<std::int32_t, std::int32_t> supremeModGrades;
};

bool operator==(const TModGrades &a, const TModGrades &b);
bool operator!=(const TModGrades &a, const TModGrades &b);

// Whether a supreme mod may be socketed by a vocation: 0 to 3 and 5 by all,
// 4 by sorcerers and druids, then 6-23 knight, 24-41 paladin, 42-58 sorcerer,
// 59-75 druid; no other id by anyone.
bool isSupremeModOfVocation(std::int32_t supremeMod, std::int32_t vocation);

} // namespace skillwheel
