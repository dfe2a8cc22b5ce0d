/*
 * Runs the appearances manager against a generated asset tree, from the raw bytes to the finished
 * types. The fixture writes the tree to a temporary directory, registers its sheets in the
 * metadata and reads the appearance bytes, but leaves the loading to each test. Loading parses the
 * bytes into types and sets of ids, and post-processing must follow it, because it builds outfit 0
 * from an effect that has been loaded. The tests cover lookups, repeated loads, queries before any
 * load, and faulty input made by planting one fault in the generated data.
 */
#include "AppearancesWriter.h"
#include "TAssetGenerator.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "appearances/types/TSpecialMeaningAppearanceIds.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace dravo::appearances;
using namespace dravo::assetgenerator;
namespace ids = dravo::assetgenerator::generatedappearances;

// The generated asset tree: its sheets registered, its appearances read.
class AppearancesManagerTest : public ::testing::Test {
protected:
    // The sheets go into the metadata before a test loads anything, so that the sprite ids in the
    // bytes can be matched to a sheet. An ASSERT that fails here keeps the test body from running
    // on empty bytes.
    void SetUp() override
    {
        ASSERT_TRUE(m_Directory.isValid());
        TAssetGenerator generator(m_Directory.path());
        generator.writeCompleteAssets(false);
        for (const TGeneratedSpritesheet &sheet : generator.getSpritesheets())
            m_pMetadata->addSpritesheet(
                sheet.m_CatalogName, sheet.m_FirstSpriteID, sheet.m_LastSpriteID, sheet.m_SpriteType);
        // The generator chooses where sprite ids begin, so the tests state sprite ids relative to
        // this one, and the faulty data is made with the same start.
        m_FirstSpriteID = generator.getSpritesheets().front().m_FirstSpriteID;
        QFile file(generator.getContentDirectory().filePath(QStringLiteral("appearances.dat")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_Bytes = file.readAll();
    }

    // Runs both steps in the order they need. It is not part of SetUp, because some tests load
    // other bytes or look at the state between the two steps.
    void loadGenerated()
    {
        m_Manager.loadAppearances(m_Bytes, m_pMetadata);
        m_Manager.postprocessAppearances(*m_pMetadata);
    }

    QTemporaryDir m_Directory;
    std::shared_ptr<dravo::sprites::TSpritesheetsMetadataManager> m_pMetadata =
        std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>();
    std::uint32_t m_FirstSpriteID = 0;
    QByteArray m_Bytes;
    // Shared with the manager, so a test can ask it which sheets the loaded types use. It must be
    // declared before m_Manager, which is built from it.
    std::shared_ptr<dravo::sprites::TAppearanceTypeSpritesheetMapping> m_pMapping =
        std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>();
    TAppearancesManager m_Manager { m_pMapping };
};

TEST_F(AppearancesManagerTest, LoadsTheGeneratedAppearances)
{
    loadGenerated();

    const TAppearanceType &citizen = m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OUTFIT, ids::Citizen);
    EXPECT_EQ(citizen.getIdleFrameGroup().m_Sprites.size(), 24U);
    EXPECT_EQ(citizen.getMovingFrameGroup().getPhaseCount(), 2U);
    // The first idle sprite of the citizen lies 30 ids after the first id of the first sheet,
    // which shows that sprite ids arrive unshifted.
    EXPECT_EQ(citizen.getIdleFrameGroup().m_Sprites.front()->m_SpriteID, m_FirstSpriteID + 30);
    EXPECT_TRUE(citizen.m_IsReverseAddonsSouth);
    EXPECT_EQ(m_Manager.getAppearanceType(APPEARANCE_CATEGORY_MISSILE, ids::Arrow)
                  .getInitialFrameGroup()
                  .m_PatternWidth,
        3U);

    const dravo::protocol::TSpecialAppearancesForProtocolParsing &special =
        m_Manager.getSpecialAppearancesForProtocolParsing();
    // Each set is compared whole, so an object listed under a flag it does not carry fails as
    // surely as one left out.
    EXPECT_EQ(special.cumulative, (TAppearanceIDSet { ids::GoldCoin, ids::PlatinumCoin, ids::CrystalCoin }));
    EXPECT_EQ(special.liquid, TAppearanceIDSet { ids::Vial });
    EXPECT_EQ(special.container, TAppearanceIDSet { ids::Bag });
    EXPECT_EQ(special.expire, TAppearanceIDSet { ids::BurningTorch });
    EXPECT_EQ(special.expireStop, TAppearanceIDSet { ids::Torch });
    EXPECT_EQ(special.upgradeable, TAppearanceIDSet { ids::Sword });
    EXPECT_EQ(m_Manager.getUseableAppearances()->m_Useable, TAppearanceIDSet { ids::Rope });

    // The size is asserted, not merely expected, because calling front() on an empty list is
    // undefined.
    ASSERT_EQ(m_Manager.getMarketAppearanceTypes().size(), 1U);
    EXPECT_EQ(m_Manager.getMarketAppearanceTypes().front().m_ID, ids::Bag);
    ASSERT_EQ(m_Manager.getNpcTradedAppearanceTypes().size(), 1U);
    EXPECT_FALSE(m_Manager.getNpcTradedAppearanceTypes().front().m_pNpcTradeData->front().m_Currency);
    ASSERT_EQ(m_Manager.getCyclopediaAppearanceTypes().size(), 1U);
    EXPECT_EQ(m_Manager.getSkillWheelGemAppearanceTypes().size(), 1U);

    // The burning torch and the torch it expires from point at each other.
    EXPECT_EQ(
        m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::BurningTorch).m_ExpireCounterpartID,
        std::optional<std::uint16_t>(ids::Torch));
    EXPECT_EQ(m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Torch).m_ExpireCounterpartID,
        std::optional<std::uint16_t>(ids::BurningTorch));

    // Post-processing: coins in the gold category, outfit 0 from effect 13.
    EXPECT_EQ(m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::CrystalCoin).m_ObjectCategory,
        dravo::common::OBJECT_CATEGORY_GOLD);
    const TAppearanceType &outfitZero = m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OUTFIT, 0);
    EXPECT_EQ(outfitZero.m_ShiftX, 8U);
    EXPECT_TRUE(outfitZero.getIdleFrameGroup().m_IsSynchronized);
    EXPECT_EQ(outfitZero.getIdleFrameGroup().m_LoopKind, ANIMATION_LOOP_INFINITE);
    EXPECT_EQ(outfitZero.getMovingFrameGroup().m_Sprites.size(), 4U);
    // Outfit 0 has idle and moving groups like an outfit. The initial group, which belongs to
    // objects and effects, must not be carried over from its template.
    EXPECT_EQ(outfitZero.m_FrameGroups.count(FRAME_GROUP_OBJECT_INITIAL), 0U);

    // Every type knows its sheets.
    EXPECT_EQ(m_pMapping->getSpritesheetIDsForAppearanceType(citizen).size(), 1U);
}

TEST_F(AppearancesManagerTest, UnknownIdsAndCategories)
{
    loadGenerated();
    // Caught by hand because EXPECT_THROW does not check the text. If nothing is thrown, FAIL ends
    // the test with an error.
    try {
        m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECT, 65535);
        FAIL();
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "The TAppearanceType::ID 65535 does not exist in OBJECTS!");
    }
    // The exception tells the two mistakes apart: a category out of range gives std::out_of_range,
    // while an unknown id in a valid category gives std::invalid_argument.
    EXPECT_THROW(m_Manager.getAppearanceType(4, 1), std::out_of_range);
    EXPECT_THROW(m_Manager.hasAppearanceType(-1, 1), std::out_of_range);
    // For an unknown id the query answers false instead of throwing, so it can be asked before
    // getAppearanceType.
    EXPECT_FALSE(m_Manager.hasAppearanceType(APPEARANCE_CATEGORY_EFFECT, 2));

    // Inserting keeps an existing type.
    TAppearanceType other;
    other.m_Name = QStringLiteral("other");
    // The id of the bag is taken, so the new type is dropped and the name stays "bag".
    m_Manager.insertAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag, other);
    EXPECT_EQ(
        m_Manager.getAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag).m_Name, QStringLiteral("bag"));
}

TEST_F(AppearancesManagerTest, FindingATypeMeetsTheStoredTypeAfterEveryChange)
{
    // Walks all types and looks each one up by category and id. Comparing addresses rather than
    // contents catches a lookup that still points at where a type stood before the storage
    // changed. The number of types is returned so that two steps can be compared.
    const auto expectEveryTypeFound = [this](const char *step) {
        int types = 0;
        m_Manager.forEachAppearanceType([&](const TAppearanceType &type) {
            EXPECT_EQ(m_Manager.findAppearanceType(type.m_Category, type.m_ID), &type)
                << step << ": " << type.m_Category << " " << type.m_ID;
            ++types;
            return true;
        });
        return types;
    };
    // Before any load the lookup gives null rather than throwing.
    EXPECT_EQ(m_Manager.findAppearanceType(APPEARANCE_CATEGORY_OBJECT, ids::Bag), nullptr);
    m_Manager.loadAppearances(m_Bytes, m_pMetadata);
    // Outfit 0 is not in the bytes, so it must be missing between the two steps.
    EXPECT_EQ(m_Manager.findAppearanceType(APPEARANCE_CATEGORY_OUTFIT, 0), nullptr);
    expectEveryTypeFound("loaded");

    // Post-processing makes outfit 0 and may add the coins.
    m_Manager.postprocessAppearances(*m_pMetadata);
    EXPECT_NE(m_Manager.findAppearanceType(APPEARANCE_CATEGORY_OUTFIT, 0), nullptr);
    EXPECT_NE(m_Manager.findAppearanceType(
                  APPEARANCE_CATEGORY_OBJECT, TSpecialMeaningAppearanceIds::current().m_GoldCoinID),
        nullptr);
    const int processed = expectEveryTypeFound("post-processed");

    TAppearanceType highest;
    // The highest id 16 bits can hold, which puts the lookup at its upper end.
    highest.m_ID = 65535;
    m_Manager.insertAppearanceType(APPEARANCE_CATEGORY_OBJECT, 65535, highest);
    // Empty bytes add no type, so the total grows only by the one inserted above: processed + 1.
    // The load still runs, and must leave every lookup valid.
    m_Manager.loadAppearances(QByteArray(), m_pMetadata);
    EXPECT_EQ(expectEveryTypeFound("inserted and loaded again"), processed + 1);

    // Unlike getAppearanceType and hasAppearanceType, which throw for these categories, this
    // lookup answers null.
    for (const int category : { -1, 4 })
        EXPECT_EQ(m_Manager.findAppearanceType(category, ids::Bag), nullptr) << category;
    EXPECT_EQ(m_Manager.findAppearanceType(APPEARANCE_CATEGORY_EFFECT, 65534), nullptr);
}

TEST_F(AppearancesManagerTest, SecondLoadKeepsKnownTypesAndLaterDuplicatesWin)
{
    loadGenerated();
    // Empty bytes are a valid empty message: nothing new, all special ids 0.
    m_Manager.loadAppearances(QByteArray(), m_pMetadata);
    // Types add up over several loads, while the special ids are replaced by those of the latest
    // one, here all 0.
    EXPECT_TRUE(m_Manager.hasAppearanceType(APPEARANCE_CATEGORY_OUTFIT, ids::Citizen));
    // Read through a static call and not through m_Manager, so the ids hold for the whole process
    // and the last load decides them.
    EXPECT_EQ(TSpecialMeaningAppearanceIds::current().m_GoldCoinID, 0);
    EXPECT_EQ(m_Manager.getSpecialAppearancesForProtocolParsing().container, TAppearanceIDSet { ids::Bag });
}

TEST(AppearancesManagerEmptyTest, QueriesBeforeAnyLoad)
{
    TAppearancesManager manager(std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>());
    const dravo::protocol::TSpecialAppearancesForProtocolParsing &first =
        manager.getSpecialAppearancesForProtocolParsing();
    // Two calls give the same object, so a reference kept by a caller does not point at a
    // temporary.
    EXPECT_EQ(&first, &manager.getSpecialAppearancesForProtocolParsing());
    EXPECT_TRUE(first.cumulative.empty());
    EXPECT_TRUE(manager.getMarketAppearanceTypes().empty());
    const auto useable = manager.getUseableAppearances();
    manager.loadAppearances(QByteArray(), std::make_shared<dravo::sprites::TSpritesheetsMetadataManager>());
    // A load keeps this object instead of putting a new one in its place, so whoever fetched it
    // before the load still holds the current one.
    EXPECT_EQ(useable, manager.getUseableAppearances());
    try {
        // The empty load brought no effects, so the template for outfit 0 is missing and
        // post-processing must refuse, naming the id and the category.
        manager.postprocessAppearances(dravo::sprites::TSpritesheetsMetadataManager());
        FAIL();
    } catch (const std::invalid_argument &e) {
        EXPECT_STREQ(e.what(), "The TAppearanceType::ID 13 does not exist in EFFECTS!");
    }
}

// One fault planted in otherwise good data, with the exact text it must be refused with. The name
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
struct FaultCase {
    const char *name;
    EAppearancesFault fault;
    // Which step throws: the load or the post-processing.
    bool duringPostprocessing;
    const char *message;
};

// Inherits the fixture, so every fault starts from a new asset tree and a manager that has loaded
// nothing.
class AppearancesFaultTest : public AppearancesManagerTest,
                             public ::testing::WithParamInterface<FaultCase> { };

TEST_P(AppearancesFaultTest, IsRefusedWithItsMessage)
{
    const FaultCase &c = GetParam();
    const QByteArray bytes = makeAppearances(m_FirstSpriteID, c.fault);
    // Stays empty if neither step throws, so a fault that goes unnoticed fails the comparison
    // below.
    std::string message;
    try {
        m_Manager.loadAppearances(bytes, m_pMetadata);
        // Reached only when the load did not throw, which is right just for faults meant for
        // post-processing. For the others the test stops here rather than blame the wrong step.
        ASSERT_TRUE(c.duringPostprocessing) << "the load passed";
        m_Manager.postprocessAppearances(*m_pMetadata);
    } catch (const std::exception &e) {
        message = e.what();
    }
    EXPECT_EQ(message, c.message);
    if (!c.duringPostprocessing) {
        // A refused load leaves the sets it would have replaced untouched.
        EXPECT_TRUE(m_Manager.getSpecialAppearancesForProtocolParsing().container.empty());
        EXPECT_TRUE(m_Manager.getUseableAppearances()->m_Useable.empty());
    }
}

// Only the missing template effect gets through the load, since nothing asks for effect 13 until
// post-processing builds outfit 0.
INSTANTIATE_TEST_SUITE_P(Faults, AppearancesFaultTest,
    ::testing::Values(
        FaultCase { "ContainerAndCumulative", EAppearancesFault::ContainerAndCumulative, false,
            "A container appearances can't be at the same time a cumulative appearance and vice versa" },
        FaultCase { "WearoutAndExpire", EAppearancesFault::WearoutAndExpire, false,
            "A expire appearances can't be at the same time a wearout appearances and vice versa" },
        FaultCase { "ExpireAndExpireStop", EAppearancesFault::ExpireAndExpireStop, false,
            "A expire appearances can't be at the same time a expirestop appearances and vice versa" },
        FaultCase { "RefusedVocation", EAppearancesFault::RefusedVocation, false, "unhandled enum value" },
        FaultCase { "NotAMessage", EAppearancesFault::NotAMessage, false,
            "the appearances are no valid Appearances message" },
        FaultCase { "MissingOutfitTemplateEffect", EAppearancesFault::MissingOutfitTemplateEffect, true,
            "The TAppearanceType::ID 13 does not exist in EFFECTS!" }),
    [](const ::testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// Expire links are resolved after the sets are stored, because they join two objects that must
// both be known. This fault therefore differs from the refused loads above: the load throws, yet
// its sets stay in the manager.
TEST_F(AppearancesManagerTest, ExpireLinkToAMissingObjectThrowsAfterTheSetsAreStored)
{
    EXPECT_THROW(
        m_Manager.loadAppearances(
            makeAppearances(m_FirstSpriteID, EAppearancesFault::MissingFormerExpireObject), m_pMetadata),
        std::out_of_range);
    // The bag is already in the container set although the load ended with an exception, so a
    // caller cannot take a throw as a sign that nothing changed.
    EXPECT_EQ(m_Manager.getSpecialAppearancesForProtocolParsing().container, TAppearanceIDSet { ids::Bag });
}

} // namespace
