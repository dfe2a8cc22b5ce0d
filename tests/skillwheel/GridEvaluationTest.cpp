/*
 * Checks what a wheel is worth: vessel levels from full slots, domain stages from points and
 * boosts, and the bonuses of socketed gems. Each test fills slots directly, sockets gems, passes a
 * set of mod grades and compares the result with numbers worked out by hand. Control runs from
 * slot points to vessel level, from there to the gem mods that count, and from supreme mods back
 * to the points of a domain. The wheels need not obey the distribution rules; slots 2, 6 and 14
 * alone, for instance, are not connected.
 */
#include "skillwheel/evaluation/GridEvaluation.h"

#include "SkillWheelTestGems.h"
#include "skillwheel/tables/SkillWheelStaticTables.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <stdexcept>

namespace skillwheel {
namespace {

const TGridConfiguration &evaluationGrid = StandardGridConfiguration;

// Sets each listed slot to its own maximum, since a vessel level counts full slots only. Other
// slots keep their points, so several calls add up to one wheel. The slot must lie in 0 to 35.
void fill(TSkillWheelData &wheel, std::initializer_list<int> slotList)
{
    for (const int slot : slotList)
        wheel.slotPoints[static_cast<std::size_t>(slot)] = evaluationGrid.getSlotMaxPoints(slot);
}

// The vessel slotList of domains 0 to 3.
constexpr std::initializer_list<int> VesselSlots[] { { 2, 6, 14 }, { 4, 9, 17 }, { 18, 26, 31 },
    { 21, 29, 33 } };

// The domain is the gem's affinity, not the socket it goes into; the tests choose the socket
// themselves and can make the two differ. A mod left out is absent, which is not the same as mod
// 0.
gems::TInventoryGem gem(std::uint16_t id, int domain, int basicMod1,
    std::optional<int> basicMod2 = std::nullopt, std::optional<int> supremeMod = std::nullopt)
{
    return test::inventoryGem(id, domain, basicMod1, basicMod2, supremeMod);
}

// A mod missing from these maps counts as grade 0, so passing {} evaluates all gems ungraded.
TModGrades grades(
    std::map<std::int32_t, std::int32_t> basic, std::map<std::int32_t, std::int32_t> supreme = {})
{
    return { std::move(basic), std::move(supreme) };
}

TEST(GridEvaluation, AWheelWithoutGemsHasNoGemBonuses)
{
    TSkillWheelData wheel;
    // Slot 14 is a vessel slot, so domain 0 has vessel level 1 here. Without a gem in the socket
    // that level yields nothing.
    fill(wheel, { 14, 13, 12 });
    const TSkillWheelBonusSummary summary = evaluateSkillWheelBonuses(wheel, {});
    EXPECT_TRUE(summary.basicModBonuses.empty());
    EXPECT_TRUE(summary.genericSupremeModBonuses.empty());
    EXPECT_TRUE(summary.spellAugmentations.empty());
    EXPECT_TRUE(summary.revelationPerkBonuses.empty());
    EXPECT_EQ(summary.gemDamageAndHealing, 0);
    EXPECT_EQ(summary.momentum, 0);
}

TEST(GridEvaluation, VesselLevelsCountOnlyFullVesselSlots)
{
    TSkillWheelData wheel;
    fill(wheel, { 14, 15, 9, 17, 20, 21 });
    // One point short of the 150 that slot 4 holds, so domain 1 reaches level 2 through slots 9
    // and 17 alone.
    wheel.slotPoints[4] = 149;
    EXPECT_EQ(getVesselLevels(wheel), (TDomainValues { 1, 2, 0, 1 }));
    // Perk 38 is the vessel of domain 1, so this count must agree with the level 2 found above.
    EXPECT_EQ(countFullSlotsWithConvictionPerk(wheel, 38), 2);
    EXPECT_EQ(sumPointsOfDedicationType(wheel, 3), 50 + 75);
    // The same points now stand for other perks, because a slot's conviction perk is looked up by
    // vocation.
    wheel.vocation = WheelDruid;
    // Slot 20 carries the druid's augmentation 31, slot 15 the druid's 29.
    EXPECT_EQ(countFullSlotsWithConvictionPerk(wheel, 31), 1);
    EXPECT_EQ(countFullSlotsWithConvictionPerk(wheel, 29), 1);
}

TEST(GridEvaluation, DomainStagesFollowPointsAndRevelationBoosts)
{
    TSkillWheelData wheel;
    for (const int slot : evaluationGrid.getDomainSlots(0))
        wheel.slotPoints[static_cast<std::size_t>(slot)] = evaluationGrid.getSlotMaxPoints(slot);
    EXPECT_EQ(getDomainPoints(wheel, 0, {}), 1000);
    EXPECT_EQ(getDomainRevelationStage(wheel, 0, {}), 3);

    // A knight's domain 3 with 249 points, and a greater gem in the full
    // vessel of domain 0 whose supreme mod 21 boosts avatar of steel, the
    // revelation perk of domain 3.
    TSkillWheelData boosted;
    // Slots 2, 6 and 14 hold 100, 150 and 50 points. The 300 points bring domain 0 to stage 1, and
    // the three full slots bring its vessel to level 3, which the supreme mod needs.
    fill(boosted, VesselSlots[0]);
    boosted.slotPoints[22] = 75;
    boosted.slotPoints[23] = 100;
    boosted.slotPoints[27] = 74;
    EXPECT_EQ(getDomainPoints(boosted, 3, {}), 249);
    EXPECT_EQ(getDomainRevelationStage(boosted, 3, {}), 0);
    EXPECT_EQ(getDamageAndHealingBonus(boosted, {}), 4) << "domain 0 alone, 300 points";
    // Ungraded, the mod is worth 150 points: 249 + 150 = 399 lifts domain 3 from stage 0 to stage
    // 1. The gem sits in domain 0 but raises domain 3, so the stage of a domain cannot be found
    // from its own slots alone. With two domains at stage 1 the damage and healing bonus doubles
    // from 4 to 8.
    boosted.socketedGems[0] = gem(1, 0, 0, 1, 21);
    EXPECT_EQ(getDomainPoints(boosted, 3, {}), 399);
    EXPECT_EQ(getDomainRevelationStage(boosted, 3, {}), 1);
    EXPECT_EQ(getDamageAndHealingBonus(boosted, {}), 8);
    // At grade 3 for all three mods the boost is 225.
    const TModGrades top = grades({ { 0, 3 }, { 1, 3 } }, { { 21, 3 } });
    EXPECT_EQ(getDomainPoints(boosted, 3, top), 474);
    // Outside its own vessel the gem boosts nothing.
    boosted.socketedGems[0]->domainAffinity = 3;
    EXPECT_EQ(getDomainPoints(boosted, 3, top), 249);
    // This is the first wheel again: domain 0 at stage 3 gives 20, and the three empty domains add
    // nothing.
    EXPECT_EQ(getDamageAndHealingBonus(wheel, {}), 20);
}

TEST(GridEvaluation, TheSecondBasicModCountsFromLevelTwoAtTheLowerGrade)
{
    const gems::TInventoryGem fireAndEarth = gem(7, 1, 3, 4);
    // The first basic mod counts at its own grade 3. The second counts at the lower of both
    // grades, min(3, 1) = 1, and needs vessel level 2. At level 0 neither counts.
    const TModGrades graded = grades({ { 3, 3 }, { 4, 1 } });
    EXPECT_DOUBLE_EQ(getBasicModBonus(FireResistance, 1, 0, fireAndEarth, graded), 3.0);
    EXPECT_DOUBLE_EQ(getBasicModBonus(EarthResistance, 1, 0, fireAndEarth, graded), 0.0);
    EXPECT_DOUBLE_EQ(getBasicModBonus(EarthResistance, 2, 0, fireAndEarth, graded), 2.2);
    EXPECT_DOUBLE_EQ(getBasicModBonus(FireResistance, 0, 0, fireAndEarth, graded), 0.0);
    EXPECT_EQ(getEffectiveGemGrade(graded, 3, 4, std::nullopt), 1);
    EXPECT_EQ(getEffectiveGemGrade(graded, 3, std::nullopt, 9), 0) << "an ungraded supreme mod";

    TSkillWheelData wheel;
    // All three vessel slots of domain 1 are full, so both basic mods take part when the whole
    // wheel is summed by kind.
    fill(wheel, VesselSlots[1]);
    wheel.socketedGems[1] = fireAndEarth;
    EXPECT_DOUBLE_EQ(getBonusOfKind(wheel, 1, graded), 3.0) << "kind 1 is fire";
    EXPECT_DOUBLE_EQ(getBonusOfKind(wheel, 2, graded), 2.2) << "kind 2 is earth";
    EXPECT_DOUBLE_EQ(getBonusOfKind(wheel, 0, graded), 0.0);
}

TEST(GridEvaluation, AGemOutsideItsOwnVesselNamesItsBonusesButAddsNothing)
{
    TSkillWheelData wheel;
    fill(wheel, VesselSlots[2]);
    fill(wheel, { 14, 20 });
    // Socket 2 with affinity 1: the vessel is full, yet the mismatch alone suppresses the bonus.
    // Changing just the affinity below brings it back.
    wheel.socketedGems[2] = gem(3, 1, 31);
    EXPECT_TRUE(evaluateSkillWheelBonuses(wheel, {}).basicModBonuses.empty());
    wheel.socketedGems[2]->domainAffinity = 2;
    const auto summary = evaluateSkillWheelBonuses(wheel, {});
    ASSERT_EQ(summary.basicModBonuses.size(), 1U);
    EXPECT_EQ(summary.basicModBonuses[0].bonusType, HitPoints);
    EXPECT_DOUBLE_EQ(summary.basicModBonuses[0].value, 300);
}

TEST(GridEvaluation, SupremeModsOfGreaterGemsTakeEffectInFullVessels)
{
    TSkillWheelData wheel;
    wheel.vocation = WheelKnight;
    for (const auto &slotList : VesselSlots)
        fill(wheel, slotList);
    // A supreme mod works at the lowest grade among the gem's mods. The first three gems have 2, 2
    // and 2, so grade 2. The fourth has 3, 2 and 1, so grade 1, whatever its first basic mod has
    // reached.
    const TModGrades graded = grades({ { 0, 2 }, { 1, 2 }, { 5, 3 } }, { { 6, 2 }, { 22, 2 }, { 1, 1 } });
    wheel.socketedGems[0] = gem(1, 0, 0, 1, 6); // cooldown augmentation, momentum
    wheel.socketedGems[1] = gem(2, 1, 0, 1, 6); // the same mod again
    wheel.socketedGems[2] = gem(3, 2, 0, 1, 22); // boosts executioner's throw (perk 1)
    wheel.socketedGems[3] = gem(4, 3, 5, 1, 1); // critical extra damage at grade 1
    const auto summary = evaluateSkillWheelBonuses(wheel, graded);

    // Equal augmentations are merged into one entry: two gems with -900 each give count 2 and
    // total -1800.
    ASSERT_EQ(summary.spellAugmentations.size(), 1U);
    EXPECT_EQ(summary.spellAugmentations[0].supremeMod, 6);
    EXPECT_EQ(summary.spellAugmentations[0].spellId, 264);
    EXPECT_EQ(summary.spellAugmentations[0].count, 2);
    EXPECT_DOUBLE_EQ(summary.spellAugmentations[0].total, -1800);

    ASSERT_EQ(summary.revelationPerkBonuses.size(), 1U);
    EXPECT_EQ(summary.revelationPerkBonuses[0].revelationPerk, 1);
    // The boost is 150 points ungraded and 180 at grade 2.
    EXPECT_EQ(summary.revelationPerkBonuses[0].bonusPoints, 180);
    EXPECT_EQ(summary.revelationPerkBonuses[0].supremeMod, 22);

    ASSERT_EQ(summary.genericSupremeModBonuses.size(), 1U);
    EXPECT_EQ(summary.genericSupremeModBonuses[0].supremeMod, 1);
    EXPECT_DOUBLE_EQ(summary.genericSupremeModBonuses[0].value, 2.2);

    EXPECT_DOUBLE_EQ(summary.momentum, 1.32);
    EXPECT_EQ(summary.gemDamageAndHealing, 8);
    // A paladin may not use the knight's mod 6: no momentum from it.
    wheel.vocation = WheelPaladin;
    EXPECT_DOUBLE_EQ(evaluateSkillWheelBonuses(wheel, graded).momentum, 0);
}

TEST(GridEvaluation, TwoBoostsOfOnePerkGiveOneEntryWithBothPoints)
{
    TSkillWheelData wheel;
    for (const auto &slotList : VesselSlots)
        fill(wheel, slotList);
    // The two gems sit in different vessels but boost the same perk, so 150 + 150 must appear as
    // one entry of 300 and not as two entries.
    wheel.socketedGems[0] = gem(1, 0, 0, 1, 22);
    wheel.socketedGems[1] = gem(2, 1, 0, 1, 22);
    const auto summary = evaluateSkillWheelBonuses(wheel, {});
    ASSERT_EQ(summary.revelationPerkBonuses.size(), 1U);
    EXPECT_EQ(summary.revelationPerkBonuses[0].bonusPoints, 300);
}

TEST(GridEvaluation, GemRequirementsMatchTheVesselLevel)
{
    TSocketedGems sockets;
    sockets[0] = gem(1, 0, 0);
    sockets[1] = gem(2, 1, 0, 1);
    sockets[2] = gem(3, 2, 0, 1, 4);
    sockets[3] = gem(4, 3, 0, std::nullopt, 4);
    // The levels must match what the gem needs exactly: in the next line gems 0 and 1 meet a level
    // that is too high and gem 2 one that is too low, and the sum is 0. Four gems give 5 here, so
    // the result is not a plain count of gems.
    EXPECT_EQ(countSlotRequirementMatches(sockets, { 1, 2, 3, 1 }), 5);
    EXPECT_EQ(countSlotRequirementMatches(sockets, { 2, 3, 2, 3 }), 0);
    // Moving the first gem's affinity away from its socket takes away its one match, from 5 to 4.
    sockets[0]->domainAffinity = 1;
    EXPECT_EQ(countSlotRequirementMatches(sockets, { 1, 2, 3, 1 }), 4);
}

TEST(GridEvaluation, SocketsAndLookupsStayWithinTheirRanges)
{
    TSocketedGems sockets;
    socketGem(sockets, gem(5, 2, 0));
    // socketGem picks the socket by affinity. Affinity 4 has no socket, so the gem is dropped
    // without an exception.
    socketGem(sockets, gem(6, 4, 0));
    EXPECT_TRUE(getSocket(sockets, 2).has_value());
    EXPECT_FALSE(getSocket(sockets, 4).has_value());
    EXPECT_TRUE(isGemSocketed(sockets, 5));
    EXPECT_FALSE(isGemSocketed(sockets, 6));
    EXPECT_EQ(pickByVocation({ 1, 2, 3, 4 }, 3), 4);
    EXPECT_EQ(pickByVocation({ 1, 2, 3, 4 }, 4), 0);
    EXPECT_EQ(getSupremeModKind(75), 5);
    // The two lookups fail differently for the same id 76. std::out_of_range is not a
    // std::runtime_error, so a handler for one does not catch the other.
    EXPECT_THROW(getSupremeModKind(76), std::runtime_error);
    EXPECT_THROW(getSupremeModAugmentation(76), std::out_of_range);
    EXPECT_FALSE(getSupremeModAugmentation(5).has_value());
    EXPECT_EQ(getRevelationPerkOfSupremeMod(75), 10);
    EXPECT_FALSE(getRevelationPerkOfSupremeMod(4).has_value());

    TSkillWheelData wheel;
    fill(wheel, VesselSlots[0]);
    // A gem with an unknown basic mod makes the evaluation throw once its vessel is open, so such
    // gems have to be kept out of the sockets beforehand.
    wheel.socketedGems[0] = gem(1, 0, 49);
    EXPECT_THROW(evaluateSkillWheelBonuses(wheel, {}), std::out_of_range);
}

} // namespace
} // namespace skillwheel
