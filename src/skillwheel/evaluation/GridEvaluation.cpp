/*
 * Computes what a skill wheel gives from the points in its slots and the gems in its sockets. Full
 * slots with a domain's vessel perk set that domain's vessel level, 0 to 3, and the level decides
 * which mods of a gem there take effect; the mod grades then pick the values from four-column
 * tables. Gems with a revelation mod add points to a domain, and those points choose its
 * revelation stage. evaluateSkillWheelBonuses gathers the gem results in one summary. Functions
 * that read slots dereference wheel.gridConfiguration, so it must be set.
 */
#include "skillwheel/evaluation/GridEvaluation.h"

#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>

namespace skillwheel {

namespace {

// Supreme mod, spell, kind of augmentation and the values for grades 0 to 3. The ids skipped here
// are the generic mods 0 to 3 and the 13 mods of RevelationPerkOfSupremeMod; together the three
// tables cover 0 to 75 without overlap. Cooldown rows have the same value at each grade.
constexpr std::array<TSupremeModAugmentation, 59> SupremeModAugmentationRows { {
    { 4, 3, PercentageHealing, { 500, 550, 600, 750 } },
    { 6, 264, Cooldown, { -900, -900, -900, -900 } },
    { 7, 261, Cooldown, { -2, -2, -2, -2 } },
    { 8, 261, PercentageDamage, { 600, 660, 720, 900 } },
    { 9, 261, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 10, 105, PercentageDamage, { 500, 550, 600, 750 } },
    { 11, 105, CriticalDamage, { 800, 880, 960, 1200 } },
    { 12, 80, PercentageDamage, { 500, 550, 600, 750 } },
    { 13, 80, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 14, 59, PercentageDamage, { 800, 880, 960, 1200 } },
    { 15, 59, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 16, 106, PercentageDamage, { 650, 715, 780, 975 } },
    { 17, 106, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 18, 62, PercentageDamage, { 1200, 1320, 1440, 1800 } },
    { 19, 62, CriticalDamage, { 1500, 1650, 1800, 2250 } },
    { 20, 239, PercentageHealing, { 1000, 1100, 1200, 1500 } },
    { 24, 265, Cooldown, { -900, -900, -900, -900 } },
    { 25, 238, Cooldown, { -4, -4, -4, -4 } },
    { 26, 258, PercentageDamage, { 600, 660, 720, 900 } },
    { 27, 258, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 28, 124, PercentageDamage, { 500, 550, 600, 750 } },
    { 29, 124, CriticalDamage, { 800, 880, 960, 1200 } },
    { 30, 122, PercentageDamage, { 800, 880, 960, 1200 } },
    { 31, 122, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 32, 111, PercentageDamage, { 1000, 1100, 1200, 1500 } },
    { 33, 111, CriticalDamage, { 1500, 1650, 1800, 2250 } },
    { 34, 57, PercentageDamage, { 800, 880, 960, 1200 } },
    { 35, 57, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 36, 268, Cooldown, { -6, -6, -6, -6 } },
    { 37, 258, Cooldown, { -2, -2, -2, -2 } },
    { 38, 36, PercentageHealing, { 600, 660, 720, 900 } },
    { 42, 266, Cooldown, { -900, -900, -900, -900 } },
    { 43, 13, Cooldown, { -1, -1, -1, -1 } },
    { 44, 260, PercentageDamage, { 1000, 1100, 1200, 1500 } },
    { 45, 260, CriticalDamage, { 1500, 1650, 1800, 2250 } },
    { 46, 24, PercentageDamage, { 800, 880, 960, 1200 } },
    { 47, 24, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 48, 13, PercentageDamage, { 500, 550, 600, 750 } },
    { 49, 13, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 50, 240, PercentageDamage, { 500, 550, 600, 750 } },
    { 51, 240, CriticalDamage, { 800, 880, 960, 1200 } },
    { 52, 119, PercentageDamage, { 800, 880, 960, 1200 } },
    { 53, 119, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 54, 23, PercentageDamage, { 1000, 1100, 1200, 1500 } },
    { 55, 23, CriticalDamage, { 1500, 1650, 1800, 2250 } },
    { 59, 267, Cooldown, { -900, -900, -900, -900 } },
    { 60, 242, Cooldown, { -10, -10, -10, -10 } },
    { 61, 262, PercentageDamage, { 700, 770, 840, 1050 } },
    { 62, 262, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 63, 263, PercentageDamage, { 700, 770, 840, 1050 } },
    { 64, 263, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 65, 118, PercentageDamage, { 800, 880, 960, 1200 } },
    { 66, 118, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 67, 120, PercentageDamage, { 500, 550, 600, 750 } },
    { 68, 120, CriticalDamage, { 1200, 1320, 1440, 1800 } },
    { 69, 43, PercentageDamage, { 800, 880, 960, 1200 } },
    { 70, 43, CriticalDamage, { 1500, 1650, 1800, 2250 } },
    { 71, 84, PercentageHealing, { 500, 550, 600, 750 } },
    { 72, 82, PercentageHealing, { 500, 550, 600, 750 } },
} };

// The rows again, indexed by supreme mod for direct lookup. Ids without a row stay nullopt, which
// tells callers that the mod augments no spell.
const std::array<std::optional<TSupremeModAugmentation>, SupremeModCount> SupremeModAugmentations = [] {
    std::array<std::optional<TSupremeModAugmentation>, SupremeModCount> table;
    for (const auto &row : SupremeModAugmentationRows)
        table[static_cast<std::size_t>(row.supremeMod)] = row;
    return table;
}();

// Pairs of supreme mod and the revelation perk it boosts. Perk 0 is a real perk, so a failed
// lookup has to be told apart from it by nullopt.
constexpr std::array<std::pair<std::int32_t, std::int32_t>, 13> RevelationPerkOfSupremeMod { {
    { 5, 0 },
    { 21, 3 },
    { 22, 1 },
    { 23, 2 },
    { 39, 6 },
    { 40, 4 },
    { 41, 5 },
    { 56, 9 },
    { 57, 7 },
    { 58, 8 },
    { 73, 12 },
    { 74, 11 },
    { 75, 10 },
} };

// One row for each generic supreme mod 0 to 3, one column for each grade.
constexpr std::array<std::array<double, 4>, 4> GenericSupremeModValues { {
    { 0.28, 0.31, 0.34, 0.42 },
    { 2.0, 2.2, 2.4, 3.0 },
    { 2.0, 2.2, 2.4, 3.0 },
    { 0.8, 0.88, 0.96, 1.2 },
} };

// Points by grade that a gem's revelation mod adds to the slot points of the perk's domain.
constexpr std::array<std::int32_t, 4> RevelationBoostPoints { 150, 165, 180, 225 };
constexpr std::array<double, 4> MomentumFractions { 0, 0.33, 0.66, 1.0 };
// Exactly the supreme mods with a Cooldown row in SupremeModAugmentationRows; a change to those
// rows has to be repeated here, or getMomentumFraction returns 0 for the new mod.
constexpr std::array<std::int32_t, 10> MomentumSupremeMods { 6, 7, 24, 25, 36, 37, 42, 43, 59, 60 };
// The revelation perks' bonus to damage and healing by stage 0 to 3.
constexpr std::array<std::int32_t, 4> RevelationDamageAndHealing { 0, 4, 9, 20 };
// The basic-mod bonus types that getBonusOfKind's kinds 1 to 8 stand for.
constexpr std::array<std::int32_t, 9> BonusTypeOfKind { 0, 3, 4, 6, 5, 1, 2, 8, 7 };

// Values by grade or vocation read 0 outside 0 to 3.
template<typename T>
T valueAt(const std::array<T, 4> &values, int index)
{
    return index >= 0 && index < 4 ? values[static_cast<std::size_t>(index)] : T {};
}

// A mod missing from the map has grade 0, which is the first value column and not "no value".
std::int32_t gradeIn(const std::map<std::int32_t, std::int32_t> &grades, int mod)
{
    const auto found = grades.find(mod);
    return found == grades.end() ? 0 : found->second;
}

bool isGreaterGem(const gems::TInventoryGem &gem)
{
    return gem.hasBasicMod2 && gem.hasSupremeMod;
}

// The sockets that count: a gem in the vessel of its own domain.
template<typename Visit>
void forEachMatchingSocket(const TSocketedGems &sockets, Visit visit)
{
    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto &socket = sockets[static_cast<std::size_t>(domain)];
        if (socket && socket->domainAffinity == domain)
            visit(domain, *socket);
    }
}

// Adds up the stats of the mod that have the wanted type, so a type listed twice counts twice. The
// vocation is checked here because it indexes stat.values directly, while valueAt checks the
// grade.
double addBasicModStats(int basicMod, int bonusType, int vocation, int grade)
{
    double sum = 0;
    for (const auto &stat : basicModStats(basicMod)) {
        if (stat.stat == bonusType && vocation >= 0 && vocation < 4)
            sum += valueAt(stat.values[static_cast<std::size_t>(vocation)], grade);
    }
    return sum;
}

// Boosts of several gems for the same perk add up: two gems at grade 0 give 150 + 150 = 300. The
// vessel levels are passed in so that a caller looping over domains computes them once.
std::int32_t revelationBoostOfWheel(const TSkillWheelData &wheel, const TDomainValues &vesselLevels,
    int revelationPerk, const TModGrades &grades)
{
    std::int32_t boost = 0;
    forEachMatchingSocket(wheel.socketedGems, [&](int domain, const gems::TInventoryGem &gem) {
        boost += getRevelationBoostOfGem(
            revelationPerk, vesselLevels[static_cast<std::size_t>(domain)], gem, grades);
    });
    return boost;
}

std::int32_t domainSlotPoints(const TSkillWheelData &wheel, int domain)
{
    std::int32_t sum = 0;
    for (const std::int32_t slot : wheel.gridConfiguration->getDomainSlots(domain))
        sum += wheel.slotPoints[static_cast<std::size_t>(slot)];
    return sum;
}

// The stage belongs to the perk: the boost is added to the slot points of the first domain that
// holds the perk. That is the given domain unless a lower-numbered one has the same perk. With 900
// slot points and a boost of 225 the sum 1125 is cut to 1000 before the stage is looked up.
std::int32_t revelationStage(
    const TSkillWheelData &wheel, const TDomainValues &vesselLevels, int domain, const TModGrades &grades)
{
    const TGridConfiguration &grid = *wheel.gridConfiguration;
    const std::int32_t perk = grid.getDomainRevelationPerk(domain, wheel.vocation);
    const std::int32_t boost = revelationBoostOfWheel(wheel, vesselLevels, perk, grades);
    for (int owner = 0; owner < DomainCount; ++owner) {
        if (grid.getDomainRevelationPerk(owner, wheel.vocation) == perk)
            return grid.getRevelationStage(std::clamp(boost + domainSlotPoints(wheel, owner), 0, 1000));
    }
    // Reached only for a domain number outside the loop's range whose perk no domain holds, since
    // a domain in range matches itself at the latest.
    return 0;
}

} // namespace

TDomainValues getVesselLevels(const TSkillWheelData &wheel)
{
    TDomainValues levels {};
    for (int domain = 0; domain < DomainCount; ++domain) {
        // Conviction perk 37 belongs to domain 0, 38 to domain 1 and so on. A count of 1 to 3 full
        // slots is the level itself; other counts give level 0, at which a gem's mods have no
        // effect.
        const std::int32_t count = countFullSlotsWithConvictionPerk(wheel, 37 + domain);
        levels[static_cast<std::size_t>(domain)] = count >= 1 && count <= 3 ? count : 0;
    }
    return levels;
}

std::int32_t countFullSlotsWithConvictionPerk(const TSkillWheelData &wheel, int convictionPerk)
{
    const TGridConfiguration &grid = *wheel.gridConfiguration;
    std::int32_t count = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The condition adds 1 or 0. A slot counts only when its points equal its maximum, so 74
        // of 75 points add nothing.
        count += grid.getSlotConvictionPerk(slot, wheel.vocation) == convictionPerk &&
            wheel.slotPoints[static_cast<std::size_t>(slot)] == grid.getSlotMaxPoints(slot);
    }
    return count;
}

// Unlike countFullSlotsWithConvictionPerk, this also counts the points of partly filled slots.
std::int32_t sumPointsOfDedicationType(const TSkillWheelData &wheel, int dedicationType)
{
    const TGridConfiguration &grid = *wheel.gridConfiguration;
    std::int32_t sum = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (grid.getSlotDedicationType(slot, wheel.vocation) == dedicationType)
            sum += wheel.slotPoints[static_cast<std::size_t>(slot)];
    }
    return sum;
}

// Uses the given domain's own slot points even if another domain has the same perk, whereas
// revelationStage takes those of the first holder. For example, 250 slot points and one grade 1
// boost of 165 give 415.
std::int32_t getDomainPoints(const TSkillWheelData &wheel, int domain, const TModGrades &grades)
{
    const std::int32_t perk = wheel.gridConfiguration->getDomainRevelationPerk(domain, wheel.vocation);
    const std::int32_t boost = revelationBoostOfWheel(wheel, getVesselLevels(wheel), perk, grades);
    return std::clamp(boost + domainSlotPoints(wheel, domain), 0, 1000);
}

std::int32_t getDomainRevelationStage(const TSkillWheelData &wheel, int domain, const TModGrades &grades)
{
    return revelationStage(wheel, getVesselLevels(wheel), domain, grades);
}

std::int32_t getDamageAndHealingBonus(const TSkillWheelData &wheel, const TModGrades &grades)
{
    // Computed once for the loop, which is why it calls revelationStage and not
    // getDomainRevelationStage. Domains at stages 1, 2 and 3 would add 4 + 9 + 20 = 33.
    const TDomainValues vesselLevels = getVesselLevels(wheel);
    std::int32_t bonus = 0;
    for (int domain = 0; domain < DomainCount; ++domain)
        bonus += valueAt(RevelationDamageAndHealing, revelationStage(wheel, vesselLevels, domain, grades));
    return bonus;
}

double getBonusOfKind(const TSkillWheelData &wheel, int kind, const TModGrades &grades)
{
    // Kind 3, for example, reads bonus type 6 and kind 5 reads type 1. A kind outside 1 to 8 is
    // summed as type 0.
    const int bonusType = kind >= 1 && kind <= 8 ? BonusTypeOfKind[static_cast<std::size_t>(kind)] : 0;
    const TDomainValues vesselLevels = getVesselLevels(wheel);
    double sum = 0;
    forEachMatchingSocket(wheel.socketedGems, [&](int domain, const gems::TInventoryGem &gem) {
        sum += getBasicModBonus(
            bonusType, vesselLevels[static_cast<std::size_t>(domain)], wheel.vocation, gem, grades);
    });
    return sum;
}

TSkillWheelBonusSummary evaluateSkillWheelBonuses(const TSkillWheelData &wheel, const TModGrades &grades)
{
    TSkillWheelBonusSummary summary;
    const TDomainValues vesselLevels = getVesselLevels(wheel);
    const auto levelOf = [&vesselLevels](
                             int domain) { return vesselLevels[static_cast<std::size_t>(domain)]; };

    // Every bonus type a socketed gem names, wherever it sits; the sums
    // only count the gems in their own vessels.
    std::set<std::int32_t> bonusTypes;
    for (const auto &socket : wheel.socketedGems) {
        if (!socket)
            continue;
        for (const auto &stat : basicModStats(socket->basicMod1))
            bonusTypes.insert(stat.stat);
        if (socket->hasBasicMod2) {
            for (const auto &stat : basicModStats(socket->basicMod2))
                bonusTypes.insert(stat.stat);
        }
    }
    // The set holds each type once and in ascending order, which is also the order of the entries
    // in the summary.
    for (const std::int32_t bonusType : bonusTypes) {
        double value = 0;
        forEachMatchingSocket(wheel.socketedGems, [&](int domain, const gems::TInventoryGem &gem) {
            value += getBasicModBonus(bonusType, levelOf(domain), wheel.vocation, gem, grades);
        });
        // Leaves out types whose gems have no effect at their vessel level or whose values cancel
        // out. The tolerance covers the rounding of double sums, which may miss 0 by a little.
        if (std::abs(value) > 0.00001)
            summary.basicModBonuses.push_back({ bonusType, value });
    }

    for (std::int32_t supremeMod = 0; supremeMod <= 3; ++supremeMod) {
        double value = 0;
        forEachMatchingSocket(wheel.socketedGems, [&](int domain, const gems::TInventoryGem &gem) {
            value += getGenericSupremeModBonus(supremeMod, levelOf(domain), gem, grades);
        });
        // An exact comparison is enough here: the generic values are all positive, so the sum is 0
        // only if no gem added anything.
        if (value != 0)
            summary.genericSupremeModBonuses.push_back({ supremeMod, value, supremeMod });
    }

    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto &socket = wheel.socketedGems[static_cast<std::size_t>(domain)];
        if (levelOf(domain) != 3 || !socket || !socket->hasSupremeMod)
            continue;
        // Throws std::out_of_range for a mod outside 0 to 75, which ends the whole evaluation.
        // Generic and revelation mods have no row and are passed over; they are handled by the
        // loops before and after this one.
        const auto &row = getSupremeModAugmentation(socket->supremeMod);
        if (!row)
            continue;
        // Finds the first entry whose mod is not smaller, which is either the mod's own entry or
        // the place to insert it. This keeps the list sorted with one entry for each mod: mod 10
        // goes between 8 and 14, and a second gem with mod 10 finds that entry again.
        auto entry = std::find_if(summary.spellAugmentations.begin(), summary.spellAugmentations.end(),
            [&socket](
                const TSpellAugmentationBonus &bonus) { return bonus.supremeMod >= socket->supremeMod; });
        // insert may move the elements, so entry has to be taken from its result before it is used
        // below.
        if (entry == summary.spellAugmentations.end() || entry->supremeMod != socket->supremeMod)
            entry = summary.spellAugmentations.insert(
                entry, { row->supremeMod, row->spellId, row->augmentationType });
        ++entry->count;
        // Gems with the same mod share the entry: two with mod 8 at effective grades 0 and 1 add
        // 600 + 660 = 1260.
        entry->total += valueAt(row->values, getEffectiveGemGrade(grades, *socket));
    }

    for (int domain = 0; domain < DomainCount; ++domain) {
        const auto &socket = wheel.socketedGems[static_cast<std::size_t>(domain)];
        if (levelOf(domain) != 3 || !socket || !socket->hasSupremeMod)
            continue;
        const auto perk = getRevelationPerkOfSupremeMod(socket->supremeMod);
        if (!perk)
            continue;
        const bool known =
            std::any_of(summary.revelationPerkBonuses.begin(), summary.revelationPerkBonuses.end(),
                [&perk](const TRevelationPerkBonus &bonus) { return bonus.revelationPerk == *perk; });
        // revelationBoostOfWheel already sums the boosts of all matching gems, so a second entry
        // for the perk would report them twice. The entry keeps the supreme mod of the first gem
        // found, and entries follow the order of the sockets.
        if (!known) {
            summary.revelationPerkBonuses.push_back(
                { *perk, revelationBoostOfWheel(wheel, vesselLevels, *perk, grades), socket->supremeMod });
        }
    }

    summary.gemDamageAndHealing = countSlotRequirementMatches(wheel.socketedGems, vesselLevels);
    forEachMatchingSocket(wheel.socketedGems, [&](int domain, const gems::TInventoryGem &gem) {
        summary.momentum += getMomentumOfGem(levelOf(domain), gem, grades, wheel.vocation);
    });
    return summary;
}

std::int32_t getBasicModGrade(const TModGrades &grades, int basicMod)
{
    return gradeIn(grades.basicModGrades, basicMod);
}

std::int32_t getSupremeModGrade(const TModGrades &grades, int supremeMod)
{
    return gradeIn(grades.supremeModGrades, supremeMod);
}

// The weakest mod sets the grade: grades 3, 2 and 1 give 1. A mod passed as nullopt is left out of
// the minimum, while one that is passed but has no stored grade pulls the result down to 0.
std::int32_t getEffectiveGemGrade(const TModGrades &grades, int basicMod1,
    std::optional<std::int32_t> basicMod2, std::optional<std::int32_t> supremeMod)
{
    std::int32_t grade = getBasicModGrade(grades, basicMod1);
    if (basicMod2)
        grade = std::min(grade, getBasicModGrade(grades, *basicMod2));
    if (supremeMod)
        grade = std::min(grade, getSupremeModGrade(grades, *supremeMod));
    return grade;
}

std::int32_t getEffectiveGemGrade(const TModGrades &grades, const gems::TInventoryGem &gem)
{
    return getEffectiveGemGrade(grades, gem.basicMod1, gem.getBasicMod2(), gem.getSupremeMod());
}

// The first mod works from level 1 at its own grade, whatever the second one has. With grades 3
// and 1 at level 2, the first mod is read at grade 3 and the second at grade 1.
double getBasicModBonus(
    int bonusType, int vesselLevel, int vocation, const gems::TInventoryGem &gem, const TModGrades &grades)
{
    if (vesselLevel == 0)
        return 0;
    double bonus =
        addBasicModStats(gem.basicMod1, bonusType, vocation, getBasicModGrade(grades, gem.basicMod1));
    // The second mod takes effect from level 2, at the lower grade of the two.
    if (vesselLevel != 1 && gem.hasBasicMod2) {
        // The supreme mod is passed as nullopt so that its grade does not lower the second basic
        // mod.
        const std::int32_t grade = getEffectiveGemGrade(grades, gem.basicMod1, gem.basicMod2, std::nullopt);
        bonus += addBasicModStats(gem.basicMod2, bonusType, vocation, grade);
    }
    return bonus;
}

double getGenericSupremeModBonus(
    int supremeMod, int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades)
{
    // Supreme mods take effect only at level 3 and only in a gem that also has a second basic mod.
    // Mod 1 at effective grade 2 then gives 2.4.
    if (vesselLevel != 3 || !isGreaterGem(gem) || gem.supremeMod != supremeMod)
        return 0;
    return getGenericSupremeModValue(supremeMod, getEffectiveGemGrade(grades, gem));
}

std::int32_t getRevelationBoostOfGem(
    int revelationPerk, int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades)
{
    // A mod that boosts no perk yields nullopt, which differs from any perk number and so returns
    // 0 here. Mod 21 matches perk 3 and gives 180 points at effective grade 2.
    if (vesselLevel != 3 || !isGreaterGem(gem) ||
        getRevelationPerkOfSupremeMod(gem.supremeMod) != revelationPerk)
        return 0;
    return getRevelationBoostPoints(getEffectiveGemGrade(grades, gem));
}

// Only cooldown mods of the wheel's vocation contribute, and at effective grade 0 even they give
// 0. Mod 6 at grade 1 gives 0.33 if it belongs to the vocation.
double getMomentumOfGem(
    int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades, int vocation)
{
    if (vesselLevel != 3 || !isGreaterGem(gem) || !isSupremeModOfVocation(gem.supremeMod, vocation))
        return 0;
    return getMomentumFraction(gem.supremeMod, getEffectiveGemGrade(grades, gem));
}

std::int32_t getSupremeModKind(int supremeMod)
{
    return static_cast<std::int32_t>(supremeModKind(supremeMod));
}

std::optional<std::int32_t> getRevelationPerkOfSupremeMod(int supremeMod)
{
    for (const auto &[mod, perk] : RevelationPerkOfSupremeMod) {
        if (mod == supremeMod)
            return perk;
    }
    return std::nullopt;
}

// The reference points into a constant table and stays valid while the program runs. An id within
// 0 to 75 that has no row returns an empty optional, and only ids outside that range throw.
const std::optional<TSupremeModAugmentation> &getSupremeModAugmentation(int supremeMod)
{
    if (supremeMod < 0 || supremeMod >= SupremeModCount) {
        throw std::out_of_range("supreme mod " + std::to_string(supremeMod) + " is outside 0..75 (bound " +
            std::to_string(SupremeModCount) + ")");
    }
    return SupremeModAugmentations[static_cast<std::size_t>(supremeMod)];
}

double getGenericSupremeModValue(int supremeMod, int grade)
{
    return supremeMod >= 0 && supremeMod <= 3
        ? valueAt(GenericSupremeModValues[static_cast<std::size_t>(supremeMod)], grade)
        : 0;
}

std::int32_t getRevelationBoostPoints(int grade)
{
    return valueAt(RevelationBoostPoints, grade);
}

double getMomentumFraction(int supremeMod, int grade)
{
    const bool cooldown = std::find(MomentumSupremeMods.begin(), MomentumSupremeMods.end(), supremeMod) !=
        MomentumSupremeMods.end();
    return cooldown ? valueAt(MomentumFractions, grade) : 0;
}

// The result refers into the caller's sockets, so it must not outlive them and changes when a gem
// is socketed there. A domain out of range gets a shared empty socket instead of an error.
const std::optional<gems::TInventoryGem> &getSocket(const TSocketedGems &sockets, int domain)
{
    static const std::optional<gems::TInventoryGem> none;
    return domain >= 0 && domain < DomainCount ? sockets[static_cast<std::size_t>(domain)] : none;
}

// The gem goes into the socket of its own domain, which is what forEachMatchingSocket requires,
// and replaces the gem that was there. A gem with a domain out of range leaves the sockets
// unchanged.
void socketGem(TSocketedGems &sockets, const gems::TInventoryGem &gem)
{
    if (gem.domainAffinity >= 0 && gem.domainAffinity < DomainCount)
        sockets[static_cast<std::size_t>(gem.domainAffinity)] = gem;
}

// Compares ids in all sockets, whether or not the gem sits in its own domain.
bool isGemSocketed(const TSocketedGems &sockets, std::uint16_t gemId)
{
    return std::any_of(
        sockets.begin(), sockets.end(), [gemId](const std::optional<gems::TInventoryGem> &socket) {
            return socket && socket->gemId == gemId;
        });
}

std::int32_t pickByVocation(const std::array<std::int32_t, 4> &values, int vocation)
{
    return valueAt(values, vocation);
}

// A gem counts only when the vessel level fits its mods exactly: level 1 without a second basic
// mod, 2 with one, 3 with a supreme mod as well. The last case counts double, so one fitting gem
// of each sort gives 1 + 1 + 2 = 4, while a gem with one mod in a level 2 vessel adds 0.
std::int32_t countSlotRequirementMatches(const TSocketedGems &sockets, const TDomainValues &vesselLevels)
{
    std::int32_t matches = 0;
    forEachMatchingSocket(sockets, [&](int domain, const gems::TInventoryGem &gem) {
        const std::int32_t level = vesselLevels[static_cast<std::size_t>(domain)];
        if (gem.hasBasicMod2 && gem.hasSupremeMod)
            matches += level == 3 ? 2 : 0;
        else if (gem.hasBasicMod2)
            matches += level == 2;
        else
            matches += level == 1;
    });
    return matches;
}

} // namespace skillwheel
