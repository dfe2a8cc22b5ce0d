/*
 * Checks when sprite infos count as the same identifier, and what size and rectangle they report.
 * Small factory functions build the infos; a table of pairs feeds one parameterised test that
 * compares equality in each case and hashes where the two are equal. This pairing matters for
 * containers that look sprites up by hash: equal infos with different hashes would not be found.
 */
#include "appearances/spriteinfo/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TDummyAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/spriteinfo/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "sprites/identifiers/SpriteIdentifierHash.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using dravo::sprites::TSpriteFromSpritesheetInfo;

// The picture is twice as high as it is wide, so a size taken from the record cannot be confused
// with the 32 x 32 box that sheet uses by default.
std::shared_ptr<TSpriteFromSpritesheetInfo> record(std::uint32_t id, QString sheet = QStringLiteral("a.png"))
{
    auto sprite = std::make_shared<TSpriteFromSpritesheetInfo>();
    sprite->m_SpriteID = id;
    sprite->m_SpritesheetFile = sheet;
    sprite->m_Width = 32;
    sprite->m_Height = 64;
    return sprite;
}

// Makes a new record on each call, so two infos with one id never share it and equality has to
// come from the values.
std::shared_ptr<IAppearanceInstanceSpriteInfo> sheet(std::uint32_t id, QRect box = QRect(0, 0, 32, 32))
{
    return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(record(id), box);
}

// Only the first colour can be chosen; the other three are fixed, so a pair of infos differs by
// exactly the arguments that differ.
std::shared_ptr<IAppearanceInstanceSpriteInfo> masked(std::uint32_t id, std::uint32_t mask, QColor head)
{
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
        record(id), record(mask), std::array<QColor, 4> { head, Qt::red, Qt::green, Qt::blue }, QRect());
}

// Layers may be null, and the cases below use that.
std::shared_ptr<IAppearanceInstanceSpriteInfo> layered(
    std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> layers)
{
    return std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(layers), QRect());
}

// The pairs are stored as functions, not as finished objects, so the infos are made while the test
// runs and not when the table is set up. The name becomes part of the test name, so it has to be
// unique and may hold only letters and digits.
struct EqualityCase {
    const char *name;
    std::function<std::shared_ptr<IAppearanceInstanceSpriteInfo>()> left;
    std::function<std::shared_ptr<IAppearanceInstanceSpriteInfo>()> right;
    bool equal;
};

class SpriteInfoEqualityTest : public ::testing::TestWithParam<EqualityCase> { };

TEST_P(SpriteInfoEqualityTest, EqualInfosHashAlike)
{
    const EqualityCase &c = GetParam();
    const auto left = c.left();
    const auto right = c.right();
    // Compares through the free function used for identifiers in general, which gets both objects
    // by reference.
    EXPECT_EQ(dravo::sprites::isSameSpriteIdentifier(*left, *right), c.equal);
    // Hashes are compared for equal infos only. Different infos may collide by chance, so unequal
    // hashes cannot be demanded of them.
    if (c.equal) {
        EXPECT_EQ(dravo::sprites::hashSpritesheetIdentifier(*left),
            dravo::sprites::hashSpritesheetIdentifier(*right));
    }
    // A clone is the same identifier.
    EXPECT_TRUE(dravo::sprites::isSameSpriteIdentifier(*left, *left->clone()));
}

// The first cases fix what counts for a sheet info: the id does, the bounding box does not, and a
// missing record counts as id 0. For masked infos the mask and the colours count as well. Further
// down, an empty layer is not the same as a layer with sprite 0, although a missing record is
// equal to it. The function at the end takes the test names from the table.
INSTANTIATE_TEST_SUITE_P(Kinds, SpriteInfoEqualityTest,
    ::testing::Values(EqualityCase { "SheetSameIdOtherBox", [] { return sheet(7); },
                          [] { return sheet(7, QRect(1, 1, 5, 5)); }, true },
        EqualityCase { "SheetOtherId", [] { return sheet(7); }, [] { return sheet(8); }, false },
        EqualityCase { "SheetMissingRecordIsIdZero",
            [] { return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(nullptr, QRect()); },
            [] { return sheet(0); }, true },
        EqualityCase { "MaskedSame", [] { return masked(1, 2, Qt::yellow); },
            [] { return masked(1, 2, Qt::yellow); }, true },
        EqualityCase { "MaskedOtherColour", [] { return masked(1, 2, Qt::yellow); },
            [] { return masked(1, 2, Qt::white); }, false },
        EqualityCase { "MaskedOtherMask", [] { return masked(1, 2, Qt::yellow); },
            [] { return masked(1, 3, Qt::yellow); }, false },
        EqualityCase {
            "MaskedVersusSheet", [] { return masked(1, 2, Qt::yellow); }, [] { return sheet(1); }, false },
        EqualityCase { "LayeredSame",
            [] {
                // The last layer is null on both sides: comparing and hashing must step over it
                // without following the pointer, and two null layers count as equal.
                return layered({ sheet(1), masked(2, 3, Qt::red), nullptr });
            },
            [] {
                return layered({ sheet(1), masked(2, 3, Qt::red), nullptr });
            },
            true },
        EqualityCase { "LayeredOtherClassInALayer",
            [] {
                // Both stacks have two layers with the same first one and the id 2 in the second.
                // Only the class of that second layer tells them apart.
                return layered({ sheet(1), sheet(2) });
            },
            [] {
                return layered({ sheet(1), masked(2, 3, Qt::red) });
            },
            false },
        EqualityCase { "LayeredOtherCount", [] { return layered({ sheet(1) }); },
            [] {
                // The longer stack begins with the whole of the shorter one, so comparing just the
                // layers they have in common would wrongly find them equal.
                return layered({ sheet(1), sheet(1) });
            },
            false },
        EqualityCase { "LayeredEmptyAgainstFilled", [] { return layered({ nullptr }); },
            [] { return layered({ sheet(0) }); }, false },
        EqualityCase { "MarksSame",
            [] {
                // The two colour lists are separate vectors, so they must be compared by content.
                return std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(
                    std::vector<QColor> { Qt::red });
            },
            [] {
                return std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(
                    std::vector<QColor> { Qt::red });
            },
            true },
        EqualityCase { "MarksOtherOrder",
            [] {
                // The same two colours in reverse order are a different mark, as the order decides
                // which square lies outside; hashing or comparing them as a set would lose that.
                return std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(
                    std::vector<QColor> { Qt::red, Qt::blue });
            },
            [] {
                return std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(
                    std::vector<QColor> { Qt::blue, Qt::red });
            },
            false },
        EqualityCase { "BaseplateFrames",
            [] { return std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(3); },
            [] { return std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(4); }, false },
        EqualityCase { "Dummies", [] { return std::make_shared<TDummyAppearanceInstanceSpriteInfo>(); },
            [] { return std::make_shared<TDummyAppearanceInstanceSpriteInfo>(); }, true }),
    [](const ::testing::TestParamInfo<EqualityCase> &info) { return std::string(info.param.name); });

TEST(SpriteInfoTest, NotEqualToIdentifiersOfOtherKinds)
{
    // Names the same sheet file that the record of sheet(1) uses, so the two differ in kind and
    // not in name.
    const dravo::sprites::TAssetSpritesheetIdentifier sheetIdentifier(QStringLiteral("a.png"), 1.0f);
    EXPECT_FALSE(sheet(1)->equals(sheetIdentifier));
    // The number is written out on purpose of the check: changing the kind of appearance infos
    // makes this line fail.
    EXPECT_EQ(sheet(1)->kind(), 2);
}

TEST(SpriteInfoTest, SizesAndRectangles)
{
    // The size is that of the record, 32 x 64, and not that of the 32 x 32 box.
    EXPECT_EQ(sheet(1)->getSpriteSize(), QSize(32, 64));
    EXPECT_EQ(masked(1, 2, Qt::red)->getSpriteSize(), QSize(32, 64));
    // Layers lie on top of each other, so two pictures of 32 x 64 still make 32 x 64.
    EXPECT_EQ(layered({ masked(1, 2, Qt::red), sheet(3) })->getSpriteSize(), QSize(32, 64));
    // A stack without layers has no first layer to ask, and has to answer with 0 x 0.
    EXPECT_EQ(layered({})->getSpriteSize(), QSize(0, 0));
    // The box of a mark does not depend on its colours; with none it is still a full field of 32 x
    // 32.
    EXPECT_EQ(TCreatureMarkAppearanceInstanceSpriteInfo({}).getBoundingRect(), QRect(0, 0, 32, 32));
    // QRect counts its second corner in, so a corner at (-1, -1) means width and height 0. It is
    // the same as a default QRect.
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo().getBoundingRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(TDummyAppearanceInstanceSpriteInfo().getSpriteSize(), QSize(0, 0));
}

} // namespace
