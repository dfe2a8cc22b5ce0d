/*
 * Builds small appearance types whose sprite ids reveal the pattern cell they sit in, makes object
 * instances from them and checks which sprite each instance shows. gridType lays out the cells and
 * shown reads the id back, so an expected value such as 12 means column 2 of row 1. The later
 * tests leave the patterns and check the countdown of expiring objects, their duration text and
 * the layers of a show-off socket. Instances are made from a type that stays alive as a local of
 * the test.
 */
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/instances/TPatternObjectAppearanceInstance.h"
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/types/TAppearanceType.h"
#include "shared/textformatting/DurationFormatting.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using dravo::worldmap::TWorldMapCoordinate;

// Sprite id = 100 * z + 10 * y + x of the pattern cell.
TAppearanceType gridType(std::uint32_t width, std::uint32_t height, std::uint32_t depth = 1)
{
    // An id names one cell only while width and height are at most 10, since x must stay below the
    // step of y and y below the step of z.
    TAppearanceType type;
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    group.m_PatternWidth = width;
    group.m_PatternHeight = height;
    group.m_PatternDepth = depth;
    // The loops run x fastest, then y, then z, so a cell lies at index (z * height + y) * width +
    // x. In a 4 x 2 grid cell (1, 1) is entry 5 and has id 11.
    for (std::uint32_t z = 0; z < depth; ++z) {
        for (std::uint32_t y = 0; y < height; ++y) {
            for (std::uint32_t x = 0; x < width; ++x) {
                // Each cell gets a record of its own; a shared one would end up with the id of the
                // last cell.
                auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
                sprite->m_SpriteID = 100 * z + 10 * y + x;
                group.m_Sprites.push_back(sprite);
            }
        }
    }
    return type;
}

std::uint32_t shown(const TAppearanceInstance &instance)
{
    // The cast is unchecked: the instance must have a sprite info, and it must be of the
    // spritesheet class. The id is read within the same expression, so nothing outlives the
    // returned pointer.
    return static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(*instance.getCurrentSpriteInfo())
        .getSpriteID();
}

TEST(CumulativeObjectTest, PileGrowsWithTheCount)
{
    // Eight cells for eight pile sizes: 1 to 4 coins use row 0 one by one, and row 1 starts new
    // pictures at 5, 10, 25 and 50. The rows test both sides of these steps, for example 24 gives
    // 11 and 25 gives 12. A count of 0 looks like 1.
    const TAppearanceType coins = gridType(4, 2);
    const std::pair<int, std::uint32_t> rows[] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 },
        { 5, 10 }, { 9, 10 }, { 10, 11 }, { 24, 11 }, { 25, 12 }, { 49, 12 }, { 50, 13 }, { 100, 13 },
        { 255, 13 } };
    for (const auto &[count, sprite] : rows)
        EXPECT_EQ(
            shown(TCumulativeObjectAppearanceInstance(coins, static_cast<std::uint8_t>(count), {})), sprite)
            << count;
    // With a single cell there is no bigger pile to show, so even 100 pieces have to stay on
    // sprite 0 and not index past the list.
    const TAppearanceType single = gridType(1, 1);
    EXPECT_EQ(shown(TCumulativeObjectAppearanceInstance(single, 100, {})), 0U);
}

TEST(LiquidObjectTest, ShowsTheColourOfItsLiquid)
{
    // The liquid selects a cell by its colour, not by its own number, which is why blood and sirup
    // share cell 2.
    const TAppearanceType vial = gridType(4, 2);
    EXPECT_EQ(shown(TLiquidObjectAppearanceInstance(vial, LIQUID_BLOOD, {})), 2U);
    EXPECT_EQ(shown(TLiquidObjectAppearanceInstance(vial, LIQUID_SIRUP, {})), 2U);
    EXPECT_EQ(shown(TLiquidObjectAppearanceInstance(vial, LIQUID_INK, {})), 0U);
    // 25 and -3 are cast in to see what numbers without a colour of their own do: both end on cell
    // 1, and the negative one must not become an index.
    EXPECT_EQ(shown(TLiquidObjectAppearanceInstance(vial, static_cast<ELiquidType>(25), {})), 1U);
    EXPECT_EQ(shown(TLiquidObjectAppearanceInstance(vial, static_cast<ELiquidType>(-3), {})), 1U);
}

TEST(HangableObjectTest, HookDirectionLimitedByThePatternWidth)
{
    const TAppearanceType picture = gridType(2, 1);
    THangableObjectAppearanceInstance hanging(picture, {});
    EXPECT_EQ(shown(hanging), 0U);
    // Direction 3 is kept as it was set, but the picture has only two columns, so the last one,
    // column 1, is shown. The limit applies to the drawing, not to the stored value.
    hanging.setHookDirection(3);
    EXPECT_EQ(hanging.getHookDirection(), 3);
    EXPECT_EQ(shown(hanging), 1U);
}

TEST(PatternObjectTest, RepeatsByFieldPosition)
{
    const TAppearanceType ground = gridType(2, 3, 2);
    // Each coordinate is taken modulo the extent on its axis: 101 % 2 = 1, 205 % 3 = 1 and 7 % 2 =
    // 1, hence 111.
    EXPECT_EQ(shown(TPatternObjectAppearanceInstance(ground, TWorldMapCoordinate(101, 205, 7), {})), 111U);
    // A plain C++ remainder of -1 % 2 is -1, which would index before the first cell. The pattern
    // has to go on evenly to the left of zero, so x = -1 is column 1.
    EXPECT_EQ(shown(TPatternObjectAppearanceInstance(ground, TWorldMapCoordinate(-1, 0, 0), {})), 1U);
}

TEST(PatternObjectTest, FieldsOfOnePatternShareTheirSpriteInfos)
{
    const TAppearanceType ground = gridType(2, 2);
    // With a 2 x 2 pattern, (100, 100) and (102, 104) both fall on cell (0, 0), while x = 101
    // falls on column 1.
    const TPatternObjectAppearanceInstance first(ground, TWorldMapCoordinate(100, 100, 7), {});
    const TPatternObjectAppearanceInstance samePattern(ground, TWorldMapCoordinate(102, 104, 7), {});
    const TPatternObjectAppearanceInstance nextColumn(ground, TWorldMapCoordinate(101, 100, 7), {});
    // These compare pointers, so equal content is not enough: fields of one cell must hand out the
    // very same info object.
    EXPECT_EQ(first.getCurrentSpriteInfo(), samePattern.getCurrentSpriteInfo());
    EXPECT_NE(first.getCurrentSpriteInfo(), nextColumn.getCurrentSpriteInfo());
    EXPECT_EQ(shown(nextColumn), 1U);

    // A copy of the type that is changed before it is drawn shows its own sprites.
    TAppearanceType changed = ground;
    // The copied type still points to the records of the first one. Putting a new record in slot 0
    // changes the copy alone; writing 77 into the existing record would change what ground shows
    // too.
    auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
    sprite->m_SpriteID = 77;
    changed.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL].m_Sprites[0] = sprite;
    EXPECT_EQ(shown(TPatternObjectAppearanceInstance(changed, TWorldMapCoordinate(100, 100, 7), {})), 77U);
    // The earlier instance has to keep its sprite although the same cell of the changed copy now
    // holds 77.
    EXPECT_EQ(shown(first), 0U);
}

TEST(PatternObjectTest, AGroupWhoseExtentChangesRepeatsByItsNewExtent)
{
    // The cells kept for the old extent must not answer for the new one,
    // though both have four cells: (3, 0) of a 4 x 1 grid is not (1, 1) of
    // a 2 x 2 grid, which has the same index.
    TAppearanceType type = gridType(2, 2);
    // Drawn once before the change, so that anything kept per cell for the 2 x 2 extent exists by
    // the time the extent is altered. 101 % 2 = 1 on both axes gives 11.
    const TPatternObjectAppearanceInstance before(type, TWorldMapCoordinate(101, 101, 7), {});
    ASSERT_EQ(shown(before), 11U);
    TFrameGroup &group = type.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    group.m_PatternWidth = 4;
    group.m_PatternHeight = 1;
    // The sprites are replaced together with the extent, as ids and positions must match again.
    // The count stays four, so a check of the count alone would not notice the change.
    group.m_Sprites = gridType(4, 1).m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL].m_Sprites;
    // 103 % 4 = 3 and 100 % 1 = 0, so the cell is (3, 0).
    EXPECT_EQ(shown(TPatternObjectAppearanceInstance(type, TWorldMapCoordinate(103, 100, 7), {})), 3U);
    // 102 % 4 = 2 and 101 % 1 = 0 give cell (2, 0); by the old extent it would have been (0, 1).
    EXPECT_EQ(shown(TPatternObjectAppearanceInstance(type, TWorldMapCoordinate(102, 101, 7), {})), 2U);
    // What was made before shows what it showed.
    EXPECT_EQ(shown(before), 11U);
}

TEST(PatternObjectTest, EveryCellOfTheGridShowsItsOwnSpriteToEveryFieldOfIt)
{
    // Grids with unequal sides, and one too large to keep its infos by cell.
    const struct {
        std::uint32_t width;
        std::uint32_t height;
        std::uint32_t depth;
    } grids[] = { { 3, 2, 2 }, { 2, 3, 4 }, { 1, 1, 1 }, { 70, 70, 1 } };
    for (const auto &grid : grids) {
        const TAppearanceType type = gridType(grid.width, grid.height, grid.depth);
        for (std::uint32_t z = 0; z < grid.depth; ++z) {
            for (std::uint32_t y = 0; y < grid.height; ++y) {
                for (std::uint32_t x = 0; x < grid.width; ++x) {
                    // Moves a cell by whole grids on all three axes at once. In the 3 x 2 x 2 grid
                    // cell (1, 1, 0) with repeat 3 becomes (10, 7, 6), which leads back to (1, 1,
                    // 0).
                    const auto cell = [&](std::uint32_t repeat) {
                        return TWorldMapCoordinate(static_cast<std::int32_t>(x + repeat * grid.width),
                            static_cast<std::int32_t>(y + repeat * grid.height),
                            static_cast<std::int32_t>(z + repeat * grid.depth));
                    };
                    const TPatternObjectAppearanceInstance first(type, cell(0), {});
                    const TPatternObjectAppearanceInstance repeated(type, cell(3), {});
                    // ASSERT ends the test at the first wrong cell; the 70 x 70 grid alone would
                    // otherwise report up to 4900 of them.
                    ASSERT_EQ(shown(first), 100 * z + 10 * y + x) << grid.width << "x" << grid.height;
                    // The sharing of infos has to hold for the large grid as well, whatever way
                    // its infos are kept.
                    ASSERT_EQ(first.getCurrentSpriteInfo(), repeated.getCurrentSpriteInfo())
                        << grid.width << "x" << grid.height << " at " << x << "," << y << "," << z;
                }
            }
        }
    }
}

TEST(ExpireObjectTest, CountsDownInWholeSecondSteps)
{
    const TAppearanceType torch = gridType(1, 1);
    // Ten seconds left, counted from time 1000. At 1999 only 999 ms have gone by, so nothing is
    // taken off yet.
    TExpireObjectAppearanceInstance burning(torch, 10000, false, false, TAnimationInfo { 1000 });
    EXPECT_FALSE(burning.updateAnimation(1999));
    EXPECT_EQ(burning.getRemainingDuration(), 10000);
    // 2500 ms after the start the full time is subtracted, not just two whole seconds: 10000 -
    // 2500 = 7500. The return value says whether the remaining time changed.
    EXPECT_TRUE(burning.updateAnimation(3500));
    EXPECT_EQ(burning.getRemainingDuration(), 7500);

    // The fourth argument stops the countdown, so even 50 seconds take nothing away.
    TExpireObjectAppearanceInstance paused(torch, 10000, false, true, TAnimationInfo { 0 });
    EXPECT_FALSE(paused.updateAnimation(50000));
    EXPECT_EQ(paused.getRemainingDuration(), 10000);

    // 2000 ms pass but only 1200 are left; the rest ends at 0 and does not go negative.
    TExpireObjectAppearanceInstance nearlyOut(torch, 1200, false, false, TAnimationInfo { 0 });
    EXPECT_TRUE(nearlyOut.updateAnimation(2000));
    EXPECT_EQ(nearlyOut.getRemainingDuration(), 0);
    // Once at zero there is nothing more to change, and later updates report false.
    EXPECT_FALSE(nearlyOut.updateAnimation(9000));
    EXPECT_EQ(nearlyOut.getRemainingDuration(), 0);
}

TEST(ExpireObjectTest, DurationTextPicksItsFormAtTheHourAndHidesUnusedOrSpentObjects)
{
    using namespace dravo::shared;
    const TAppearanceType torch = gridType(1, 1);
    const QChar separator(0x9C);
    // Milliseconds are cut down to whole seconds before formatting: 61500 is shown as 61. The text
    // holds the same duration twice, in a short and in a compact form, with the separator between
    // them.
    EXPECT_EQ(TExpireObjectAppearanceInstance(torch, 61500, false, false, {}).getObjectDurationText(false),
        formatMinutesAndSecondsShort(61) + separator + formatCompactDuration(61));
    // From 3601 seconds on the first part is given in minutes, 3601 / 60 = 60, while the compact
    // part still gets the seconds.
    EXPECT_EQ(TExpireObjectAppearanceInstance(torch, 3601000, false, false, {}).getObjectDurationText(false),
        formatDaysHoursAndMinutesShort(60) + separator + formatCompactDuration(3601));
    // The form is chosen by whole seconds: 3600999 ms counts as 3600, which still belongs to the
    // minutes and seconds form.
    EXPECT_EQ(TExpireObjectAppearanceInstance(torch, 3600999, false, false, {}).getObjectDurationText(false),
        formatMinutesAndSecondsShort(3600) + separator + formatCompactDuration(3600));
    // A spent object has no text even when the argument asks for unused objects too.
    EXPECT_TRUE(
        TExpireObjectAppearanceInstance(torch, 0, false, false, {}).getObjectDurationText(true).isEmpty());
    // The third constructor argument marks the object as unused; such an object has a text only if
    // the call passes true, as the next check does.
    EXPECT_TRUE(
        TExpireObjectAppearanceInstance(torch, 5000, true, false, {}).getObjectDurationText(false).isEmpty());
    EXPECT_FALSE(
        TExpireObjectAppearanceInstance(torch, 5000, true, false, {}).getObjectDurationText(true).isEmpty());
}

TEST(ShowOffSocketTest, DrawsSocketMountAndFigureInLayers)
{
    TAppearanceType podium = gridType(1, 1);
    // Elevation and shifts are all different from zero and from each other, so the offsets below
    // show which of them were added.
    podium.m_Elevation = 8;
    TAppearanceType outfit;
    outfit.m_Category = APPEARANCE_CATEGORY_OUTFIT;
    outfit.m_ShiftX = 4;
    outfit.m_ShiftY = 6;
    // Four columns give one cell per direction. The moving group is set to the same cells.
    outfit.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE] = gridType(4, 1).m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL];
    outfit.m_FrameGroups[FRAME_GROUP_OUTFIT_MOVING] = outfit.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE];
    // Both use one type but face different ways, 2 and 1, so their sprite infos can be told apart
    // below.
    auto figure = std::make_shared<TOutfitAppearanceInstance>(outfit, 2, TAnimationInfo {});
    auto mount = std::make_shared<TOutfitAppearanceInstance>(outfit, 1, TAnimationInfo {});
    const TWorldMapCoordinate field(10, 10, 7);

    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> infos;
    TShowOffSocketAppearanceInstance(podium, true, figure, mount, {})
        .collectSpriteDrawCommandInfos(field, infos);
    // ASSERT, because the checks that follow index into the vector.
    ASSERT_EQ(infos.size(), 3U);
    EXPECT_EQ(infos[0].m_Layer, 0);
    EXPECT_EQ(infos[1].m_Layer, 1);
    EXPECT_EQ(infos[1].m_pSpriteInfo, mount->getIdleSpriteInfo());
    // The rider and mount stand on the socket: the outfit's own shift plus the elevation, 4 + 8 =
    // 12 across and 6 + 8 = 14 down.
    EXPECT_EQ(infos[1].m_SpriteOffset.x, 4 + 8);
    EXPECT_EQ(infos[1].m_SpriteOffset.y, 6 + 8);
    EXPECT_EQ(infos[2].m_Layer, 2);
    EXPECT_EQ(infos[2].m_pSpriteInfo, figure->getIdleSpriteInfo());

    // The vector is reused, so the three entries of the first call must go before the size is
    // checked again.
    infos.clear();
    TShowOffSocketAppearanceInstance(podium, false, figure, nullptr, {})
        .collectSpriteDrawCommandInfos(field, infos);
    ASSERT_EQ(infos.size(), 1U);
    // Without socket and mount the figure keeps layer 2 and does not move down to 0, and its
    // offset is the shift of 4 alone, with no elevation.
    EXPECT_EQ(infos[0].m_Layer, 2);
    EXPECT_EQ(infos[0].m_SpriteOffset.x, 4);
}

} // namespace
