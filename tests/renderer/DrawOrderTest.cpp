/*
 * Tests how sprites of the world map get their place and their turn in the drawing order. A field,
 * a displacement, a stack position and a class make a draw item, and from it comes a compact
 * element with a 64-bit key; elements with smaller keys are drawn first. The tests compare keys in
 * pairs, check two shortcuts against the long way through an item, and then check the steps over
 * whole lists: hiding elements under a cover and sorting the visible ones, with equal keys left in
 * their order.
 */
#include "renderer/provider/DrawOrder.h"

#include "renderer/TSolidColorSpriteInfo.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace dravo::worldmap;
using dravo::testsupport::TSolidColorSpriteInfo;
using TElement = TAppearanceInstanceSpriteDrawCommandInfoCompact;

std::shared_ptr<TSolidColorSpriteInfo> spriteOf(QSize size = QSize(32, 32))
{
    return std::make_shared<TSolidColorSpriteInfo>(Qt::red, size);
}

// Leaves displacement and sub-layer at zero, so two keys differ just by what the test varies:
// field, class, stack or size.
std::uint64_t keyOf(
    const TWorldMapCoordinate &c, int drawOrderClass, std::uint64_t stack = 0, QSize size = QSize(32, 32))
{
    return computeDrawOrderKey(makeFieldDrawItem(spriteOf(size), c, QPoint(), stack, drawOrderClass, 0))
        .m_Key;
}

TEST(DrawOrderTest, ASpriteSitsOnItsFieldsBottomRightCornerOneFieldUpLeftPerFloor)
{
    // The floor is added to both coordinates, 100 + 7 = 107 and 200 + 7 = 207, so a floor further
    // up, with a smaller number, lands up and left. The larger sprite keeps the bottom right
    // corner: 32 * 107 + 32 - 64 - 8 = 3384.
    const auto item = makeFieldDrawItem(
        spriteOf(QSize(64, 64)), TWorldMapCoordinate(100, 200, 7), QPoint(-8, 3), 0, DRAW_ORDER_COMMON, 0);
    EXPECT_EQ(item.m_X, 32 * 107 + 32 - 64 - 8);
    EXPECT_EQ(item.m_Y, 32 * 207 + 32 - 64 + 3);
    const TElement element = computeDrawOrderKey(item);
    EXPECT_EQ(element.m_Floor, 7);
    EXPECT_FALSE(element.m_Hidden);
}

TEST(DrawOrderTest, KeysOrderFloorsThenPriorityThenTheDiagonalThenLayerAndStack)
{
    // In the pairs below the side expected to be drawn first has, where it can, the field or class
    // that would otherwise come later, so a pair shows that the more important part of the key
    // wins.
    const TWorldMapCoordinate field(32000, 31000, 7);
    // Lower floors first.
    EXPECT_LT(
        keyOf(field, DRAW_ORDER_COMMON), keyOf(TWorldMapCoordinate(32000, 31000, 6), DRAW_ORDER_GROUND));
    // Grounds of every field before the things of any field.
    EXPECT_LT(
        keyOf(TWorldMapCoordinate(32005, 31005, 7), DRAW_ORDER_GROUND), keyOf(field, DRAW_ORDER_BOTTOM));
    // Things of a field further down-right come later, whatever their layer.
    EXPECT_LT(keyOf(field, DRAW_ORDER_TOP), keyOf(TWorldMapCoordinate(32001, 31000, 7), DRAW_ORDER_BOTTOM));
    // On one field: bottom, common, creature, top.
    EXPECT_LT(keyOf(field, DRAW_ORDER_BOTTOM), keyOf(field, DRAW_ORDER_COMMON));
    // On one field the floor and the diagonal are equal, so the class alone decides.
    EXPECT_LT(keyOf(field, DRAW_ORDER_COMMON), keyOf(field, DRAW_ORDER_CREATURE));
    EXPECT_LT(keyOf(field, DRAW_ORDER_CREATURE), keyOf(field, DRAW_ORDER_TOP));
    // With the class equal too, the higher stack position is drawn later, over the lower one.
    EXPECT_LT(keyOf(field, DRAW_ORDER_COMMON, 1), keyOf(field, DRAW_ORDER_COMMON, 2));
    // Effects after all things, then top effects, then missiles.
    EXPECT_LT(keyOf(TWorldMapCoordinate(32009, 31009, 7), DRAW_ORDER_TOP), keyOf(field, DRAW_ORDER_EFFECT));
    // The first field lies nine fields further down and right and is still drawn first: for
    // effects the class outweighs the diagonal.
    EXPECT_LT(
        keyOf(TWorldMapCoordinate(32009, 31009, 7), DRAW_ORDER_EFFECT), keyOf(field, DRAW_ORDER_TOP_EFFECT));
    EXPECT_LT(
        keyOf(TWorldMapCoordinate(32009, 31009, 7), DRAW_ORDER_TOP_EFFECT), keyOf(field, DRAW_ORDER_MISSILE));
    // Top effects placed later are drawn below the earlier ones.
    EXPECT_GT(keyOf(field, DRAW_ORDER_TOP_EFFECT, 1), keyOf(field, DRAW_ORDER_TOP_EFFECT, 2));
}

TEST(DrawOrderTest, AGroundBiggerThanAFieldSortsWithTheThingsOfItsField)
{
    // A 64 pixel ground keeps its field's bottom right corner and so reaches over the field to the
    // west. It therefore comes after the western things but still below those on its own field,
    // whereas a 32 pixel ground comes before the things of both.
    const TWorldMapCoordinate field(32000, 31000, 7);
    const TWorldMapCoordinate west(31999, 31000, 7);
    EXPECT_LT(keyOf(field, DRAW_ORDER_GROUND, 0, QSize(64, 64)), keyOf(field, DRAW_ORDER_BOTTOM));
    EXPECT_GT(keyOf(field, DRAW_ORDER_GROUND, 0, QSize(64, 64)), keyOf(west, DRAW_ORDER_TOP));
    EXPECT_LT(keyOf(field, DRAW_ORDER_GROUND), keyOf(west, DRAW_ORDER_BOTTOM));
}

TEST(DrawOrderTest, ASpritePlacedOverAnOldElementIsTheElementItsItemMakes)
{
    const struct {
        int drawOrderClass;
        QSize size;
        QPoint displacement;
        std::uint64_t stack;
        std::uint8_t subLayer;
    } cases[] = {
        { DRAW_ORDER_GROUND, QSize(32, 32), QPoint(), 0, 0 },
        { DRAW_ORDER_GROUND, QSize(64, 64), QPoint(), 1, 0 },
        { DRAW_ORDER_CREATURE, QSize(64, 64), QPoint(-8, 12), 3, 2 },
        { DRAW_ORDER_TOP_EFFECT, QSize(32, 32), QPoint(4, 4), 5, 0 },
        { DRAW_ORDER_MISSILE, QSize(16, 16), QPoint(), 0, 1 },
        { 42, QSize(32, 32), QPoint(), 2, 3 },
    };
    const TWorldMapCoordinate field(32010, 31020, 6);
    for (const auto &sprite : cases) {
        const auto pSprite = spriteOf(sprite.size);
        // The long way, through an item, gives the values that the shortcut has to match.
        const TElement expected = computeDrawOrderKey(makeFieldDrawItem(
            pSprite, field, sprite.displacement, sprite.stack, sprite.drawOrderClass, sprite.subLayer));
        // The element starts with leftovers: another sprite, a key of all ones, a highlight and
        // the hidden flag. A field that placeFieldSprite forgot to write would keep one of them
        // and fail below.
        TElement element;
        element.m_pSpriteInfo = spriteOf();
        element.m_Key = ~std::uint64_t { 0 };
        element.m_HighlightKind = 3;
        element.m_Hidden = true;
        placeFieldSprite(element, pSprite, field, sprite.displacement, sprite.stack, sprite.drawOrderClass,
            sprite.subLayer);
        EXPECT_EQ(element.m_pSpriteInfo, pSprite) << sprite.drawOrderClass;
        EXPECT_EQ(element.m_Key, expected.m_Key) << sprite.drawOrderClass;
        EXPECT_EQ(QPoint(element.m_X, element.m_Y), QPoint(expected.m_X, expected.m_Y))
            << sprite.drawOrderClass;
        EXPECT_EQ(element.m_Floor, 6);
        EXPECT_EQ(QSize(element.m_Width, element.m_Height), sprite.size);
        // Highlight and visibility are no arguments of the call, so they have to be reset and not
        // carried over.
        EXPECT_EQ(element.m_HighlightKind, 0);
        EXPECT_FALSE(element.m_Hidden);
    }
}

TEST(DrawOrderTest, AKeyMovedToAnotherFieldIsTheKeyMadeOnThatField)
{
    // The key is made one field further north at stack 6 and then moved here to stack 4. Class and
    // sub-layer are not passed again, so they must survive inside the key.
    const TWorldMapCoordinate lying(32004, 31003, 7);
    // For top effects a higher stack position gives a smaller key, so the move has to turn the new
    // stack around for that class as well.
    for (const int drawOrderClass : { DRAW_ORDER_TOP, DRAW_ORDER_CREATURE, DRAW_ORDER_TOP_EFFECT }) {
        const auto pSprite = spriteOf();
        const std::uint64_t moved = drawOrderKeyOnField(
            computeDrawOrderKey(makeFieldDrawItem(pSprite, TWorldMapCoordinate(32004, 31002, 7), QPoint(), 6,
                                    drawOrderClass, 2))
                .m_Key,
            lying, 4);
        EXPECT_EQ(moved,
            computeDrawOrderKey(makeFieldDrawItem(pSprite, lying, QPoint(), 4, drawOrderClass, 2)).m_Key)
            << drawOrderClass;
    }
}

TEST(DrawOrderTest, CoveredWholeFieldSpritesAreHiddenButShiftedOrSmallOnesNever)
{
    TFloorCoverGrid grid;
    grid.reset(18, 14);
    // Projected, this lies at 100 + 5 = 105 both ways, the same place as field 98 on floor 7.
    auto opaque = computeDrawOrderKey(
        makeFieldDrawItem(spriteOf(), TWorldMapCoordinate(100, 100, 5), QPoint(), 0, DRAW_ORDER_COMMON, 0));
    grid.cover(opaque, 5);

    // Floor 7, two fields down-right: the same projected position.
    const TWorldMapCoordinate below(98, 98, 7);
    // In order: exactly under the cover; shifted by 4 pixels; a 16 pixel sprite moved onto a field
    // position; one field to the right, at 99 + 7 = 106; and floor 4 at 101 + 4 = 105, in the same
    // place but above the cover.
    std::vector<TElement> elements {
        computeDrawOrderKey(makeFieldDrawItem(spriteOf(), below, QPoint(), 0, DRAW_ORDER_GROUND, 0)),
        computeDrawOrderKey(makeFieldDrawItem(spriteOf(), below, QPoint(4, 0), 0, DRAW_ORDER_COMMON, 0)),
        computeDrawOrderKey(makeFieldDrawItem(spriteOf(QSize(16, 16)), TWorldMapCoordinate(98, 98, 7),
            QPoint(-16, -16), 0, DRAW_ORDER_COMMON, 0)),
        computeDrawOrderKey(
            makeFieldDrawItem(spriteOf(), TWorldMapCoordinate(99, 98, 7), QPoint(), 0, DRAW_ORDER_GROUND, 0)),
        computeDrawOrderKey(
            makeFieldDrawItem(spriteOf(), TWorldMapCoordinate(101, 101, 4), QPoint(), 0, DRAW_ORDER_TOP, 0)),
    };
    // Makes sure that the small sprite is spared for its size. If it lay off the field positions,
    // the check below would pass for the same reason as the shifted one.
    ASSERT_EQ(elements[2].m_X % 32, 0) << "the small sprite sits on a field position";
    grid.hideCovered(elements);
    EXPECT_TRUE(elements[0].m_Hidden);
    EXPECT_FALSE(elements[1].m_Hidden) << "shifted by a few pixels";
    EXPECT_FALSE(elements[2].m_Hidden) << "smaller than a field";
    EXPECT_FALSE(elements[3].m_Hidden) << "another field";
    EXPECT_FALSE(elements[4].m_Hidden) << "above the cover";
}

TEST(DrawOrderTest, TheDrawListHoldsEveryVisibleElementInKeyOrderAndKeepsTiesInOrder)
{
    for (const std::size_t count : { std::size_t { 16383 }, std::size_t { 20000 } }) {
        // A fixed seed gives the same keys in every run, so a failure can be repeated.
        std::mt19937 random(7);
        std::vector<TElement> elements(count);
        for (std::size_t i = 0; i < count; ++i) {
            // At most 500 different keys for thousands of elements make ties certain.
            elements[i].m_Key = random() % 500;
            // The position carries the original index, so the order of equal keys can be read from
            // the result.
            elements[i].m_X = static_cast<std::int32_t>(i);
            // Hides the elements 999, 1999 and so on. Of 16383 elements 16 are hidden, which
            // leaves 16367; of 20000 it is 20, which leaves 19980.
            elements[i].m_Hidden = i % 1000 == 999;
        }
        std::vector<std::pair<std::uint64_t, std::uint32_t>> scratch;
        std::vector<TElement> drawList;
        sortIntoDrawList(elements, scratch, drawList);
        ASSERT_EQ(drawList.size(), count - count / 1000) << count;
        for (std::size_t i = 1; i < drawList.size(); ++i) {
            ASSERT_LE(drawList[i - 1].m_Key, drawList[i].m_Key) << count;
            if (drawList[i - 1].m_Key == drawList[i].m_Key) {
                // Strictly less also rules out that an element is listed twice, as its copies
                // would share both key and index.
                ASSERT_LT(drawList[i - 1].m_X, drawList[i].m_X) << "ties keep their order";
            }
        }
    }
}

TEST(DrawOrderTest, TheDrawListIsInKeyOrderForKeysOfEveryWidthAndKeepsTiesInOrder)
{
    // Whole 64-bit keys, keys shaped like the world map's, and keys that
    // differ in a few middle bits only, each with many ties.
    const struct {
        // Says which bits of a key may differ; the others are zero in all keys of the case. 0x7FF
        // has 11 bits, so moved up by 33 it covers bits 33 to 43.
        std::uint64_t mask;
        const char *name;
    } cases[] = {
        { ~std::uint64_t { 0 }, "every bit" },
        { (std::uint64_t { 1 } << 50) - 1, "50 bits" },
        { std::uint64_t { 0x7FF } << 33, "bits 33 to 43" },
    };
    for (const auto &keys : cases) {
        std::mt19937_64 random(3);
        // 5000 elements share 300 values, about 17 for each, so ties are common even where the
        // full 64 bits are used.
        std::vector<std::uint64_t> values(300);
        for (std::uint64_t &value : values)
            value = random() & keys.mask;
        std::vector<TElement> elements(5000);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            elements[i].m_Key = values[random() % values.size()];
            elements[i].m_X = static_cast<std::int32_t>(i);
        }
        // The standard stable sort compares nothing but the key and keeps equal elements in their
        // input order, which makes it the reference here. No element is hidden, so both lists hold
        // all 5000.
        std::vector<TElement> expected = elements;
        std::stable_sort(expected.begin(), expected.end(),
            [](const TElement &a, const TElement &b) { return a.m_Key < b.m_Key; });
        std::vector<std::pair<std::uint64_t, std::uint32_t>> scratch;
        std::vector<TElement> drawList;
        sortIntoDrawList(elements, scratch, drawList);
        ASSERT_EQ(drawList.size(), expected.size()) << keys.name;
        // Equal keys alone would not tell tied elements apart. The index in m_X shows that the
        // very same element stands at this place.
        for (std::size_t i = 0; i < drawList.size(); ++i) {
            ASSERT_EQ(drawList[i].m_Key, expected[i].m_Key) << keys.name << " at " << i;
            ASSERT_EQ(drawList[i].m_X, expected[i].m_X) << keys.name << " at " << i;
        }
    }
}

} // namespace
