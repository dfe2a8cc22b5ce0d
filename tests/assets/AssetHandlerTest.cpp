/*
 * Drives the asset handler with a generated asset tree and checks what each consumer holds
 * afterwards, then tests the static data readers and the house area lookup on plain bytes. In the
 * fixture a single loadCatalogs call sets off the whole chain: the manager emits the spritesheet
 * metadata and the loaded files, the handler passes them to the consumers, and files the consumers
 * ask for travel back through the handler to the manager. The metadata has to reach the handler
 * before the appearances do, and one test calls the handler directly to show the refusal.
 */
#include "AppearancesWriter.h"
#include "AssetLoading.h"
#include "MapWriter.h"
#include "SoundsWriter.h"
#include "StaticDataWriter.h"
#include "appearances/manager/TAppearancesManager.h"
#include "appearances/spriteresolver/TAppearanceTypeSpritesheetMapping.h"
#include "assets/handler/StaticDataReading.h"
#include "assets/handler/TAssetHandler.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "game/trader/TTraderStorage.h"
#include "sound/manager/TSoundManager.h"
#include "sound/metadata/TSoundMetadataManager.h"
#include "sprites/spritesheet/TSpritesheetCache.h"
#include "sprites/spritesheet/TSpritesheetDecompressorSynchronous.h"
#include "sprites/spritesheet/TSpritesheetManager.h"
#include "sprites/spritesheet/TSpritesheetsMetadataManager.h"
#include "support/Eventually.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace {

using namespace dravo::assets;
using dravo::cyclopedia::THouseMapArea;
using dravo::cyclopedia::TStaticContentInformation;
using dravo::cyclopedia::TStaticMapData;
namespace pb = dravo::protobuf;

// Replaces the step that takes in a compressed sheet with one that only notes its id, so no sheet
// is kept or decoded here. The base class still has to be given a decompressor and a cache. The
// ids go into a list and not a set, so a sheet handed over twice shows up twice.
class TRecordingSpritesheetManager : public dravo::sprites::TSpritesheetManager {
public:
    TRecordingSpritesheetManager()
        : TSpritesheetManager(
              std::make_shared<dravo::sprites::TSpritesheetDecompressorSynchronous>(QSize(384, 384)),
              std::make_shared<dravo::sprites::TSpritesheetCache>(2))
    {
    }

    void addCompressedSpritesheet(const dravo::sprites::TSpritesheetID &spritesheetID,
        const dravo::sprites::TCompressedSpritesheetPointer &) override
    {
        m_Added << spritesheetID;
    }

    QStringList m_Added;
};

// The handler over a generated asset tree, loaded as the client loads it.
class AssetHandlerTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, whatever the order written here.
    // m_Loading comes first because the sound manager takes its file helper, and m_Handler comes
    // last because it takes nearly all the others and its callbacks fill the two vectors.
    AssetHandlerTest()
        : m_Loading(2)
        , m_pSpritesheets(std::make_shared<TRecordingSpritesheetManager>())
        , m_pAppearances(std::make_shared<dravo::appearances::TAppearancesManager>(
              std::make_shared<dravo::sprites::TAppearanceTypeSpritesheetMapping>()))
        , m_pSoundMetadata(std::make_shared<dravo::sound::TSoundMetadataManager>())
        , m_pSounds(std::make_shared<dravo::sound::TSoundManager>(m_pSoundMetadata, m_Loading.m_pFiles))
        , m_pTraders(std::make_shared<dravo::game::TTraderStorage>())
        , m_pMap(std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>())
        , m_Handler(
              m_pSpritesheets, m_pAppearances, m_pSoundMetadata, m_pSounds, m_pTraders,
              [this](TStaticContentInformation information) {
                  // Collected in a vector so that a test can tell one delivery from none or
                  // several.
                  m_ContentInformation.push_back(std::move(information));
              },
              [this](TStaticMapData mapData) { m_MapData.push_back(std::move(mapData)); }, m_pMap)
    {
        // Wired as the client wires them: the consumers' requests go through the handler.
        QObject::connect(m_pMap.get(),
            &dravo::cyclopedia::TCyclopediaMapStaticDataStorage::newAssetDataToLoad, &m_Handler,
            &TAssetHandler::newAssetDataToLoad);
        QObject::connect(m_pSoundMetadata.get(), &dravo::sound::TSoundMetadataManager::newAssetDataToLoad,
            &m_Handler, &TAssetHandler::newAssetDataToLoad);
        QObject::connect(m_pSoundMetadata.get(), &dravo::sound::TSoundMetadataManager::metadataChanged,
            m_pSounds.get(), &dravo::sound::TSoundManager::onSoundMetadataChanged);
        // Second leg of a request: the storages' signals are connected to the handler's signal of
        // the same name, which is passed on here to the manager's queue. Without this link the
        // files that the map and sound metadata ask for would not be loaded.
        QObject::connect(&m_Handler, &TAssetHandler::newAssetDataToLoad, m_Loading.m_pManager.get(),
            &TAssetManager::onNewAdditionalAssetToLoad);
        QObject::connect(m_Loading.m_pManager.get(), &TAssetManager::spritesheetMetadataComplete, &m_Handler,
            &TAssetHandler::handleSpritesheetMetadata);
        QObject::connect(m_Loading.m_pManager.get(), &TAssetManager::assetDataAccessible, &m_Handler,
            &TAssetHandler::handleAssetData);
    }

    void load(bool withDamagedFiles)
    {
        m_Loading.m_Generator.writeCompleteAssets(withDamagedFiles);
        m_Loading.m_pManager->loadCatalogs();
        // The wait runs an event loop, which lets results from the worker threads arrive. On a
        // timeout the ASSERT leaves only this function, so the test body goes on and its own
        // checks fail as well.
        ASSERT_TRUE(m_Loading.m_Complete.wait(Timeout)) << m_Loading.errors();
    }

    AssetLoading m_Loading;
    std::shared_ptr<TRecordingSpritesheetManager> m_pSpritesheets;
    std::shared_ptr<dravo::appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<dravo::sound::TSoundMetadataManager> m_pSoundMetadata;
    std::shared_ptr<dravo::sound::TSoundManager> m_pSounds;
    std::shared_ptr<dravo::game::TTraderStorage> m_pTraders;
    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> m_pMap;
    std::vector<TStaticContentInformation> m_ContentInformation;
    std::vector<TStaticMapData> m_MapData;
    // Declared last so that it is built after everything it refers to and destroyed before it.
    TAssetHandler m_Handler;
};

TEST_F(AssetHandlerTest, EveryGeneratedAssetReachesItsConsumer)
{
    load(false);
    EXPECT_EQ(m_Loading.errors(), "");

    // The map's mask file arrives as a sheet; its missing satellite tile is not reported.
    QStringList sheets { QLatin1String(dravo::assetgenerator::MapMaskFileName) };
    for (const auto &sheet : m_Loading.m_Generator.getSpritesheets())
        sheets << sheet.m_CatalogName;
    // Two workers deliver in no fixed order, so both lists are sorted before they are compared.
    // Comparing lists also catches a sheet that is missing, surplus or repeated.
    m_pSpritesheets->m_Added.sort();
    sheets.sort();
    EXPECT_EQ(m_pSpritesheets->m_Added, sheets);

    EXPECT_TRUE(m_pAppearances->hasAppearanceType(0, dravo::assetgenerator::generatedappearances::Bag));
    EXPECT_EQ(m_pTraders->getObjectsBoughtBy("Brom"),
        (std::set<std::uint16_t> { dravo::assetgenerator::generatedappearances::Rope }));
    EXPECT_TRUE(m_pTraders->getObjectsBoughtBy("Alma").empty());

    EXPECT_EQ(m_pMap->getAreaName(1), "Harbour Town");
    EXPECT_EQ(m_pMap->getSubareaName(12), "Docks");

    // Sounds kept in memory arrive as they lie on disk, or decoded where the
    // catalogue wants samples; the one played from disk is only located.
    namespace sounds = dravo::assetgenerator::generatedsounds;
    for (const sounds::TGeneratedSoundFile &file : sounds::files()) {
        const dravo::sound::TSoundCacheEntry *pEntry =
            m_pSounds->findEntry(static_cast<std::uint16_t>(file.soundID));
        // Ends the test here, since the entry is dereferenced just below.
        ASSERT_NE(pEntry, nullptr) << file.fileName;
        const dravo::sound::TSoundData &stored = pEntry->storedData;
        // Wrapping both names makes this a comparison of their characters and not of pointers.
        if (QLatin1String(file.fileName) == QLatin1String(sounds::Unused)) {
            ASSERT_TRUE(std::holds_alternative<QFileInfo>(stored));
            EXPECT_EQ(std::get<QFileInfo>(stored).filePath(),
                m_Loading.m_Generator.getSoundDirectory().filePath(QLatin1String(sounds::Unused)));
        } else if (m_pSoundMetadata->findSound(pEntry->soundID)->storedDataType ==
            dravo::sound::SOUND_DATA_TYPE_RAW_SAMPLES) {
            // The samples may still be on their way when loading has completed, so this check
            // waits for them instead of looking once. It reads the entry anew and not a copy made
            // earlier.
            EXPECT_EVENTUALLY(std::holds_alternative<dravo::sound::TRawSoundSamples>(pEntry->storedData))
                << file.fileName;
        } else {
            ASSERT_TRUE(std::holds_alternative<QByteArray>(stored)) << file.fileName;
            // The expected bytes are generated a second time, so makeSoundFile has to give the
            // same output for the same entry on each call.
            EXPECT_EQ(std::get<QByteArray>(stored), dravo::assetgenerator::makeSoundFile(file));
        }
    }

    ASSERT_EQ(m_ContentInformation.size(), 1u);
    const pb::staticdata::StaticData written = dravo::assetgenerator::makeStaticData();
    // The expected counts come from the generator's own message, so adding monsters or houses
    // there needs no change here. Single field values are checked in the reading tests below.
    EXPECT_EQ(
        m_ContentInformation.front().m_Monsters.size(), static_cast<std::size_t>(written.monsters_size()));
    EXPECT_EQ(m_ContentInformation.front().m_Houses.size(), static_cast<std::size_t>(written.houses_size()));
    // The static map data lies packed on disk.
    ASSERT_EQ(m_MapData.size(), 1u);
    EXPECT_EQ(m_MapData.front().size(),
        static_cast<std::size_t>(dravo::assetgenerator::makeStaticMapData().house_map_areas_size()));
}

// A damaged file is reported as a failure to decode it and nothing of it is
// handed on; loading still ends.
TEST_F(AssetHandlerTest, DamagedStaticDataIsReportedPerFile)
{
    // load also asserts that loading completes, so damaged files must not hold completion back.
    load(true);
    // Each row gives the file name that starts a message and the reason that ends it; text between
    // the two is not compared. The declared size in the fourth row is 2 to the power of 40, the
    // limit 2 to the power of 28, so that file is turned down for its size and not as invalid
    // static data.
    const struct {
        const char *file;
        const char *reason;
    } expected[] = {
        { "damaged-staticdata-truncated.dat", "Invalid static data." },
        { "damaged-staticdata-huge-length.dat", "Invalid static data." },
        { "damaged-staticdata-end-group.dat", "Invalid static data." },
        { "damaged-staticdata-huge-declared-size.dat",
            "Unpacked size 1099511627776 is above the limit of 268435456 bytes." },
        { "damaged-staticmapdata-truncated.dat", "Invalid static map data." },
        { "damaged-staticmapdata-not-protobuf.dat", "Invalid static map data." },
        { "damaged-map-truncated.dat", "Invalid map data." },
        { "damaged-map-not-protobuf.dat", "Invalid map data." },
        { "damaged-sounds-truncated.dat", "Invalid sound metadata." },
        { "damaged-sounds-not-protobuf.dat", "Invalid sound metadata." },
    };
    // Ties the table to the generator: a damaged file added there without a row here fails at this
    // point.
    ASSERT_EQ(m_Loading.m_Generator.getDamagedStaticData().size(), std::size(expected));
    // Undoes the joining done by errors(), which works only while no message contains a line break
    // itself. With no errors at all the split gives one empty string, which the size check below
    // also rejects.
    const QStringList errors = QString::fromStdString(m_Loading.errors()).split(QLatin1Char('\n'));
    ASSERT_EQ(errors.size(), static_cast<int>(std::size(expected))) << m_Loading.errors();
    for (const auto &row : expected) {
        const QString prefix =
            QStringLiteral("Failed to decode data from '") + QLatin1String(row.file) + QStringLiteral("': ");
        // Looked up by file name because the order of arrival varies. The prefix includes the
        // closing quote, so one name cannot match another that merely begins with it. With equal
        // counts and distinct names, each error belongs to exactly one row.
        const auto found = std::find_if(
            errors.begin(), errors.end(), [&](const QString &error) { return error.startsWith(prefix); });
        // Guards the iterator, which is dereferenced on the next step.
        ASSERT_NE(found, errors.end()) << row.file << "\n" << m_Loading.errors();
        EXPECT_TRUE(found->endsWith(QLatin1String(row.reason))) << found->toStdString();
    }
    // One delivery each, from the good files: the damaged ones handed on no partial result.
    EXPECT_EQ(m_ContentInformation.size(), 1u);
    EXPECT_EQ(m_MapData.size(), 1u);
    // The good map and sounds files are read whatever order the files arrive in.
    EXPECT_EQ(m_pMap->getAreaName(2), "Whispering Forest");
    EXPECT_TRUE(
        m_pSoundMetadata->findSoundByFileName(QLatin1String(dravo::assetgenerator::generatedsounds::Music)));
}

// The sound managers may be left out (no sound device); a missing trader or
// map storage is refused at wiring instead of crashing on the first asset.
TEST_F(AssetHandlerTest, OnlyTheSoundManagersMayBeMissing)
{
    // The handler is a QObject and cannot be copied; returning it as a temporary works because it
    // is constructed directly in the caller's place. It is destroyed again at the end of each
    // checked statement.
    const auto make = [this](std::shared_ptr<dravo::game::TTraderStorage> pTraders,
                          std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> pMap) {
        return TAssetHandler(
            m_pSpritesheets, m_pAppearances, nullptr, nullptr, std::move(pTraders),
            [](TStaticContentInformation) {}, [](TStaticMapData) {}, std::move(pMap));
    };
    EXPECT_NO_THROW(make(m_pTraders, m_pMap));
    EXPECT_THROW(make(nullptr, m_pMap), std::invalid_argument);
    EXPECT_THROW(make(m_pTraders, nullptr), std::invalid_argument);
}

TEST_F(AssetHandlerTest, AppearancesBeforeTheSpritesheetMetadataAreRefused)
{
    // The appearances are well formed, which leaves the absent spritesheet metadata as the reason
    // for the refusal. load is not called in this test, so no metadata has reached the handler.
    const auto pBlob = std::make_shared<::shared::TReadOnlyMemoryBlob>(
        dravo::assetgenerator::makeAppearances(1, dravo::assetgenerator::EAppearancesFault::None));
    // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
    try {
        m_Handler.handleAssetData(TAsset(APPEARANCES, QStringLiteral("appearances.dat")), pBlob);
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "m_pSpritesheetsMetadataManager == nullptr");
    }
    // The refusal comes before anything is stored: the appearance that a full load makes available
    // is still unknown.
    EXPECT_FALSE(m_pAppearances->hasAppearanceType(0, dravo::assetgenerator::generatedappearances::Bag));
}

TEST(StaticDataReadingTest, ValuesAreCutToTheirWidthAndColoursToThePalette)
{
    // Works on serialized bytes alone, without files, loader or handler.
    const TStaticContentInformation information = readStaticContentInformation(
        dravo::assetgenerator::serialize(dravo::assetgenerator::makeStaticData()));

    ASSERT_EQ(information.m_Monsters.size(), 3u);
    const auto &drake = information.m_Monsters[1];
    EXPECT_EQ(drake.m_RaceID, 4464); // 70000 & 0xFFFF
    // The accented letter shows that the text is decoded as UTF-8 and not byte by byte.
    EXPECT_EQ(drake.m_Name, QStringLiteral("Frostdrake \u00e9"));
    EXPECT_EQ(drake.m_LookType, 301);
    EXPECT_EQ(drake.m_OutfitConfiguration.m_HeadColor, 0); // 200 is past the palette
    EXPECT_EQ(drake.m_OutfitConfiguration.m_TorsoColor, 133); // its last colour
    EXPECT_EQ(drake.m_OutfitConfiguration.m_LegsColor, 17);
    EXPECT_EQ(drake.m_OutfitConfiguration.m_HasFirstAddOn, 1);
    EXPECT_EQ(drake.m_OutfitConfiguration.m_HasSecondAddOn, 1);
    // Without an outfit everything reads as zero.
    EXPECT_EQ(information.m_Monsters[2].m_LookType, 0);
    // Equal to a default-constructed configuration, so colours and add-ons are covered without
    // naming each one.
    EXPECT_EQ(information.m_Monsters[2].m_OutfitConfiguration, dravo::appearances::TOutfitConfiguration());

    ASSERT_EQ(information.m_Bosses.size(), 1u);
    EXPECT_EQ(information.m_Bosses[0].m_ObjectTypeID, 3031);
    // Only the second add-on is set here, while the drake above has both. A reader that swapped
    // the two flags would pass there and fail here.
    EXPECT_EQ(information.m_Bosses[0].m_OutfitConfiguration.m_HasFirstAddOn, 0);
    EXPECT_EQ(information.m_Bosses[0].m_OutfitConfiguration.m_HasSecondAddOn, 1);
    EXPECT_TRUE(information.m_Bosses[0].m_Flag);

    ASSERT_EQ(information.m_Achievements.size(), 1u);
    EXPECT_EQ(information.m_Achievements[0].m_ID, 1);
    EXPECT_EQ(information.m_Achievements[0].m_Grade, 2);

    ASSERT_EQ(information.m_Houses.size(), 2u);
    const auto &house = information.m_Houses[0];
    // Larger than 2147483647, so the id has to be held in an unsigned 32-bit value; a signed one
    // would turn negative.
    EXPECT_EQ(house.m_HouseID, 4000000000u);
    // Rent is signed: a negative amount comes through unchanged.
    EXPECT_EQ(house.m_Rent, -5);
    EXPECT_EQ(house.m_Beds, 44);
    EXPECT_EQ(house.m_Size, 4464);
    EXPECT_TRUE(house.m_GuildHall && house.m_Shop);
    EXPECT_EQ(house.m_Town, QStringLiteral("Portsend"));
    EXPECT_EQ(std::make_tuple(house.m_Position.x, house.m_Position.y, house.m_Position.z),
        std::make_tuple(32100, 31900, 7));
    // The second house reads as the origin, with no marker that tells it apart from a house placed
    // at 0, 0, 0.
    const auto &unplaced = information.m_Houses[1].m_Position;
    EXPECT_EQ(std::make_tuple(unplaced.x, unplaced.y, unplaced.z), std::make_tuple(0, 0, 0));

    ASSERT_EQ(information.m_Quests.size(), 1u);
    // Above 65535, so quest ids are not cut to 16 bits as the race id is.
    EXPECT_EQ(information.m_Quests[0].m_ID, 90000u);
}

TEST(StaticDataReadingTest, HouseAreasEndWhereTheirExtentEndsInsideTheWorld)
{
    const TStaticMapData areas =
        readStaticMapData(dravo::assetgenerator::serialize(dravo::assetgenerator::makeStaticMapData()));
    ASSERT_EQ(areas.size(), 3u);
    // Packs both corners into one tuple, so that a mismatch prints all six coordinates together.
    const auto corners = [](const THouseMapArea &area) {
        return std::make_tuple(area.m_TopLeft.x, area.m_TopLeft.y, area.m_TopLeft.z, area.m_BottomRight.x,
            area.m_BottomRight.y, area.m_BottomRight.z);
    };
    // The bottom right corner is the top left plus the extent: 100 + 10 = 110 and 200 + 5 = 205.
    // The floor stays the same.
    EXPECT_EQ(corners(areas[0]), std::make_tuple(100, 200, 7, 110, 205, 7));
    EXPECT_EQ(areas[0].m_Extent.width(), 10);
    // The length is given because the data contains a zero byte, at which a plain string literal
    // would be cut off after one byte.
    EXPECT_EQ(areas[0].m_FieldData, QByteArray("\x01\x00\x02", 3));
    // Structured fields are not read: no field data.
    EXPECT_TRUE(areas[1].m_FieldData.isEmpty());
    // Far outside the world: the corner is moved to its edge and the extent ends there.
    EXPECT_EQ(corners(areas[2]), std::make_tuple(65530, 65535, 15, 65535, 65535, 15));
    // The extent is shortened along with the corner: 65535 - 65530 = 5.
    EXPECT_EQ(areas[2].m_Extent.width(), 5);
}

TEST(StaticDataTablesTest, HouseAreasAreFoundByIdAndUnknownIdsGiveAnEmptyArea)
{
    // The areas are installed through a free function and not removed afterwards, so they stay in
    // place for later tests in the same process.
    dravo::cyclopedia::installHouseMapAreas(
        readStaticMapData(dravo::assetgenerator::serialize(dravo::assetgenerator::makeStaticMapData())));
    // By its coordinates id 7 is the second area of the file and id 12 the first, so the ids are
    // not in ascending order there. The lookup must not depend on the order of the input.
    EXPECT_EQ(dravo::cyclopedia::findHouseMapAreaById(7).m_TopLeft.x, 300);
    EXPECT_EQ(dravo::cyclopedia::findHouseMapAreaById(12).m_BottomRight.y, 205);
    // The id lies between the existing 7 and 12, so a search that settles for the nearest
    // neighbour would be caught.
    const THouseMapArea unknown = dravo::cyclopedia::findHouseMapAreaById(8);
    // The empty area carries the id that was asked for, so a caller cannot recognise an unknown
    // house by its id; the zero extent tells.
    EXPECT_EQ(unknown.m_HouseID, 8u);
    EXPECT_EQ(unknown.m_Extent.width(), 0);
}

} // namespace
