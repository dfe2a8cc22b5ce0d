/*
 * Checks the information objects behind the wheel's detail panes: one for a tile, one for a
 * domain's large perk and one for its vessel. Each is filled by updateFromSkillWheelData from a
 * wheel and a slot or domain, and the tests read the result by property name, as a view would.
 * Helper functions build wheels with just the points or gem that a case needs. Unless a test sets
 * up its own translation, texts appear as their bare keys, so expectations compare keys.
 */
#include "skillwheel/view/SkillWheelInformation.h"

#include "SkillWheelViewRig.h"
#include "appearances/types/TAppearanceType.h"
#include "skillwheel/SkillWheelTestTranslation.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"
#include "skillwheel/texts/SkillWheelTexts.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace skillwheel {
namespace {

using test::inventoryGem;
using test::maxOf;
using test::wheelWith;

// The first slot whose conviction perk, for a knight, passes the test.
int firstSlotWhere(const std::function<bool(int perk)> &test)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (test(StandardGridConfiguration.getSlotConvictionPerk(slot, 0)))
            return slot;
    }
    // Callers assert that the result is not negative before they use it as a slot.
    return -1;
}

// A knight wheel with the centre slots full and one more slot of the given points.
TSkillWheelData wheelWithSlot(int slot, int points)
{
    TSkillWheelData wheel = wheelWith({ { 14, 50 }, { 15, 50 }, { 20, 50 }, { 21, 50 } });
    // Written after the centre slots, so passing one of those replaces its 50 points:
    // wheelWithSlot(14, 0) leaves slot 14 empty.
    wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
    return wheel;
}

TEST(SkillWheelInformation, AugmentingPerkFillsItsTwoLinesWithTheirStates)
{
    // An augmenting slot that, filled beside the full centre, is its perk's only full slot.
    int slot = -1;
    TSkillWheelData wheel;
    // The condition on `slot` ends the loop before another candidate is built, so `wheel` still
    // holds the matching distribution afterwards.
    for (int candidate = 0; candidate < SlotCount && slot < 0; ++candidate) {
        const int perk = StandardGridConfiguration.getSlotConvictionPerk(candidate, 0);
        wheel = wheelWithSlot(candidate, maxOf(candidate));
        // Filling a slot may break the distribution rules or add to a perk that is already full
        // elsewhere. Exactly one full slot is needed, because that makes the first augmentation
        // active and leaves the second inactive.
        if (isAugmentingConvictionPerk(perk) && isSlotDistributionValid(wheel) &&
            countFullSlotsWithConvictionPerk(wheel, perk) == 1)
            slot = candidate;
    }
    ASSERT_GE(slot, 0);
    TTileInformation information;
    QSignalSpy changed(&information, &TTileInformation::changed);
    information.updateFromSkillWheelData(wheel, slot);
    // The update writes many properties but signals once, so a view refreshes a single time.
    EXPECT_EQ(changed.count(), 1);
    const QString aug1 = information.property("aug1Info").toString();
    EXPECT_FALSE(aug1.isEmpty());
    EXPECT_FALSE(information.property("aug2Info").toString().isEmpty());
    // The hover text is the state's text followed directly by the line shown in the pane.
    EXPECT_EQ(information.property("aug1InfoHover").toString(),
        QStringLiteral("skill_wheel_dialog_augmentation1_active") + aug1);
    EXPECT_TRUE(information.property("aug2InfoHover")
                    .toString()
                    .startsWith(QStringLiteral("skill_wheel_dialog_augmentation2_inactive")));
    // An augmenting perk uses the two augmentation lines, so the additional description stays
    // empty; the passive perks in the next test do the reverse.
    EXPECT_TRUE(information.property("mediumPerkAdditional").toString().isEmpty());
    EXPECT_TRUE(information.property("mediumPerkUnlocked").toBool());
    EXPECT_TRUE(information.property("mediumPerkHover")
                    .toString()
                    .endsWith(QStringLiteral("skill_wheel_dialog_how_augmentatios_unlock_info")));
}

TEST(SkillWheelInformation, PassivePerkShowsItsDescriptionAndTheRepeatHint)
{
    const int slot = firstSlotWhere([](int perk) { return perk == 8 || perk == 16 || perk == 28; });
    ASSERT_GE(slot, 0);
    TTileInformation information;
    // Zero points show that the description does not depend on the perk being unlocked.
    information.updateFromSkillWheelData(wheelWithSlot(slot, 0), slot);
    EXPECT_FALSE(information.property("mediumPerkAdditional").toString().isEmpty());
    EXPECT_TRUE(information.property("aug1Info").toString().isEmpty());
    EXPECT_FALSE(information.property("mediumPerkUnlocked").toBool());
    EXPECT_EQ(information.property("currentSkillPoints").toInt(), 0);
    EXPECT_EQ(information.property("maximumSkillPoints").toInt(), maxOf(slot));
    EXPECT_TRUE(information.property("mediumPerkHover")
                    .toString()
                    .endsWith(QStringLiteral("skill_wheel_dialog_medim_perk_more_than_once_info")));
}

TEST(SkillWheelInformation, MediumPerkNameIsOneReadableTextOnEverySlot)
{
    // The tile pane shows the name as styled text, which cannot pick a length variant: every slot
    // shows the long form alone, the vessel resonances and spell augmentations among them.
    int resonanceSlots = 0;
    int augmentationSlots = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        TTileInformation information;
        information.updateFromSkillWheelData(wheelWithSlot(slot, 0), slot);
        const QString info = information.property("mediumPerkInfo").toString();
        EXPECT_FALSE(info.contains(LengthVariantSeparator)) << "slot " << slot;
        const int perk = StandardGridConfiguration.getSlotConvictionPerk(slot, 0);
        if (perk >= 37 && perk <= 40) {
            ++resonanceSlots;
            EXPECT_EQ(info, QStringLiteral("perk_name_VesselResonance")) << "slot " << slot;
        }
        if (isAugmentingConvictionPerk(perk)) {
            ++augmentationSlots;
            EXPECT_EQ(info, QStringLiteral("perk_name_prefix_augmentation")) << "slot " << slot;
        }
    }
    // Without these counts the test would still pass if no slot had such a perk, since the checks
    // inside the branches would never run.
    EXPECT_GT(resonanceSlots, 0);
    EXPECT_GT(augmentationSlots, 0);
}

TEST(SkillWheelInformation, MitigationHoverLeadsWithItsExplanation)
{
    for (int slot = 0; slot < SlotCount; ++slot) {
        TTileInformation information;
        information.updateFromSkillWheelData(wheelWithSlot(14, 50), slot);
        // Splitting at the line break gives the number of lines: a text with one break counts as
        // two.
        const int lines =
            information.property("smallPerkHover").toString().split(QStringLiteral("<br>")).size();
        // Hit points and mana together write their per-point text on two lines.
        const int type = StandardGridConfiguration.getSlotDedicationType(slot, 0);
        // Type 4 expects four lines, type 2 three, and the remaining types two.
        EXPECT_EQ(lines, type == 4 ? 4 : type == 2 ? 3 : 2) << "slot " << slot;
    }
}

TEST(SkillWheelInformation, ClearingEmptiesAndWritesCompareFirst)
{
    TTileInformation information;
    // Slot 13 is shown with 75 points, so the write of 75 below changes nothing and must stay
    // silent, while 3 differs and signals.
    information.updateFromSkillWheelData(wheelWithSlot(13, 75), 13);
    QSignalSpy changed(&information, &TTileInformation::changed);
    information.setProperty("currentSkillPoints", 75);
    EXPECT_EQ(changed.count(), 0) << "an equal value";
    information.setProperty("currentSkillPoints", 3);
    EXPECT_EQ(changed.count(), 1);
    information.clear();
    // Clearing resets all the fields but adds just one signal, from 1 to 2.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(information.property("maximumSkillPoints").toInt(), 0);
    EXPECT_TRUE(information.property("mediumPerkInfo").toString().isEmpty());
}

TEST(SkillWheelInformation, LargePerkAtTheTopLevelShowsTheLastThreshold)
{
    // Filling all slots of domain 0 gives 1000 points, the threshold of level 3.
    TSkillWheelData wheel;
    for (const int slot : StandardGridConfiguration.getDomainSlots(0))
        wheel.slotPoints[static_cast<std::size_t>(slot)] = maxOf(slot);
    TLargePerkInformation information;
    information.updateFromSkillWheelData(wheel, 0, {});
    EXPECT_EQ(information.property("currentLevel").toInt(), 3);
    EXPECT_EQ(information.property("currentSkillPoints").toInt(), 1000);
    // There is no level above 3, so the next threshold stays at 1000 and equals the points already
    // reached.
    EXPECT_EQ(information.property("nextSkillPointThreshold").toInt(), 1000);
    EXPECT_EQ(information.property("perkName").toString(), QStringLiteral("perk_name_GiftOfLife"));
    EXPECT_EQ(information.property("shortInformation").toString(),
        QStringLiteral("perk_description_short_GiftOfLife"));

    // The same object is reused for another domain, so values left over from domain 0 would show
    // up here. Domain 1 has fewer than 250 points, which means level 0 with 250 as the next
    // threshold.
    information.updateFromSkillWheelData(wheelWith({ { 14, 50 } }), 1, {});
    EXPECT_EQ(information.property("currentLevel").toInt(), 0);
    EXPECT_EQ(information.property("nextSkillPointThreshold").toInt(), 250);
    EXPECT_EQ(information.property("currentLevelName").toString(),
        QStringLiteral("skill_wheel_dialog_perk_level_0"));
}

// A wheel of the vocation whose domain holds at least the given points.
TSkillWheelData wheelWithDomainPoints(int vocation, int domain, int points)
{
    TSkillWheelData wheel;
    wheel.vocation = vocation;
    for (const int slot : StandardGridConfiguration.getDomainSlots(domain)) {
        // Fills the slots in list order until the points run out: with 250 wanted and a slot that
        // holds 50, 200 are carried on, and once 0 are left the remaining slots get 0. The order
        // in which a player may unlock slots is not considered.
        const int added = std::min(maxOf(slot), points);
        wheel.slotPoints[static_cast<std::size_t>(slot)] = added;
        points -= added;
    }
    return wheel;
}

// The "More Information" help of a large perk names the spell's cooldown at
// each stage: the perks shorten it by their steps, down to nothing at most.
TEST(SkillWheelInformation, LargePerkCooldownsByStage)
{
    // Nothing reads this object; it has to exist while the texts are built, because the
    // expectations look for real words such as "cooldown" and not for keys.
    const test::TSkillWheelTestTranslation translation;
    struct Case {
        int vocation;
        int domain;
        const char *spell;
        std::array<const char *, 3> cooldowns;
    };
    // The three cooldowns belong to stages 1 to 3. Executioner's Throw drops by 4 each time, from
    // 18 to 14 to 10, while the two paladin spells reach 0 at stage 2 and stay there. The spell
    // name is used only in the trace.
    const Case cases[] {
        { WheelKnight, 1, "Executioner's Throw", { "18", "14", "10" } },
        { WheelPaladin, 1, "Divine Grenade", { "2", "0", "0" } },
        { WheelPaladin, 2, "Divine Empowerment", { "2", "0", "0" } },
        { WheelSorcerer, 1, "Beam Mastery", { "10", "8", "6" } },
        { WheelDruid, 2, "Twin Bursts", { "22", "18", "14" } },
        { WheelKnight, 3, "Avatar of Steel", { "120", "90", "60" } },
        { WheelDruid, 3, "Avatar of Nature", { "120", "90", "60" } },
    };
    // The index is the stage: 0 points are stage 0, 250 stage 1, 500 stage 2 and 1000 stage 3.
    constexpr int stagePoints[] { 0, 250, 500, 1000 };
    for (const auto &c : cases) {
        for (int stage = 0; stage <= 3; ++stage) {
            SCOPED_TRACE(std::string(c.spell) + " at stage " + std::to_string(stage));
            TLargePerkInformation information;
            information.updateFromSkillWheelData(
                wheelWithDomainPoints(c.vocation, c.domain, stagePoints[stage]), c.domain, {});
            // A wrong level would make the text comparison meaningless, so the test stops here.
            ASSERT_EQ(information.property("currentLevel").toInt(), stage);
            const QString shown = information.property("detailedInformation").toString();
            // The expected part is formatted from all three cooldowns together with the stage, so
            // stage 0 has a text to match as well. The rest of the help text is left unchecked.
            EXPECT_TRUE(shown.contains(QStringLiteral("cooldown ") +
                formatStageValues(c.cooldowns[0], c.cooldowns[1], c.cooldowns[2], stage)))
                << dravo::test::text(shown);
        }
    }
}

// The vessel slots of domain 0 are full, so its vessel opens all three mods.
TSkillWheelData wheelWithOpenVessel(const std::optional<gems::TInventoryGem> &gem)
{
    TSkillWheelData wheel;
    for (const int slot : StandardGridConfiguration.getDomainSlots(0))
        wheel.slotPoints[static_cast<std::size_t>(slot)] = maxOf(slot);
    // Socket 0 belongs to domain 0, so the gems handed in are of affinity 0. An empty optional
    // leaves the vessel open but without a gem.
    wheel.socketedGems[0] = gem;
    return wheel;
}

TEST(SkillWheelInformation, EmptyVesselExplainsItselfOnly)
{
    TVesselInformation information;
    information.updateFromSkillWheelData(TSkillWheelData {}, 2, {}, {});
    EXPECT_TRUE(information.property("gemName").toString().isEmpty());
    EXPECT_TRUE(information.property("mod1Info").toString().isEmpty());
    EXPECT_FALSE(information.property("hasVesselBonus").toBool());
    EXPECT_TRUE(information.property("vesselBonus").toString().isEmpty());
    // The general help about gems and the vessel bonus is there even without a gem; only the texts
    // that describe a particular gem are empty.
    EXPECT_FALSE(information.property("gemInfo").toString().isEmpty());
    EXPECT_EQ(information.property("vesselActivation").toString(),
        QStringLiteral("skill_wheel_dialog_vessel_activation_closed"));
    EXPECT_FALSE(information.property("vesselBonusInfo").toString().isEmpty());
}

TEST(SkillWheelInformation, GreaterGemInAFullVesselHasTheBonusAndItsName)
{
    dravo::appearances::TAppearanceType gemType;
    gemType.m_Name = QStringLiteral("greater guardian gem");
    // Quality 2 and vocation 0 match a gem with all three mods in this wheel, which is how its
    // name is found.
    gemType.m_SkillWheelGem = std::make_pair(2U, 0U);
    TModGrades grades;
    // The grades are keyed by mod id: basic mod 1 has grade 2, basic mod 2 grade 1, and supreme
    // mod 0 grade 3.
    grades.basicModGrades = { { 1, 2 }, { 2, 1 } };
    grades.supremeModGrades = { { 0, 3 } };
    TVesselInformation information;
    information.updateFromSkillWheelData(
        wheelWithOpenVessel(inventoryGem(9, 0, 1, 2, 0)), 0, { gemType }, grades);
    EXPECT_EQ(information.property("numberOfActiveMods").toInt(), 3);
    EXPECT_EQ(information.property("gemName").toString(), QStringLiteral("Greater Guardian Gem"));
    EXPECT_TRUE(information.property("hasVesselBonus").toBool());
    EXPECT_EQ(information.property("vesselBonus").toString(), QStringLiteral("+2 damage_and_healing"));
    // The second mod counts at the lower grade of both, the supreme mod at the lowest of all three.
    const auto gradeIcon = [](int number) {
        return QUrl(QStringLiteral("/images/skillwheel/icon-modgrade%1.png").arg(number));
    };
    // Icon numbers are one above the grade. Mod 1 keeps grade 2 and shows icon 3; mod 2 takes the
    // lower of 2 and 1, so icon 2; the supreme mod takes the lowest of 2, 1 and 3, so also icon 2
    // despite its own grade 3.
    EXPECT_EQ(information.property("mod1GradeImage").toUrl(), gradeIcon(3));
    EXPECT_EQ(information.property("mod2GradeImage").toUrl(), gradeIcon(2));
    EXPECT_EQ(information.property("mod3GradeImage").toUrl(), gradeIcon(2));
    EXPECT_TRUE(information.property("mod3Name").toString().isEmpty()) << "dodge is not named apart";
}

TEST(SkillWheelInformation, LesserGemInAFullVesselHasNoBonus)
{
    TVesselInformation information;
    information.updateFromSkillWheelData(wheelWithOpenVessel(inventoryGem(9, 0, 1)), 0, {}, {});
    EXPECT_FALSE(information.property("hasVesselBonus").toBool());
    // The bonus text is filled with +1 although hasVesselBonus is false, so an empty text cannot
    // be used to tell that there is no bonus.
    EXPECT_EQ(information.property("vesselBonus").toString(), QStringLiteral("+1 damage_and_healing"));
    // The vessel would open all three mods, but this gem has only the first, so the second line
    // stays empty.
    EXPECT_TRUE(information.property("mod2Info").toString().isEmpty());
}

} // namespace
} // namespace skillwheel
