/*
 * Pins the texts the skill wheel shows: names, formatted values, stage lists and the descriptions
 * of perks, augmentations and mods. The tests call free functions with plain ids, values and
 * grades, and compare the result with literals or with the output of a lower-level formatter, so a
 * change in one formatter can shift expectations in several tests. The fixture keeps a test
 * translation in place to supply the words. Several tests also ask just past the end of an id
 * range, where the answer is the text "unknown" instead of an exception.
 */
#include "skillwheel/texts/SkillWheelTexts.h"

#include "SkillWheelTestTranslation.h"
#include "game/spells/SpellInfo.h"
#include "skillwheel/texts/PerkDescriptions.h"
#include "support/Contrast.h"
#include "support/TestText.h"

#include <QColor>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace skillwheel {
namespace {

using dravo::test::contrast;
using dravo::test::text;

class SkillWheelTexts : public ::testing::Test {
protected:
    // Built before each test body and destroyed after it, so the texts stay in place for the whole
    // test. A test that needs its own wording creates a second translation beside this one.
    test::TSkillWheelTestTranslation m_Translation;
};

TEST_F(SkillWheelTexts, PerkValuesInEachMode)
{
    struct Case {
        // Modes 3 to 6 read this as hundredths of a percent, so 28 is 0.28% and 600 is 6%; mode 2
        // reads whole percents.
        int value;
        int mode;
        const char *expected;
    };
    // Mode 5 trims trailing zeros, turning -30 into -0.3%, while mode 3 keeps two decimals and
    // turns 50 into 0.50%. Zero loses its plus sign in mode 4 and has no Roman numeral in mode 7.
    // Mode 0 gives an empty text, which is not the same answer as the "unknown" of mode 9.
    const Case cases[] {
        { 1999, 7, "MCMXCIX" },
        { 0, 7, "" },
        { 4, 7, "IV" },
        { 28, 4, "+0.28%" },
        { -30, 5, "-0.3%" },
        { 600, 5, "+6%" },
        { 0, 4, "0%" },
        { 15, 8, "15s" },
        { 12, 2, "12% bonus" },
        { 50, 3, "0.50% bonus" },
        { 28, 6, "0.28%" },
        { 0, 6, "0%" },
        { 5, 0, "" },
        { 5, 9, "unknown" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(text(formatPerkValue(c.value, c.mode)), c.expected) << c.value << " in mode " << c.mode;
    // Kept out of the table because only the part before the first separator is compared here; the
    // table compares whole texts.
    EXPECT_EQ(text(formatPerkValue(1234, 1).section(LengthVariantSeparator, 0, 0)), "+1,234");
}

TEST_F(SkillWheelTexts, ConvictionPerkValuesCountTheirFullSlots)
{
    TSkillWheelData wheel;
    // Mana leech lies on the slots 1, 11, 19 and 27 for every vocation.
    wheel.slotPoints[1] = 150;
    wheel.slotPoints[11] = 150;
    // 74 points do not fill this slot, so it adds nothing. The 0.50% comes from slots 1 and 11
    // alone, a quarter of a percent each.
    wheel.slotPoints[19] = 74;
    EXPECT_EQ(text(formatConvictionPerkValue(5, wheel)), "0.50% bonus");
    EXPECT_EQ(text(formatConvictionPerkValue(4, wheel)), "unknown");
    EXPECT_EQ(text(formatConvictionPerkValue(41, wheel)), "unknown");
    // Perk 37 is within the range of known ids, so its missing value gives an empty text;
    // "unknown" is kept for ids such as 41 that lie past the end.
    EXPECT_EQ(text(formatConvictionPerkValue(37, wheel)), "");
}

TEST_F(SkillWheelTexts, NamesWithShortFormsCarryOneSeparator)
{
    EXPECT_FALSE(getBonusTypeName(9, false).contains(LengthVariantSeparator));
    // The second argument asks for both forms in one string, the long one first and the short one
    // after the separator. A caller that cannot split the string has to pass false.
    EXPECT_EQ(getBonusTypeName(9, true).count(LengthVariantSeparator), 1);
    EXPECT_EQ(text(getBonusTypeName(1, false)), "Holy Resistance");
    EXPECT_EQ(text(getBonusTypeName(13, false)), "unknown");
    EXPECT_EQ(text(getConvictionPerkName(4)), "Holy and Death Resistance");
    EXPECT_EQ(text(getConvictionPerkName(0)), "Fire Resistance");
    const QString resonance = getConvictionPerkName(40);
    EXPECT_EQ(text(resonance.section(LengthVariantSeparator, 0, 0)), "Vessel Resonance Bottom Right");
    EXPECT_EQ(text(resonance.section(LengthVariantSeparator, 1)), "Resonance Bottom Right");
    // Section 1 is the short form. The spell's name shows up as its translation key, as do the
    // perk names in this file.
    EXPECT_EQ(
        text(getConvictionPerkName(10).section(LengthVariantSeparator, 1)), "Aug. spell_name_karum_dor");
    EXPECT_EQ(text(getConvictionPerkName(41)), "unknown");
    EXPECT_EQ(text(getRevelationPerkName(12)), "perk_name_AvatarOfNature");
    EXPECT_EQ(text(getRevelationPerkName(13)), "unknown");
    EXPECT_EQ(text(getPerkLevelName(-1)), "unknown");
    EXPECT_EQ(text(getDedicationBonusName(2)), "unknown");
}

// The stage values are read in the controls' tooltip (a perk's "More
// Information" and the large perks' summary rows): each on its background,
// the current stage standing out from the others.
TEST_F(SkillWheelTexts, StageValuesReadOnTheTooltip)
{
    // Declared before the component and the tooltip, so that it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The tooltip is built from inline QML so that its background comes from the palette of the
    // Controls style in use, and the contrast checks follow a change of style.
    component.setData("import QtQuick.Controls 2.15\nToolTip {}", QUrl());
    const std::unique_ptr<QObject> toolTip(component.create());
    // create() returns null when the QML does not load, so the test has to stop before the palette
    // is read through the pointer.
    ASSERT_TRUE(toolTip) << text(component.errorString());
    const QColor background = toolTip->property("palette").value<QPalette>().color(QPalette::ToolTipBase);

    const QRegularExpression stageValue(QStringLiteral("<font color=(#[0-9a-f]{6})>([^<]*)</font>"));
    // Maps each value's text to its colour. The three values passed in must differ, or they would
    // share a key and the size check would fail.
    const auto colours = [&](const QString &values) {
        std::map<std::string, QColor> found;
        for (auto match = stageValue.globalMatch(values); match.hasNext();) {
            const auto value = match.next();
            found[text(value.captured(2))] = QColor(value.captured(1));
        }
        return found;
    };
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        const auto shown = colours(formatStageValues("1", "2", "3", stage));
        ASSERT_EQ(shown.size(), 3u);
        // The value of stage n is the text "n", so the stage number doubles as the lookup key.
        const QColor current = shown.at(std::to_string(stage));
        EXPECT_GE(contrast(current, background), 4.5) << text(current.name());
        for (const auto &[value, colour] : shown) {
            if (value == std::to_string(stage))
                continue;
            EXPECT_GE(contrast(colour, background), 3.0) << value << " " << text(colour.name());
            // Being readable is not enough: the other stages must also differ from the current
            // one, here by a ratio of at least 1.5.
            EXPECT_GE(contrast(colour, current), 1.5) << value << " " << text(colour.name());
        }
    }
    // Stage 0 means that no stage is reached yet, so none stands out and all three values share
    // one colour.
    const auto locked = colours(formatStageValues("1", "2", "3", 0));
    ASSERT_EQ(locked.size(), 3u);
    EXPECT_EQ(locked.at("1"), locked.at("2"));
    EXPECT_EQ(locked.at("2"), locked.at("3"));
}

TEST_F(SkillWheelTexts, RevelationPerksGiveTheirStages)
{
    // The spell table holds milliseconds and the text shows seconds. Taking the base from the
    // table keeps the test valid when the cooldown changes; only the steps of 4 seconds per stage
    // are fixed here.
    const int cooldown = static_cast<int>(dravo::game::getSpellInfo(261)->cooldown / 1000);
    const QString description = buildRevelationPerkDescription(1, 2);
    EXPECT_TRUE(description.contains(formatStageValues(
        QString::number(cooldown), QString::number(cooldown - 4), QString::number(cooldown - 8), 2)))
        << text(description);
    EXPECT_TRUE(description.startsWith(formatStageValues("2", "3", "4", 2) + " targets"))
        << text(description);
    // This perk counts in minutes, hence the divisor 60000, and each further stage takes off 30.
    const int avatar = static_cast<int>(dravo::game::getSpellInfo(264)->cooldown / 60000);
    EXPECT_TRUE(buildRevelationPerkDescription(12, 1).endsWith(
        formatStageValues(
            QString::number(avatar), QString::number(avatar - 30), QString::number(avatar - 60), 1) +
        " min"));
    EXPECT_EQ(text(buildRevelationPerkDescription(13, 1)), "unknown");
}

// The druid's and the sorcerer's revelation perks give their stages as
// fractions of a hundred, each with its own percent sign.
TEST_F(SkillWheelTexts, FractionStagesReadAsPercents)
{
    // Gives both descriptions a text with the placeholders %1 and %2, so that the formatted stages
    // have a place to appear.
    const skillwheel::test::TSkillWheelTestTranslation descriptions({
        { "perk_description_DrainBody", "Drains %1 of the hit points and %2 of the mana." },
        { "perk_description_BlessingOfTheGrove", "Heals %1 more, and %2 more on low hit points." },
    });
    // The sign is added before formatStageValues wraps the value, so it lies inside the coloured
    // part: 0.01 with two decimals becomes 1.00%. The return type is spelled out because, where
    // QStringBuilder is enabled, a deduced one would refer to temporaries that are already gone.
    const auto percent = [](double fraction, int decimals) -> QString {
        return formatPercentNumber(fraction, decimals) + QStringLiteral("%");
    };
    EXPECT_TRUE(buildRevelationPerkDescription(8, 2).contains(
        formatStageValues(percent(0.01, 2), percent(0.02, 2), percent(0.03, 2), 2)))
        << text(buildRevelationPerkDescription(8, 2));
    EXPECT_TRUE(buildRevelationPerkDescription(11, 1).contains(
        formatStageValues(percent(0.12, 0), percent(0.18, 0), percent(0.24, 0), 1)))
        << text(buildRevelationPerkDescription(11, 1));
}

TEST_F(SkillWheelTexts, ExtraDamageHealingInfoKeepsItsFirstText)
{
    // Must be read before the second translation exists. That one rewrites the very key this text
    // comes from, and the later call still has to return the first text.
    const QString first = getLargePerkExtraDamageHealingInfo();
    test::TSkillWheelTestTranslation other(
        { { "skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info", "other %1 %2 %3" } });
    EXPECT_EQ(getLargePerkExtraDamageHealingInfo(), first);
    EXPECT_EQ(text(first), "+4/9/20 damage and healing");
}

TEST_F(SkillWheelTexts, DedicationBonusesByTypeAndVocation)
{
    // The arguments are type, points and vocation. Each point has a fixed worth: 50 points at 3
    // hit points each give 150 for vocation 0, and 10 points at 6 mana each give 60 for vocation
    // 3.
    EXPECT_EQ(text(formatDedicationBonus(0, 50, 0)), "+150 Hit Points");
    EXPECT_EQ(text(formatDedicationBonus(1, 10, 3)), "+60 Mana");
    // Type 2 grants both bonuses and joins them with an HTML break, so the text needs a rich text
    // view.
    EXPECT_EQ(text(formatDedicationBonus(2, 1, 1)), "+2 Hit Points<br>+3 Mana");
    EXPECT_EQ(text(formatDedicationBonus(3, 1000, 0)), "+5,000 Capacity");
    EXPECT_EQ(text(formatDedicationBonus(4, 100, 2)), "3.00% Mitigation Multiplier");
    EXPECT_EQ(text(formatDedicationBonus(4, 0, 2)), "0% Mitigation Multiplier");
    // A vocation out of range yields a bonus of 0, whereas a type out of range yields "unknown".
    EXPECT_EQ(text(formatDedicationBonus(0, 50, 4)), "+0 Hit Points");
    EXPECT_EQ(text(formatDedicationBonus(5, 50, 0)), "unknown");
}

TEST_F(SkillWheelTexts, AugmentationTextsByType)
{
    EXPECT_EQ(text(buildAugmentationDescription(237, ChainLength, false, false, 1, 0)), "+1 target");
    EXPECT_EQ(text(buildAugmentationDescription(237, ChainLength, false, false, 2, 0)), "+2 targets");
    EXPECT_EQ(
        text(buildAugmentationDescription(105, PercentageDamage, false, false, 1250, 0)), "+12.5% damage");
    EXPECT_EQ(text(buildAugmentationDescription(264, Cooldown, true, true, -900, 0.66)),
        "-900 s cooldown, 0.66 momentum");
    // A momentum of 0 drops that part together with its comma, though both flags are set as in the
    // call before.
    EXPECT_EQ(text(buildAugmentationDescription(264, Cooldown, true, true, -900, 0)), "-900 s cooldown");
    EXPECT_EQ(text(buildAugmentationDescription(65000, ManaCost, false, false, -30, 0)), "unknown")
        << "unknown spell";
    EXPECT_EQ(text(buildAugmentationDescription(105, 10, false, false, 1, 0)), "unknown") << "type 10";
}

TEST_F(SkillWheelTexts, ConvictionPerkDescriptionsOfAugmentations)
{
    const QStringList sharpshooter = buildConvictionPerkDescription(22);
    ASSERT_EQ(sharpshooter.size(), 2);
    EXPECT_TRUE(sharpshooter[0].startsWith("Sharpshooter: ")) << text(sharpshooter[0]);
    EXPECT_TRUE(sharpshooter[1].contains("; ")) << "two augmentations on level 2";
    const QStringList focus = buildConvictionPerkDescription(27);
    ASSERT_EQ(focus.size(), 2);
    EXPECT_EQ(text(focus[0]), "+5% damage (focus)");
    // The list has one entry per perk level: level 1 lowers the mana cost, level 2 raises the
    // damage.
    EXPECT_EQ(text(buildConvictionPerkDescription(10).join("|")), "-30 mana|+10% damage");
    // Perk 5 is mana leech, which augments no spell, so the list is empty and callers must not
    // index into it unchecked.
    EXPECT_TRUE(buildConvictionPerkDescription(5).isEmpty());
    EXPECT_EQ(buildConvictionPerkDescription(38).size(), 1);
}

TEST_F(SkillWheelTexts, ModTextsForEachKind)
{
    // The last two arguments are vocation and grade. A mod with two bonuses puts each on its own
    // line.
    EXPECT_EQ(text(getBasicModText(BasicModStats[7], 0, 3)), "+2.25% Holy Resistance\n-1% Death Resistance");
    const QString hitPoints = getBasicModText(BasicModStats[31], 1, 0);
    // Only the two ends are compared, so the wording between them is left open.
    EXPECT_TRUE(hitPoints.startsWith("+200") && hitPoints.endsWith(" Hit Points")) << text(hitPoints);
    EXPECT_EQ(text(getBasicModText(BasicModStats[30], 1, 3)), "7.50% Mitigation Multiplier");
    EXPECT_EQ(text(getBasicModText(BasicModStats[32], 1, 0)), "unknown");
    EXPECT_EQ(text(getSupremeModText(0, 3)), "+0.42% Dodge");
    EXPECT_EQ(text(getSupremeModText(6, 2)), "-900 s cooldown, 0.66 momentum");
    EXPECT_EQ(text(getSupremeModText(21, 1)), "perk_name_AvatarOfSteel +165");
    EXPECT_EQ(text(getSupremeModName(21, true, true)),
        text(QStringLiteral("Mastery: perk_name_AvatarOfSteel") + LengthVariantSeparator +
            "M. perk_name_AvatarOfSteel"));
    EXPECT_EQ(text(getSupremeModName(8, false, false)), "Aug. spell_name_karum_hask_dask");
    EXPECT_EQ(text(formatSupremeModValue(8, 600)), "+6%");
    EXPECT_EQ(text(formatSupremeModValue(7, -2)), "-2s");
    EXPECT_EQ(text(formatSupremeModValue(5, 150)), text(formatPerkValue(150, 1)));
    // Values the client does not know read as unknown, never as a throw.
    EXPECT_EQ(text(getSupremeModText(76, 0)), "unknown");
    // Grades run from 0 to 3, so 4 is the first one out of range.
    EXPECT_EQ(text(getSupremeModText(4, 4)), "unknown");
    EXPECT_EQ(text(getSupremeModName(-1, false, false)), "unknown");
    EXPECT_EQ(text(formatSupremeModValue(76, 1)), "unknown");
}

TEST_F(SkillWheelTexts, BonusNamesSortPointsFirstThenByText)
{
    // The names of types 10 to 12 come out as plain Hit Points, Mana and Capacity in the expected
    // list, even though short forms are asked for. By text alone Capacity would come first, so
    // this order shows that the comparison ranks them itself.
    QStringList names { "Zeta", getBonusTypeName(9, true), "Alpha", getBonusTypeName(12, true),
        getBonusTypeName(10, true), getBonusTypeName(11, true) };
    std::sort(names.begin(), names.end(), isBonusNameBefore);
    EXPECT_EQ(text(names.join("|")),
        text(
            QStringList { "Hit Points", "Mana", "Capacity", getBonusTypeName(9, true), "Alpha", "Zeta" }.join(
                "|")));
}

TEST_F(SkillWheelTexts, PercentNumbers)
{
    // Zero is written without decimals even when two are asked for; other fractions keep them, so
    // 0.05 gives 5.00.
    EXPECT_EQ(text(formatPercentNumber(0.0, 2)), "0");
    EXPECT_EQ(text(formatPercentNumber(0.05, 2)), "5.00");
    EXPECT_EQ(text(formatPercentNumber(0.06, 0)), "6");
}

} // namespace
} // namespace skillwheel
