#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace skillwheel {

using TDomainValues = std::array<std::int32_t, DomainCount>;

// What a spell-augmentation supreme mod does to its spell, by effective grade.
struct TSupremeModAugmentation {
    std::int32_t supremeMod;
    std::int32_t spellId;
    // 2 damage, 3 healing, 16 critical damage (hundredths of a per cent), 6 cooldown.
    std::int32_t augmentationType;
    std::array<std::int32_t, 4> values;
};

struct TBasicModBonus {
    std::int32_t bonusType = 0;
    double value = 0;
};

struct TGenericSupremeModBonus {
    std::int32_t supremeMod = 0;
    double value = 0;
    std::int32_t kind = 0;
};

struct TSpellAugmentationBonus {
    std::int32_t supremeMod = 0;
    std::int32_t spellId = 0;
    std::int32_t augmentationType = 0;
    double total = 0;
    std::int32_t count = 0;
};

struct TRevelationPerkBonus {
    std::int32_t revelationPerk = 0;
    std::int32_t bonusPoints = 0;
    std::int32_t supremeMod = 0;
};

// The bonuses of a wheel's socketed gems.
struct TSkillWheelBonusSummary {
    // Ascending bonus type; only sums that are not about zero.
    std::vector<TBasicModBonus> basicModBonuses;
    // The supreme mods 0 to 3 that have an effect, ascending.
    std::vector<TGenericSupremeModBonus> genericSupremeModBonuses;
    // Ascending supreme mod id.
    std::vector<TSpellAugmentationBonus> spellAugmentations;
    // In the order found.
    std::vector<TRevelationPerkBonus> revelationPerkBonuses;
    std::int32_t gemDamageAndHealing = 0;
    double momentum = 0;
};

// The vessel level (0 to 3) of each domain: its full vessel slots.
TDomainValues getVesselLevels(const TSkillWheelData &wheel);
std::int32_t countFullSlotsWithConvictionPerk(const TSkillWheelData &wheel, int convictionPerk);
std::int32_t sumPointsOfDedicationType(const TSkillWheelData &wheel, int dedicationType);
// A domain's points with the revelation boosts of its gems, 0 to 1000.
std::int32_t getDomainPoints(const TSkillWheelData &wheel, int domain, const TModGrades &grades);
std::int32_t getDomainRevelationStage(const TSkillWheelData &wheel, int domain, const TModGrades &grades);
// The revelation perks' bonus to damage and healing (4, 9, 20 by stage).
std::int32_t getDamageAndHealingBonus(const TSkillWheelData &wheel, const TModGrades &grades);
// The gems' basic-mod bonus of a resistance kind: 1 to 8 stand for the stats
// fire, earth, energy, ice, holy, death, life drain and mana drain; any
// other kind for physical.
double getBonusOfKind(const TSkillWheelData &wheel, int kind, const TModGrades &grades);
TSkillWheelBonusSummary evaluateSkillWheelBonuses(const TSkillWheelData &wheel, const TModGrades &grades);

std::int32_t getBasicModGrade(const TModGrades &grades, int basicMod);
std::int32_t getSupremeModGrade(const TModGrades &grades, int supremeMod);
// The lowest grade of the gem's mods: an ungraded mod holds the gem at 0.
std::int32_t getEffectiveGemGrade(const TModGrades &grades, int basicMod1,
    std::optional<std::int32_t> basicMod2, std::optional<std::int32_t> supremeMod);
// The effective grade over all the mods the gem carries.
std::int32_t getEffectiveGemGrade(const TModGrades &grades, const gems::TInventoryGem &gem);
double getBasicModBonus(
    int bonusType, int vesselLevel, int vocation, const gems::TInventoryGem &gem, const TModGrades &grades);
double getGenericSupremeModBonus(
    int supremeMod, int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades);
std::int32_t getRevelationBoostOfGem(
    int revelationPerk, int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades);
double getMomentumOfGem(
    int vesselLevel, const gems::TInventoryGem &gem, const TModGrades &grades, int vocation);
// 0 to 5; an id outside 0 to 75 throws std::runtime_error "Invalid SupremeMod value".
std::int32_t getSupremeModKind(int supremeMod);
std::optional<std::int32_t> getRevelationPerkOfSupremeMod(int supremeMod);
// The spell augmentation of a supreme mod of kind 4; none for the other
// kinds. An id outside 0 to 75 throws std::out_of_range.
const std::optional<TSupremeModAugmentation> &getSupremeModAugmentation(int supremeMod);
// The value of a generic supreme mod (0 to 3) at a grade; 0 for any other.
double getGenericSupremeModValue(int supremeMod, int grade);
// The points a revelation-mastery mod adds at a grade: 150, 165, 180, 225.
std::int32_t getRevelationBoostPoints(int grade);
// The momentum a cooldown augmentation grants at a grade; 0 for the others.
double getMomentumFraction(int supremeMod, int grade);

const std::optional<gems::TInventoryGem> &getSocket(const TSocketedGems &sockets, int domain);
// Into the vessel of the gem's own domain; a gem of no domain stays out.
void socketGem(TSocketedGems &sockets, const gems::TInventoryGem &gem);
bool isGemSocketed(const TSocketedGems &sockets, std::uint16_t gemId);
std::int32_t pickByVocation(const std::array<std::int32_t, 4> &values, int vocation);
// The gems' share of the damage-and-healing bonus: per gem in its own vessel,
// 2 for a greater gem at level 3, 1 for a gem whose mods the level matches.
std::int32_t countSlotRequirementMatches(const TSocketedGems &sockets, const TDomainValues &vesselLevels);

} // namespace skillwheel
