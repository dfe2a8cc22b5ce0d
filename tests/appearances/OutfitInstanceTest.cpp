/*
 * Checks how outfits choose their sprites by direction, mount, walking phase and colour, and how
 * colour indices are looked up and limited. outfitGroup numbers sprites in storage order, so each
 * expected id can be worked out from layer, column, row, depth and phase. The instance tests turn
 * or move an outfit and read its idle, moving and preview infos, partly by id and partly by
 * pointer to see whether an info was rebuilt. The palette tests need no outfit and work on indices
 * and colours only.
 */
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/outfit/OutfitColorPalette.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/types/TAppearanceType.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;

// Sprite ids are the sprites' indices in their group, plus 100 for walking.
TFrameGroup outfitGroup(std::uint32_t layers, std::uint32_t phases, std::uint32_t firstID)
{
    // The layer runs fastest in the numbering, then the four columns, three rows, two depths and
    // the phases. With one layer a step in depth is 4 * 3 = 12 sprites and a phase 4 * 3 * 2 = 24.
    TFrameGroup group;
    group.m_PatternWidth = 4;
    group.m_PatternHeight = 3;
    group.m_PatternDepth = 2;
    group.m_Layers = layers;
    for (std::uint32_t i = 0; i < 4 * 3 * 2 * layers * phases; ++i) {
        auto sprite = std::make_shared<dravo::sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_SpriteID = firstID + i;
        group.m_Sprites.push_back(sprite);
    }
    // A group with one phase stays unanimated. Otherwise the shortest and longest duration of each
    // phase are both 100 ms, so the timing is fixed and the totals agree, 400 for four phases.
    if (phases > 1) {
        group.m_IsAnimated = true;
        group.m_Phases.assign(phases, { 100, 100 });
        group.m_TotalMinDuration = group.m_TotalMaxDuration = 100 * phases;
    }
    return group;
}

TAppearanceType outfitType(std::uint32_t layers)
{
    TAppearanceType type;
    type.m_Category = APPEARANCE_CATEGORY_OUTFIT;
    // Even with two layers the idle group uses only ids 0 to 47, so an id of 100 or more must come
    // from the moving group.
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_IDLE] = outfitGroup(layers, 1, 0);
    type.m_FrameGroups[FRAME_GROUP_OUTFIT_MOVING] = outfitGroup(layers, 4, 100);
    return type;
}

std::uint32_t sheetID(const std::shared_ptr<IAppearanceInstanceSpriteInfo> &info)
{
    // The cast is unchecked and fits only infos of one-layer outfits without colours; coloured
    // ones are made of other classes.
    return static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(*info).getSpriteID();
}

TEST(OutfitAppearanceInstanceTest, TurnsWalksAndShowsASouthPreview)
{
    const TAppearanceType type = outfitType(1);
    // Direction 1 is column 1 in both groups: 1 when idle, 100 + 1 when walking. The preview stays
    // at column 2 whatever the direction.
    TOutfitAppearanceInstance outfit(type, 1, TAnimationInfo {});
    EXPECT_TRUE(outfit.isOutfit());
    EXPECT_EQ(sheetID(outfit.getIdleSpriteInfo()), 1U);
    EXPECT_EQ(sheetID(outfit.getMovingSpriteInfo()), 101U);
    EXPECT_EQ(sheetID(outfit.getPreviewSpriteInfo()), 2U);
    EXPECT_EQ(outfit.getCurrentSpriteInfo(), outfit.getIdleSpriteInfo());

    // Looking west, walking north, on a mount: pattern z 1 (12 cells further).
    outfit.setDirections(3, 0, 1, false);
    // Idle uses the looking direction, 12 + 3 = 15, and moving the walking direction, 100 + 12 + 0
    // = 112.
    EXPECT_EQ(sheetID(outfit.getIdleSpriteInfo()), 15U);
    EXPECT_EQ(sheetID(outfit.getMovingSpriteInfo()), 112U);

    // Walking at 400 ms a step: 100 ms a phase, each phase 24 sprites on.
    outfit.setMovementTiming(400, 1000);
    // The step began at 1000, so at 1250 it is 250 ms old; 250 / 100 gives phase 2 and therefore
    // 48 sprites further.
    EXPECT_TRUE(outfit.updateAnimation(1250));
    EXPECT_EQ(sheetID(outfit.getMovingSpriteInfo()), 112U + 2 * 24);
}

TEST(OutfitAppearanceInstanceTest, UnchangedDirectionsRebuildOnlyWhenForced)
{
    const TAppearanceType type = outfitType(1);
    TOutfitAppearanceInstance outfit(type, 2, TAnimationInfo {});
    // Holding the pointer keeps the old info alive, so a rebuilt one cannot get the same address
    // and pass as unchanged.
    const auto before = outfit.getIdleSpriteInfo();
    outfit.setDirections(2, 2, 0, false);
    EXPECT_EQ(outfit.getIdleSpriteInfo(), before);
    // The same directions with the force flag produce a new object for the same sprite, hence the
    // check of pointer and id apart.
    outfit.setDirections(2, 2, 0, true);
    EXPECT_NE(outfit.getIdleSpriteInfo(), before);
    EXPECT_EQ(sheetID(outfit.getIdleSpriteInfo()), sheetID(before));
}

TEST(CustomizableOutfitAppearanceInstanceTest, ColoursAddOnsAndPreview)
{
    // Two layers make pairs: a base picture at the even id and its mask at the odd id after it.
    const TAppearanceType type = outfitType(2);
    // One of the colour indices is 200, past the highest palette index 133, to see what becomes of
    // it.
    const TOutfitConfiguration configuration { 0, 19, 133, 200, 1, 1 };
    TCustomizableOutfitAppearanceInstance outfit(type, 3, configuration, TAnimationInfo {});
    EXPECT_EQ(outfit.getOutfitConfiguration(), configuration);

    const auto layered =
        std::dynamic_pointer_cast<TLayeredAppearanceInstanceSpriteInfo>(outfit.getIdleSpriteInfo());
    ASSERT_TRUE(layered);
    // Three layers with both add-on values set to 1, one for each row of the pattern; entry 0 is
    // the body.
    ASSERT_EQ(layered->getLayers().size(), 3U);
    const auto &base = static_cast<const TMaskedAppearanceInstanceSpriteInfo &>(*layered->getLayers()[0]);
    EXPECT_EQ(base.getSprite()->m_SpriteID, 6U); // (x 3) * 2 layers
    EXPECT_EQ(base.getMaskSprite()->m_SpriteID, 7U);
    EXPECT_EQ(base.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_TORSO], QColor(219, 219, 219));
    // An index beyond the palette is not an error but gives white, the colour of index 0.
    EXPECT_EQ(base.getColors()[TMaskedAppearanceInstanceSpriteInfo::COLOR_DETAIL], QColor(Qt::white));

    const auto preview =
        std::dynamic_pointer_cast<TLayeredAppearanceInstanceSpriteInfo>(outfit.getPreviewSpriteInfo());
    ASSERT_TRUE(preview);
    // South is column 2, and with two layers per column the base sprite has id 2 * 2 = 4, although
    // the outfit itself faces 3.
    EXPECT_EQ(static_cast<const TMaskedAppearanceInstanceSpriteInfo &>(*preview->getLayers()[0])
                  .getSprite()
                  ->m_SpriteID,
        4U); // south

    const auto previewBefore = outfit.getPreviewSpriteInfo();
    outfit.setDirections(3, 3, 0, false);
    // The preview is another object after the call but equal by content, so callers that want to
    // know whether it changed must use equals and not the pointer.
    EXPECT_NE(outfit.getPreviewSpriteInfo(), previewBefore);
    EXPECT_TRUE(outfit.getPreviewSpriteInfo()->equals(*previewBefore));
}

TEST(ObjectOutfitAppearanceInstanceTest, NeitherTurnsNorWalks)
{
    TAppearanceType object;
    // The group has all the columns and depths of an outfit, so turning would be visible if it
    // took place.
    object.m_FrameGroups[FRAME_GROUP_OBJECT_INITIAL] = outfitGroup(1, 1, 0);
    TObjectOutfitAppearanceInstance outfit(object, TAnimationInfo {});
    // Even forced directions are dropped: the direction stays 0 and sprite 0 is shown, where an
    // outfit would go to 12 + 3 = 15.
    outfit.setDirections(3, 3, 1, true);
    EXPECT_EQ(outfit.getIdleDirection(), 0);
    EXPECT_EQ(sheetID(outfit.getIdleSpriteInfo()), 0U);
    // Idle, moving and preview are one and the same info object.
    EXPECT_EQ(outfit.getIdleSpriteInfo(), outfit.getMovingSpriteInfo());
    EXPECT_EQ(outfit.getPreviewSpriteInfo(), outfit.getIdleSpriteInfo());
}

TEST(OutfitColorPaletteTest, ReverseLookUpAndClamping)
{
    EXPECT_EQ(findOutfitColorIndex(QColor(Qt::white)), 0);
    // A colour that is not in the palette also gives 0, so a result of 0 does not prove that the
    // colour was white.
    EXPECT_EQ(findOutfitColorIndex(QColor(1, 2, 3)), 0);
    // Going to the colour and back must return the same index for 0 to 133. That holds only if no
    // two of these colours are equal.
    for (int index = 0; index <= 133; ++index)
        ASSERT_EQ(findOutfitColorIndex(outfitColorFromIndex(static_cast<std::uint8_t>(index))), index);
    // Clamping goes to the last index: 200 becomes 133. Normalising, tested below, turns the same
    // 200 into 0, so the two cannot be exchanged.
    EXPECT_EQ(clampOutfitColorIndex(200), 133);
    EXPECT_EQ(clampOutfitColorIndex(133), 133);
}

TEST(OutfitColorPaletteTest, NormalisingAndTheColourGrid)
{
    // 133 is the last index left as it is; from 134 up to the largest byte value the result is 0.
    const std::pair<int, int> normalised[] = { { 0, 0 }, { 18, 18 }, { 132, 132 }, { 133, 133 }, { 134, 0 },
        { 200, 0 }, { 255, 0 } };
    for (const auto &[index, expected] : normalised)
        EXPECT_EQ(normalizeOutfitColorIndex(static_cast<std::uint8_t>(index)), expected) << index;

    // Bound as a reference, since a copy would have an address of its own and fail the comparison
    // at the end.
    const QVector<QColor> &grid = outfitColorGrid();
    // The grid holds indices 0 to 132. Index 133 is valid as a colour index but is not offered
    // here.
    ASSERT_EQ(grid.size(), 133);
    EXPECT_EQ(grid.front(), QColor(255, 255, 255));
    EXPECT_EQ(grid.back(), outfitColorFromIndex(132));
    EXPECT_FALSE(grid.contains(QColor(0, 0, 0)));
    // Read once per process: every read hands out the same list.
    EXPECT_EQ(&outfitColorGrid(), &grid);
}

} // namespace
