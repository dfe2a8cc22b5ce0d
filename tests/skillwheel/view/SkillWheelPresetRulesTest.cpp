/*
 * Checks the two rules a stored preset has to pass: validatePresets, which drops, renames or
 * repairs entries of a preset map, and fitToPoints, which takes points off a wheel. Each
 * validation test builds an inventory and presets, calls once or twice, and reads both the
 * surviving presets and the changed flag. The fitting test puts isSlotDistributionValid around
 * each cut to see that the result still holds on the grid.
 */
#include "skillwheel/view/SkillWheelPresetRules.h"

#include "SkillWheelViewRig.h"
#include "skillwheel/rules/PointDistributionRules.h"

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using test::inventoryGem;
using test::maxOf;
using test::wheelWith;

TEST(SkillWheelPresetRules, PresetsOfAnotherVocationOrOffTheChainAreDropped)
{
    TSkillWheelStorage inventory;
    // One preset for each outcome: the first matches vocation 0, the second is laid out alike but
    // for another vocation, and the third has its 5 points on slot 0 with nothing leading there.
    const TSkillWheelPresets presets { { QStringLiteral("knight"), wheelWith({ { 14, 50 } }) },
        { QStringLiteral("paladin"), wheelWith({ { 14, 50 } }, WheelPaladin) },
        { QStringLiteral("corner"), wheelWith({ { 0, 5 } }) } };
    const TPresetValidation validation = validatePresets(presets, 0, inventory);
    EXPECT_TRUE(validation.changed);
    ASSERT_EQ(validation.presets.size(), 1U);
    EXPECT_EQ(validation.presets.begin()->first, QStringLiteral("knight"));
}

TEST(SkillWheelPresetRules, NamesAreCutAndTenAreKept)
{
    TSkillWheelStorage inventory;
    TSkillWheelPresets presets;
    // Padding to two digits makes "preset 10" the last name in text order too; unpadded it would
    // stand right after "preset 1".
    for (int i = 0; i < 11; ++i)
        presets[QStringLiteral("preset %1").arg(i, 2, 10, QLatin1Char('0'))] = wheelWith({ { 14, 50 } });
    TPresetValidation validation = validatePresets(presets, 0, inventory);
    EXPECT_EQ(validation.presets.size(), 10U);
    EXPECT_TRUE(validation.changed) << "the eleventh is not dropped without a word";
    EXPECT_FALSE(validation.presets.count(QStringLiteral("preset 10")));

    // Has to be longer than PresetNameLength, or nothing is cut and changed stays false.
    const QString longName(35, QLatin1Char('x'));
    validation = validatePresets({ { longName, wheelWith({ { 14, 50 } }) } }, 0, inventory);
    EXPECT_TRUE(validation.changed);
    EXPECT_EQ(validation.presets.begin()->first, longName.left(PresetNameLength));
}

TEST(SkillWheelPresetRules, GemsFollowTheAtelier)
{
    TSkillWheelStorage inventory;
    inventory.setGemInventory({ inventoryGem(1, 0, 5, 6) });
    TSkillWheelData preset = wheelWith({ { 14, 50 } });
    // Same id as the gem in the inventory but without its second mod, so the result shows which of
    // the two records was kept.
    preset.socketedGems[0] = inventoryGem(1, 0, 5);
    preset.socketedGems[1] = inventoryGem(2, 1, 7);
    const TPresetValidation validation = validatePresets({ { QStringLiteral("a"), preset } }, 0, inventory);
    EXPECT_TRUE(validation.changed);
    const TSkillWheelData &kept = validation.presets.begin()->second;
    ASSERT_TRUE(kept.socketedGems[0]);
    EXPECT_TRUE(kept.socketedGems[0]->hasBasicMod2) << "the atelier's record of the gem";
    EXPECT_FALSE(kept.socketedGems[1]) << "a gem the atelier no longer holds";
}

TEST(SkillWheelPresetRules, ALoadedPresetIsFittedToThePointsAlongTheGrid)
{
    // 200 points: the four centre slots full and slot 13 at its 75 points minus 75.
    TSkillWheelData preset = wheelWith({ { 14, 50 }, { 15, 50 }, { 20, 50 }, { 21, 50 } });
    ASSERT_TRUE(isSlotDistributionValid(preset));
    const TSkillWheelData fitted = fitToPoints(preset, 150);
    EXPECT_EQ(test::spentPoints(fitted), 150);
    EXPECT_TRUE(isSlotDistributionValid(fitted));
    EXPECT_EQ(test::spentPoints(fitToPoints(preset, 0)), 0);
    EXPECT_EQ(fitToPoints(preset, 500).slotPoints, preset.slotPoints);

    // A line of slots instead of the centre block: the cut to 100 must come off in an order that
    // leaves the remaining slots valid.
    TSkillWheelData chain = wheelWith({ { 14, 50 }, { 13, maxOf(13) }, { 8, 30 } });
    ASSERT_TRUE(isSlotDistributionValid(chain));
    const TSkillWheelData fittedChain = fitToPoints(chain, 100);
    EXPECT_EQ(test::spentPoints(fittedChain), 100);
    EXPECT_TRUE(isSlotDistributionValid(fittedChain));
}

} // namespace
} // namespace skillwheel
