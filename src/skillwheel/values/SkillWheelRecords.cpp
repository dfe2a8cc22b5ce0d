/*
 * Defines when gems, wheels, mod rows and grades count as equal, and which vocation may use a
 * supreme mod. The comparison of wheels rests on that of gems, which in turn reads optional mods
 * through their getters, so numbers behind an unset flag have no influence.
 */
#include "skillwheel/values/SkillWheelRecords.h"

#include <tuple>

namespace skillwheel {

namespace gems {

std::optional<std::int32_t> TInventoryGem::getBasicMod2() const
{
    return hasBasicMod2 ? std::optional<std::int32_t>(basicMod2) : std::nullopt;
}

std::optional<std::int32_t> TInventoryGem::getSupremeMod() const
{
    return hasSupremeMod ? std::optional<std::int32_t>(supremeMod) : std::nullopt;
}

// Comparing optionals makes two gems without a second mod equal even if one still holds 7 in
// basicMod2 and the other 0. The order of the basic mods counts: 3 and 8 differs from 8 and 3.
bool TInventoryGem::hasSameModsAs(const TInventoryGem &other) const
{
    return std::tuple(domainAffinity, basicMod1, getBasicMod2(), getSupremeMod()) ==
        std::tuple(other.domainAffinity, other.basicMod1, other.getBasicMod2(), other.getSupremeMod());
}

bool operator==(const TInventoryGem &a, const TInventoryGem &b)
{
    return a.gemId == b.gemId && a.isLocked == b.isLocked && a.hasSameModsAs(b);
}

bool operator!=(const TInventoryGem &a, const TInventoryGem &b)
{
    return !(a == b);
}

} // namespace gems

// The gems are compared with their own operator, so a changed lock alone already makes two wheels
// differ.
bool operator==(const TSkillWheelData &a, const TSkillWheelData &b)
{
    return a.vocation == b.vocation && a.slotPoints == b.slotPoints && a.socketedGems == b.socketedGems;
}

bool operator!=(const TSkillWheelData &a, const TSkillWheelData &b)
{
    return !(a == b);
}

bool operator==(const TMod &a, const TMod &b)
{
    return std::tie(a.isBasicMod, a.isSocketed, a.modId, a.gemCount, a.grade) ==
        std::tie(b.isBasicMod, b.isSocketed, b.modId, b.gemCount, b.grade);
}

bool operator!=(const TMod &a, const TMod &b)
{
    return !(a == b);
}

bool operator==(const TModGrades &a, const TModGrades &b)
{
    return a.basicModGrades == b.basicModGrades && a.supremeModGrades == b.supremeModGrades;
}

bool operator!=(const TModGrades &a, const TModGrades &b)
{
    return !(a == b);
}

// The ranges join without a gap, so 58 is the last sorcerer mod and 59 the first druid mod. The
// shared mods are accepted without looking at the vocation.
bool isSupremeModOfVocation(std::int32_t supremeMod, std::int32_t vocation)
{
    if ((supremeMod >= 0 && supremeMod <= 3) || supremeMod == 5)
        return true;
    if (supremeMod == 4)
        return vocation == WheelSorcerer || vocation == WheelDruid;
    if (supremeMod >= 6 && supremeMod <= 23)
        return vocation == WheelKnight;
    if (supremeMod >= 24 && supremeMod <= 41)
        return vocation == WheelPaladin;
    if (supremeMod >= 42 && supremeMod <= 58)
        return vocation == WheelSorcerer;
    if (supremeMod >= 59 && supremeMod <= 75)
        return vocation == WheelDruid;
    return false;
}

} // namespace skillwheel
