/*
 * Pins down when two sprite identifiers count as the same and that their hashes follow. Small
 * helpers build the kinds behind the common interface, and a table of pairs runs through one
 * parameterised test that compares equality and hash. Separate tests cover what a table cannot
 * show: a NaN scale, a comparison across classes, the lifetime of clones, the exact hash values
 * and the kind numbers.
 */
#include "sprites/identifiers/SpriteIdentifierHash.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/identifiers/TImageResourceSpriteIdentifier.h"
#include "sprites/identifiers/TMinimapTileSpritesheetIdentifier.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <typeinfo>

namespace {

using namespace dravo::sprites;
using dravo::worldmap::TWorldMapCoordinate;

using TFactory = std::function<std::unique_ptr<ISpriteIdentifier>()>;

std::unique_ptr<ISpriteIdentifier> sheet(const QString &id, float scale)
{
    return std::make_unique<TAssetSpritesheetIdentifier>(id, scale);
}

std::unique_ptr<ISpriteIdentifier> tile(int x, int y, int z, int layer, float scale)
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(TWorldMapCoordinate(x, y, z), layer, scale);
}

std::unique_ptr<ISpriteIdentifier> image(const QString &path, const QRect &rect)
{
    return std::make_unique<TImageResourceSpriteIdentifier>(path, rect);
}

// Takes over the inner identifier, which may itself be a wrapper, so wrappers can be nested.
std::unique_ptr<ISpriteIdentifier> wrap(std::unique_ptr<ISpriteIdentifier> inner, int mode, QColor color)
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(std::move(inner), mode, color);
}

// Holds factories in place of identifiers because the test framework copies its parameters and a
// unique_ptr cannot be copied. The name becomes part of the test's name, so it has to be unique
// and made of letters, digits and underscores.
struct PairCase {
    const char *name;
    TFactory left;
    TFactory right;
    bool same;
};

class SpriteIdentifierPairTest : public ::testing::TestWithParam<PairCase> { };

// Texture caches rely on equal keys hashing alike; different keys must at least compare unequal.
TEST_P(SpriteIdentifierPairTest, EqualityAndHashAgree)
{
    const PairCase &c = GetParam();
    const auto left = c.left();
    const auto right = c.right();
    EXPECT_EQ(isSameSpriteIdentifier(*left, *right), c.same);
    // Checked in both directions, as the two sides may be of different classes and equality must
    // not depend on which one is asked.
    EXPECT_EQ(isSameSpriteIdentifier(*right, *left), c.same);
    // Different keys may share a hash in general, so the unequal check holds for the chosen pairs
    // and is no rule for all keys. A new row could collide without an error in the code under
    // test.
    if (c.same)
        EXPECT_EQ(hashSpritesheetIdentifier(*left), hashSpritesheetIdentifier(*right));
    else
        EXPECT_NE(hashSpritesheetIdentifier(*left), hashSpritesheetIdentifier(*right));
}

// The factories below use it without capturing it, which works because it is a variable of the
// namespace and not a local one.
const QColor red(255, 0, 0);

// The scale counts for a tile but not for a sheet, and a wrapper follows the rule of what it
// wraps. 0.0 and -0.0 are equal although their bits differ, so a hash over the raw bits would
// break the rule that equal keys hash alike. The tiles at (1, 2) and (2, 1) hold the same numbers
// in another order, which catches a hash that ignores the order.
INSTANTIATE_TEST_SUITE_P(Kinds, SpriteIdentifierPairTest,
    ::testing::Values(PairCase { "SheetScaleIsNoPartOfIdentity", [] { return sheet("a.bmp.lzma", 1.0f); },
                          [] { return sheet("a.bmp.lzma", 2.0f); }, true },
        PairCase {
            "SheetDifferentFiles", [] { return sheet("a", 1.0f); }, [] { return sheet("b", 1.0f); }, false },
        PairCase { "ImageSameRect", [] { return image(":/a.png", QRect(0, 0, 32, 32)); },
            [] { return image(":/a.png", QRect(0, 0, 32, 32)); }, true },
        PairCase { "ImageBottomEdgeDiffers", [] { return image(":/a.png", QRect(0, 0, 32, 32)); },
            [] { return image(":/a.png", QRect(0, 0, 32, 33)); }, false },
        PairCase { "TileLayersDiffer", [] { return tile(1, 2, 7, 0, 1.0f); },
            [] { return tile(1, 2, 7, 1, 1.0f); }, false },
        PairCase { "TileNegativeZeroScale", [] { return tile(1, 2, 7, 0, 0.0f); },
            [] { return tile(1, 2, 7, 0, -0.0f); }, true },
        PairCase { "TileScalesDiffer", [] { return tile(1, 2, 7, 0, 1.0f); },
            [] { return tile(1, 2, 7, 0, 0.5f); }, false },
        PairCase { "TileCoordinatesDiffer", [] { return tile(1, 2, 7, 0, 1.0f); },
            [] { return tile(2, 1, 7, 0, 1.0f); }, false },
        PairCase { "WrapperAroundSameSheet", [] { return wrap(sheet("a", 1.0f), 0, red); },
            [] { return wrap(sheet("a", 3.0f), 0, red); }, true },
        PairCase { "WrapperModesDiffer", [] { return wrap(sheet("a", 1.0f), 0, red); },
            [] { return wrap(sheet("a", 1.0f), 1, red); }, false },
        PairCase { "WrapperColoursDiffer", [] { return wrap(sheet("a", 1.0f), 0, red); },
            [] { return wrap(sheet("a", 1.0f), 0, QColor(0, 255, 0)); }, false },
        PairCase { "WrapperAroundSheetVersusTile", [] { return wrap(sheet("a", 1.0f), 0, red); },
            [] { return wrap(tile(0, 0, 0, 0, 1.0f), 0, red); }, false },
        PairCase { "DifferentKinds", [] { return sheet("a", 1.0f); }, [] { return tile(0, 0, 0, 0, 1.0f); },
            false }),
    [](const ::testing::TestParamInfo<PairCase> &info) { return std::string(info.param.name); });

TEST(SpriteIdentifierTest, NanScaleNeverEqualsItself)
{
    const auto nan = tile(1, 2, 7, 0, std::numeric_limits<float>::quiet_NaN());
    // NaN is unequal even to itself, and equals takes no shortcut for the same object. A cache
    // entry with such a key could not be found again by comparing.
    EXPECT_FALSE(nan->equals(*nan));
}

TEST(SpriteIdentifierTest, ImageResourceEqualsRejectsOtherClassWithBadCast)
{
    const auto resource = image(":/a.png", QRect(0, 0, 1, 1));
    const auto other = sheet("a", 1.0f);
    // equals expects its own class and throws for another. The pairs of different kinds above go
    // through isSameSpriteIdentifier, which answers false, so that is the call to use when the
    // kinds may differ.
    EXPECT_THROW(resource->equals(*other), std::bad_cast);
}

// A wrapper's copy must own its own wrapped identifier: the original may die first.
TEST(SpriteIdentifierTest, CloneOfWrapperOutlivesOriginal)
{
    // Two wrappers deep, so a copy that cloned just the outer level would still point into the
    // original.
    auto original = wrap(wrap(sheet("deep", 1.0f), 1, red), 0, red);
    const std::uint32_t hash = hashSpritesheetIdentifier(*original);
    const auto copy = original->clone();
    const auto reference = original->clone();
    // The hash and both clones are taken before this. What follows reads nothing but the clones,
    // and an inner identifier shared with the original would be gone by now.
    original.reset();
    EXPECT_TRUE(isSameSpriteIdentifier(*copy, *reference));
    EXPECT_EQ(hashSpritesheetIdentifier(*copy), hash);
}

// The mixing step is fixed: caches built by other parts of the client key on the same values.
TEST(SpriteIdentifierTest, HashCombineMixesAsDefined)
{
    // Repeats the steps by hand for seed 0 and value 1, in unsigned 64-bit arithmetic that wraps
    // on overflow. The last shift is 28 where the earlier ones are 32, and evening them out would
    // change the resulting hashes.
    std::uint64_t x = 0 + 0x9E3779B9ULL + 1;
    x ^= x >> 32;
    x *= 0x0E9846AF9B1A615DULL;
    x ^= x >> 32;
    x *= 0x0E9846AF9B1A615DULL;
    x ^= x >> 28;
    EXPECT_EQ(hashCombine(0, 1), x);
    // A signed value is widened with its sign, so -1 fills all 64 bits. The unsigned value with
    // the same 32 bits, checked next, keeps its upper half at zero, so the two hash differently.
    EXPECT_EQ(hashValue(std::int32_t(-1)), 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ(hashValue(std::uint32_t(0xFFFFFFFFU)), 0xFFFFFFFFULL);
}

TEST(SpriteIdentifierTest, KindsAndResourceKind)
{
    // The numbers are written out here instead of taken from constants, so renumbering a kind
    // makes this test fail.
    EXPECT_EQ(image(":/a", {})->kind(), 1);
    EXPECT_EQ(TImageResourceSpriteIdentifier(":/a", {}).resourceKind(), 1);
    EXPECT_EQ(sheet("a", 1)->kind(), 3);
    EXPECT_EQ(tile(0, 0, 0, 0, 1)->kind(), 4);
    EXPECT_EQ(wrap(sheet("a", 1), 0, red)->kind(), 5);
}

} // namespace
