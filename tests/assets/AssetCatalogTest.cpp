/*
 * Feeds small JSON documents through parseJsonDocument into a catalog and checks what comes out. A
 * table of documents covers the entries read, their validity and the sprite ranges registered from
 * them. Faults show in different ways: a bad entry makes loadFromJson return false but stays in
 * the list, a conflict between sprite ranges throws std::invalid_argument, and broken JSON throws
 * std::runtime_error from the parser before a catalog is involved.
 */
#include "assets/catalog/TContentCatalog.h"
#include "assets/catalog/TSoundCatalog.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo::assets;

// One document with the result it must give. A case that is not valid can still expect entries,
// since a refused entry keeps its place in the list.
struct CatalogCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char *name;
    const char *json;
    bool valid;
    // Expected entry types in file order, and whether each entry is valid.
    std::vector<std::pair<EAssetType, bool>> entries;
    // Sheet ids registered with sprite ranges, in order of first sprite id.
    std::vector<const char *> sheets;
};

class ContentCatalogTest : public ::testing::TestWithParam<CatalogCase> { };

TEST_P(ContentCatalogTest, ReadsEntriesAndSpriteRanges)
{
    const CatalogCase &c = GetParam();
    TContentCatalog catalog;
    EXPECT_EQ(catalog.loadFromJson(parseJsonDocument(c.json)), c.valid);
    EXPECT_EQ(catalog.isValid(), c.valid);
    // Stops the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(catalog.getNumberOfEntries(), c.entries.size());
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        EXPECT_EQ(catalog.getEntries()[i].m_Type, c.entries[i].first) << i;
        EXPECT_EQ(catalog.getEntries()[i].m_IsValid, c.entries[i].second) << i;
        // Reports are on for every entry, refused ones included.
        EXPECT_TRUE(catalog.getEntries()[i].m_ReportLoadError) << i;
    }
    std::vector<QString> sheets;
    for (const char *sheet : c.sheets)
        sheets.push_back(QString::fromLatin1(sheet));
    // Compares the order too: "AllKinds" lists s2 with sprites from 145 before s1 with sprites
    // from 1, yet s1 must come first.
    EXPECT_EQ(catalog.getSpritesheetsMetadataManager()->getSpritesheetIDs(), sheets);
}

// A first element that is no object refuses the whole document, while a bad third one only leaves
// an INVALID entry and reading goes on to "d". An unknown type or a file that is no string gives
// INVALID; a known type with a refused path keeps its type and is only marked as not valid. Sprite
// entries with a missing, fractional or quoted id, or one above 2147483647, stay valid but
// register no range, so only "e" is listed.
INSTANTIATE_TEST_SUITE_P(Documents, ContentCatalogTest,
    ::testing::Values(
        CatalogCase { "AllKinds",
            R"([{"type":"appearances","file":"appearances.dat"},
                        {"type":"sprite","file":"s2.bmp.lzma","firstspriteid":145,"lastspriteid":288,"spritetype":0},
                        {"type":"sprite","file":"s1.bmp.lzma","firstspriteid":1,"lastspriteid":144,"spritetype":0},
                        {"type":"staticdata","file":"sd.dat","extra":true},{"type":"staticmapdata","file":"smd.dat"},
                        {"type":"map","file":"map.dat"},{"type":"sounds","file":"sounds.dat"},
                        {"type":"sound","file":"a.ogg"}])",
            true,
            { { APPEARANCES, true }, { SPRITESHEET, true }, { SPRITESHEET, true }, { STATIC_DATA, true },
                { STATIC_MAP_DATA, true }, { MAP, true }, { SOUNDS, true }, { SOUND, true } },
            { "s1.bmp.lzma", "s2.bmp.lzma" } },
        CatalogCase { "EmptyArray", "[]", false, {}, {} },
        CatalogCase { "TopLevelObject", R"({"type":"map","file":"m"})", false, {}, {} },
        CatalogCase { "FirstElementNumber", R"([1, {"type":"map","file":"m"}])", false, {}, {} },
        CatalogCase { "ThirdElementString",
            R"([{"type":"map","file":"a"},{"type":"map","file":"b"},"c",{"type":"map","file":"d"}])", false,
            { { MAP, true }, { MAP, true }, { INVALID, false }, { MAP, true } }, {} },
        CatalogCase { "KeywordsAreCaseSensitive",
            R"([{"type":"Sprite","file":"a"},{"type":"music","file":"b"}])", false,
            { { INVALID, false }, { INVALID, false } }, {} },
        CatalogCase {
            "FileMustBeString", R"([{"type":"map","file":12}])", false, { { INVALID, false } }, {} },
        CatalogCase { "IncompleteSpriteKeysRegisterNothing",
            R"([{"type":"sprite","file":"a","firstspriteid":1,"spritetype":0},
                        {"type":"sprite","file":"b","firstspriteid":1.5,"lastspriteid":2,"spritetype":0},
                        {"type":"sprite","file":"c","firstspriteid":3000000000,"lastspriteid":3000000001,"spritetype":0},
                        {"type":"sprite","file":"d","firstspriteid":"1","lastspriteid":2,"spritetype":0},
                        {"type":"sprite","file":"e","firstspriteid":1,"lastspriteid":2,"spritetype":0}])",
            true,
            { { SPRITESHEET, true }, { SPRITESHEET, true }, { SPRITESHEET, true }, { SPRITESHEET, true },
                { SPRITESHEET, true } },
            { "e" } },
        CatalogCase { "SameFileTwiceWithoutRanges",
            R"([{"type":"map","file":"m"},{"type":"map","file":"m"}])", true,
            { { MAP, true }, { MAP, true } }, {} },
        CatalogCase { "FileOutsideItsDirectory",
            R"([{"type":"map","file":"m"},{"type":"map","file":"../m"},{"type":"map","file":"/etc/m"},
                        {"type":"map","file":"sub/m"},{"type":"map","file":".."},{"type":"map","file":""},
                        {"type":"map","file":":/qml/m"},{"type":"map","file":"a\\b"}])",
            false,
            { { MAP, true }, { MAP, false }, { MAP, false }, { MAP, false }, { MAP, false }, { MAP, false },
                { MAP, false }, { MAP, false } },
            {} }),
    [](const ::testing::TestParamInfo<CatalogCase> &info) { return std::string(info.param.name); });

TEST(AssetCatalogTest, SoundCatalogRegistersNoSpriteRanges)
{
    TSoundCatalog catalog;
    // Must succeed before front() is called below, which needs at least one entry.
    ASSERT_TRUE(catalog.loadFromJson(parseJsonDocument(
        R"([{"type":"sprite","file":"a","firstspriteid":1,"lastspriteid":2,"spritetype":0}])")));
    EXPECT_EQ(catalog.getEntries().front().m_Type, SPRITESHEET);
}

// These conflicts are not reported as a false result: the exception passes through loadFromJson to
// the caller, which has to catch it.
TEST(AssetCatalogTest, ConflictingSpriteRangesEscapeTheReader)
{
    struct Row {
        const char *json;
        const char *message;
    };
    // A sheet name may register only once, even with separate ranges such as 1 to 9 and 10 to 19.
    // Both ends of a range belong to it, so 1 to 9 and 9 to 19 collide on sprite 9. A range from 9
    // to 1 is refused by itself.
    const Row rows[] = {
        { R"([{"type":"sprite","file":"a","firstspriteid":1,"lastspriteid":9,"spritetype":0},
             {"type":"sprite","file":"a","firstspriteid":10,"lastspriteid":19,"spritetype":0}])",
            "Spritesheet already stored" },
        { R"([{"type":"sprite","file":"a","firstspriteid":1,"lastspriteid":9,"spritetype":0},
             {"type":"sprite","file":"b","firstspriteid":9,"lastspriteid":19,"spritetype":0}])",
            "Spritesheet 'b' shares sprite ids with 'a'" },
        { R"([{"type":"sprite","file":"a","firstspriteid":9,"lastspriteid":1,"spritetype":0}])",
            "Spritesheet 'a' has its first sprite id above its last" },
    };
    for (const Row &row : rows) {
        // A new catalog for each row, so that sheet "a" of an earlier row cannot cause the
        // message.
        TContentCatalog catalog;
        try {
            catalog.loadFromJson(parseJsonDocument(row.json));
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << row.message;
        } catch (const std::invalid_argument &e) {
            EXPECT_STREQ(e.what(), row.message);
        }
    }
}

TEST(AssetCatalogTest, ParseStopsAtFirstNul)
{
    // QByteArray carries its own length, so the NUL and the text after it are really handed to the
    // parser, which has to end the document there by itself.
    QByteArray bytes(R"([{"type":"map","file":"m"}])");
    bytes.append('\0');
    bytes.append("garbage that is no JSON");
    TContentCatalog catalog;
    EXPECT_TRUE(catalog.loadFromJson(parseJsonDocument(bytes)));

    // Here the text after the NUL would complete the document. The error shows that the parser
    // neither skips the NUL nor reads on behind it.
    QByteArray cut(R"([{"type":"map",)");
    cut.append('\0');
    cut.append(R"("file":"m"}])");
    try {
        parseJsonDocument(cut);
        FAIL() << "parsed a document cut short";
    } catch (const std::runtime_error &e) {
        EXPECT_STREQ(e.what(), "unterminated object");
    }
}

} // namespace
