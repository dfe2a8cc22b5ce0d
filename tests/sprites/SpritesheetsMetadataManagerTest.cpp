/*
 * Checks the mapping from a sprite id to its sheet and to the sprite's cell within that sheet.
 * Sheets are registered as inclusive id ranges; a lookup returns the sheet whose range holds the
 * id, or an invalid entry. Ranges that are inverted or overlap, and ids already stored, are
 * refused by an exception that leaves the stored sheets as they were. The cell then follows from
 * the sprite's offset to the first id and the sheet's sprite type.
 */
#include "sprites/spritesheet/TSpriteFromSpritesheetInfo.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::sprites;

struct LookupCase {
    std::uint32_t spriteID;
    const char *expected;
};

class SpritesheetLookupTest : public ::testing::TestWithParam<LookupCase> {
protected:
    void SetUp() override
    {
        // Added out of order: the manager keeps them sorted by first sprite id.
        m_Metadata.addSpritesheet("b", 101, 200, 0);
        m_Metadata.addSpritesheet("a", 1, 100, 0);
        m_Metadata.addSpritesheet("c", 301, 400, 0);
    }

    TSpritesheetsMetadataManager m_Metadata;
};

TEST_P(SpritesheetLookupTest, FindsTheSheetHoldingTheSprite)
{
    const LookupCase &c = GetParam();
    EXPECT_EQ(m_Metadata.getSpritesheetIDForSpriteID(c.spriteID), QString::fromLatin1(c.expected))
        << c.spriteID;
}

// Covers both ends of ranges, the gap between 200 and 301, and ids below the first and above the
// last sheet.
INSTANTIATE_TEST_SUITE_P(Ranges, SpritesheetLookupTest,
    ::testing::Values(LookupCase { 1, "a" }, LookupCase { 100, "a" }, LookupCase { 101, "b" },
        LookupCase { 150, "b" }, LookupCase { 200, "b" }, LookupCase { 250, "invalid_spritesheet_id" },
        LookupCase { 301, "c" }, LookupCase { 401, "invalid_spritesheet_id" },
        LookupCase { 0, "invalid_spritesheet_id" }, LookupCase { 0xFFFFFFFFU, "invalid_spritesheet_id" }));

TEST_F(SpritesheetLookupTest, RepeatedLookupsKeepAnsweringCorrectly)
{
    // One manager answers the whole sequence, which stays in a sheet, jumps back, hits the gap and
    // returns. An answer carried over from the previous lookup would show up at one of these
    // steps.
    const std::uint32_t sequence[] = { 150, 160, 50, 250, 150, 399, 100, 101 };
    const char *expected[] = { "b", "b", "a", "invalid_spritesheet_id", "b", "c", "a", "b" };
    for (std::size_t i = 0; i < std::size(sequence); ++i)
        EXPECT_EQ(m_Metadata.getSpritesheetIDForSpriteID(sequence[i]), QString::fromLatin1(expected[i])) << i;
}

TEST_F(SpritesheetLookupTest, IdsInOrderOfFirstSprite)
{
    EXPECT_EQ(m_Metadata.getSpritesheetIDs(), (std::vector<TSpritesheetID> { "a", "b", "c" }));
}

TEST(SpritesheetsMetadataManagerTest, FreshManagerAnswersInvalid)
{
    TSpritesheetsMetadataManager metadata;
    // The invalid entry has this same number as its first and last id, so a bare range check would
    // accept it. isValid() has to be false all the same.
    const TSpritesheetMetadata answer = metadata.getSpritesheetMetadata(0xFFFFFFFFU);
    EXPECT_FALSE(answer.isValid());
    EXPECT_EQ(answer.m_SpritesheetID, QStringLiteral("invalid_spritesheet_id"));
    EXPECT_EQ(answer.m_FirstSpriteID, 0xFFFFFFFFU);
    EXPECT_EQ(answer.m_LastSpriteID, 0xFFFFFFFFU);
}

struct RejectCase {
    const char *name;
    const char *id;
    std::uint32_t first;
    std::uint32_t last;
    const char *message;
};

class SpritesheetRejectTest : public ::testing::TestWithParam<RejectCase> { };

TEST_P(SpritesheetRejectTest, RejectsRangesThatGiveASpriteTwoPictures)
{
    const RejectCase &c = GetParam();
    TSpritesheetsMetadataManager metadata;
    metadata.addSpritesheet("a", 100, 199, 0);
    metadata.addSpritesheet("b", 300, 399, 0);
    try {
        metadata.addSpritesheet(c.id, c.first, c.last, 0);
        // Reached only when the call above did not throw. An exception of another type is not
        // caught here and fails the test too.
        FAIL() << "accepted";
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    // The refused sheet must leave no trace: still two sheets, and id 100 still belongs to "a".
    EXPECT_EQ(metadata.getSpritesheetIDs().size(), 2U);
    EXPECT_EQ(metadata.getSpritesheetIDForSpriteID(100), QStringLiteral("a"));
}

// The overlap cases touch by a single id, 199 with "a" and 300 with "b". The inverted range 250 to
// 240 lies in the free gap, so only the order of its ends can refuse it. The spanning range hits
// both sheets, and the message names the first.
INSTANTIATE_TEST_SUITE_P(Catalog, SpritesheetRejectTest,
    ::testing::Values(RejectCase { "Duplicate", "a", 500, 599, "Spritesheet already stored" },
        RejectCase { "Inverted", "c", 250, 240, "Spritesheet 'c' has its first sprite id above its last" },
        RejectCase { "SameRange", "c", 100, 199, "Spritesheet 'c' shares sprite ids with 'a'" },
        RejectCase { "TailOverlap", "c", 199, 250, "Spritesheet 'c' shares sprite ids with 'a'" },
        RejectCase { "HeadOverlap", "c", 250, 300, "Spritesheet 'c' shares sprite ids with 'b'" },
        RejectCase { "Inside", "c", 320, 330, "Spritesheet 'c' shares sprite ids with 'b'" },
        RejectCase { "Spanning", "c", 0, 1000, "Spritesheet 'c' shares sprite ids with 'a'" }),
    [](const ::testing::TestParamInfo<RejectCase> &info) { return std::string(info.param.name); });

struct CellCase {
    std::int32_t spriteType;
    std::uint32_t first;
    std::uint32_t sprite;
    QRect expected;
};

class SpriteCellTest : public ::testing::TestWithParam<CellCase> { };

TEST_P(SpriteCellTest, LocatesTheCell)
{
    const CellCase &c = GetParam();
    TSpritesheetsMetadataManager metadata;
    // The range is far longer than any layout has cells, so ids past the last cell still find the
    // sheet and the empty rectangle comes from the cell calculation.
    metadata.addSpritesheet("sheet", c.first, c.first + 1000, c.spriteType);
    const auto info = TSpriteFromSpritesheetInfo::locate(metadata, c.sprite, true);
    EXPECT_EQ(info.m_SourceRect, c.expected);
    // An empty QRect has width and height 0, so these checks also hold for the cases without a
    // cell.
    EXPECT_EQ(info.m_Width, static_cast<std::uint32_t>(c.expected.width()));
    EXPECT_EQ(info.m_Height, static_cast<std::uint32_t>(c.expected.height()));
    EXPECT_EQ(info.m_SpritesheetFile, QStringLiteral("sheet"));
    EXPECT_TRUE(info.m_IsOpaque);
}

// Cells run row by row across 384 pixels. Type 1 has cells of 32 x 64, twelve to a row: sprite
// 1013 has offset 13, which is row 1, column 1, so x is 32 and y is 64. Type 3 has six cells of 64
// x 64 to a row, so offset 35 is row 5, column 5, at 320, 320, and offset 36 is past the end.
INSTANTIATE_TEST_SUITE_P(Layouts, SpriteCellTest,
    ::testing::Values(CellCase { 0, 0, 0, QRect(QPoint(0, 0), QPoint(31, 31)) },
        CellCase { 0, 0, 143, QRect(QPoint(352, 352), QPoint(383, 383)) },
        CellCase { 1, 1000, 1013, QRect(QPoint(32, 64), QPoint(63, 127)) },
        CellCase { 2, 10, 16, QRect(QPoint(0, 32), QPoint(63, 63)) },
        CellCase { 3, 0, 6, QRect(QPoint(0, 64), QPoint(63, 127)) },
        CellCase { 3, 0, 35, QRect(QPoint(320, 320), QPoint(383, 383)) },
        // Past the sheet's last cell, or an unknown layout: no cell at all.
        CellCase { 3, 0, 36, QRect() }, CellCase { 0, 0, 144, QRect() }, CellCase { 4, 0, 0, QRect() },
        CellCase { -1, 0, 0, QRect() }));

} // namespace
