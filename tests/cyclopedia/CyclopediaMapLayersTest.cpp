/*
 * Loads the small map built by makeMap into the cyclopedia's map storage and reads back its
 * indexes, its requests for mask images and its mask lookups. The tests that share the fixture
 * serialize the map first, load the bytes, and only then query; a mask image must also be
 * delivered as a game action before a field can count as part of a sub-area. Two further groups
 * need no map: one checks the list of actions offered for a coordinate or a marker, the other the
 * character's map settings, their change signal and their round trip through JSON.
 */
#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "cyclopedia/map/TCyclopediaMapCharacterConfigurationStorage.h"
#include "cyclopedia/map/TCyclopediaMapGameActionProvider.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TStaticMapIndexes.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "minimap/markers/TMinimapMarker.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/sprite/TSingleSprite.h"

#include <QImage>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::cyclopedia::TCyclopediaMapStaticDataStorage;
using dravo::input::IGameAction;
using dravo::worldmap::TWorldMapCoordinate;
using namespace dravo::assetgenerator;

// Every test gets a storage of its own, so nothing loaded in one test is seen by the next. The
// constructor registers the asset type with Qt under its full name, which lets signals carry it as
// a recorded argument.
class CyclopediaMapLayersTest : public ::testing::Test {
protected:
    CyclopediaMapLayersTest() { qRegisterMetaType<dravo::assets::TAsset>("dravo::assets::TAsset"); }

    // The mask file of sub-area 12 as the resolver answers it.
    std::shared_ptr<IGameAction> resolvedMask(const QImage &image) const
    {
        // The identifier bears the file name that the map gives as the mask of sub-area 12, so an
        // answer under another name would not stand for that mask.
        return std::make_shared<dravo::input::TGameActionSpriteResolved>(
            std::make_shared<dravo::sprites::TAssetSpritesheetIdentifier>(
                QLatin1String(MapMaskFileName), 1.0F),
            std::make_shared<dravo::sprites::TSingleSprite>(image));
    }

    TCyclopediaMapStaticDataStorage m_Storage;
};

TEST_F(CyclopediaMapLayersTest, TilesLabelsAndTheMinimapGridAreIndexed)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));
    const auto &tiles = m_Storage.getIndexes().mapTiles;
    // The satellite tile of 40 x 30 fields at half scale.
    const auto satellite = dravo::worldmap::collectAllAreas(tiles.at(dravo::cyclopedia::SatelliteTileLayer));
    ASSERT_EQ(satellite.size(), 1U);
    // 40 x 0.5 = 20 and 30 x 0.5 = 15 pixels. The get throws if the entry holds another kind of
    // area data, which fails the test too.
    EXPECT_EQ(boost::get<dravo::worldmap::TMapTileMapAreaData>(satellite[0].second).pixelSize, QSize(20, 15));
    EXPECT_EQ(m_Storage.getIndexes().mapTileScaleFactors.at(dravo::cyclopedia::SatelliteTileLayer),
        (std::set<float> { 0.5F }));
    // Bounds from (31999, 31999) to (32300, 32100): blocks from 31744 on, three by two, on every floor.
    const auto grid = dravo::worldmap::collectAllAreas(tiles.at(dravo::cyclopedia::MinimapTileLayer));
    // Blocks are 256 fields wide. In y the bounds run from 31999, in the block from 31744, to
    // 32100, in the block from 32000, which makes two rows; 3 x 2 x 16 = 96 tiles.
    EXPECT_EQ(grid.size(), 3U * 2U * 16U);
    // Each column comes up 32 times, for two rows on 16 floors; the set leaves one entry per
    // column.
    std::set<int> columns;
    for (const auto &tile : grid)
        columns.insert(tile.first.origin().x);
    EXPECT_EQ(columns, (std::set<int> { 31744, 32000, 32256 }));
    // Each area twice (volume and label), each sub-area once (its label).
    EXPECT_EQ(m_Storage.getIndexes().areasAndLabels.size(), 2U * 2U + 3U);
}

TEST_F(CyclopediaMapLayersTest, ALoadAgainReplacesTheMap)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));
    m_Storage.loadStaticMapData(serialize(makeMap()));
    // The counts are those of a single load. A load that added to the old indexes instead of
    // replacing them could leave doubled entries here.
    EXPECT_EQ(m_Storage.getIndexes().npcMarkers.size(), 2U);
    EXPECT_EQ(m_Storage.getIndexes().subAreas.size(), 3U);
    EXPECT_EQ(dravo::worldmap::collectAllAreas(m_Storage.getIndexes().mapTiles.at(0)).size(), 1U);
}

TEST_F(CyclopediaMapLayersTest, MasksAreAskedForOnceTheWindowStandsAndWhateverArrivesFirst)
{
    // The spy has to exist before the first load, or a request published too early would go
    // unnoticed.
    QSignalSpy published(&m_Storage, &TCyclopediaMapStaticDataStorage::publishGameAction);
    // The map arrives before the window: the masks are asked for with the window.
    m_Storage.loadStaticMapData(serialize(makeMap()));
    EXPECT_EQ(published.count(), 0);
    m_Storage.onGameClientMainWindowInitialized();
    ASSERT_EQ(published.count(), 1);
    const auto pRequest = published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    ASSERT_EQ(pRequest->getActionType(), dravo::input::TGameActionResolveSprite::ActionType);
    // A map that arrives later asks at once.
    m_Storage.loadStaticMapData(serialize(makeMap()));
    // The spy is not cleared in between, so 2 means one request from the window and one from this
    // second load.
    EXPECT_EQ(published.count(), 2);
}

TEST_F(CyclopediaMapLayersTest, TheMaskDecidesWhichFieldsBelongToASubArea)
{
    m_Storage.loadStaticMapData(serialize(makeMap()));
    // Docks: 40 x 30 fields from (32000, 32100, 7).
    const TWorldMapCoordinate inside(32005, 32105, 7);
    // The field lies within the mask's rectangle, yet the answer is no: without the image the
    // rectangle alone decides nothing.
    EXPECT_FALSE(m_Storage.isCoordinateInSubarea(12, inside)) << "no mask yet";
    QImage image(40, 30, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared before single fields are marked.
    image.fill(Qt::transparent);
    // A pixel stands for the field at the mask's corner plus its position: (5, 5) is 32000 + 5,
    // 32100 + 5. The second pixel, at x 39, is in the last column of the image.
    image.setPixelColor(5, 5, Qt::red);
    image.setPixelColor(39, 5, Qt::red);
    m_Storage.handleGameAction(resolvedMask(image));
    // The cases in turn: a marked pixel, its transparent neighbour, the same field one floor up,
    // the last column, and x 32040, which would be pixel 40 and so just outside the image.
    const std::vector<std::pair<TWorldMapCoordinate, bool>> fields { { inside, true },
        { TWorldMapCoordinate(32006, 32105, 7), false }, { TWorldMapCoordinate(32005, 32105, 6), false },
        { TWorldMapCoordinate(32039, 32105, 7), true }, { TWorldMapCoordinate(32040, 32105, 7), false } };
    for (const auto &[field, inSubArea] : fields)
        EXPECT_EQ(m_Storage.isCoordinateInSubarea(12, field), inSubArea) << field.x << " " << field.z;
    EXPECT_FALSE(m_Storage.isCoordinateInSubarea(99, inside));
}

TEST(CyclopediaMapActionsTest, TheWalkGoesToTheFieldSeenOnTheShownFloor)
{
    const dravo::cyclopedia::TCyclopediaMapGameActionProvider provider;
    const TWorldMapCoordinate position(100, 200, 7);
    // The walk's target moves by one field in x and y per floor between position and shown floor:
    // floor 6 gives 100 + (7 - 6) = 101, floor 9 gives 100 + (7 - 9) = 98.
    const std::vector<std::pair<int, TWorldMapCoordinate>> floors { { 7, TWorldMapCoordinate(100, 200, 7) },
        { 6, TWorldMapCoordinate(101, 201, 6) }, { 9, TWorldMapCoordinate(98, 198, 9) } };
    for (const auto &[floor, target] : floors) {
        const auto actions = provider.getGameActionsForCoordinate(position, floor);
        // The order of the list is part of what is checked: the casts below pick each action by
        // its index, so a reordered list needs this test changed with it.
        ASSERT_EQ(actions.size(), 5U);
        const auto &walk = static_cast<const dravo::input::TGameActionPlayerMovementIntent &>(*actions[0]);
        // The cast yields null if the walk has some other kind of target, and the assertion then
        // stops before it is read.
        const auto *pTarget =
            dynamic_cast<const dravo::input::TMovementIntentTargetCoordinate *>(walk.getIntent().get());
        ASSERT_NE(pTarget, nullptr);
        EXPECT_EQ(pTarget->getCoordinate(), target) << floor;
        // This compares pointers: the smart click has to wrap the very walk action at index 0, not
        // an equal copy.
        EXPECT_EQ(static_cast<const dravo::input::TGameActionSmartClick &>(*actions[1]).getInnerAction(),
            actions[0]);
        // Teleport and marker dialog keep the position as given. For floor 9 the walk goes to (98,
        // 198, 9), while these two still get (100, 200, 7).
        EXPECT_EQ(static_cast<const dravo::input::TGameActionTeleportToCoordinate &>(*actions[2]).getValue(),
            position);
        EXPECT_EQ(actions[3]->getActionType(), dravo::input::EGameActionType::ContextMenu);
        EXPECT_EQ(static_cast<const dravo::input::TGameActionShowDialogCreateMinimapMarker &>(*actions[4])
                      .getCoordinate(),
            position);
    }
}

TEST(CyclopediaMapActionsTest, AMarkerOffersToBeEditedAndDeleted)
{
    const dravo::cyclopedia::TCyclopediaMapGameActionProvider provider;
    const dravo::minimap::TMinimapMarker marker { TWorldMapCoordinate(100, 200, 7), 3, QStringLiteral("Well"),
        QDateTime::fromSecsSinceEpoch(60) };
    // The shown floor is 6 and the marker is on 7; editing and deleting must still name the
    // marker's own coordinate.
    const auto actions = provider.getGameActionsForMinimapMarker(marker, 6);
    ASSERT_EQ(actions.size(), 6U);
    // Editing and deleting come last, at 4 and 5. The edit action carries the whole marker, the
    // delete action just its coordinate.
    const auto &edit = static_cast<const dravo::input::TGameActionShowDialogEditMinimapMarker &>(*actions[4]);
    EXPECT_EQ(edit.getMarker().text, QStringLiteral("Well"));
    EXPECT_EQ(edit.getMarker().coordinate, marker.coordinate);
    EXPECT_EQ(static_cast<const dravo::input::TGameActionDeleteMinimapMarker &>(*actions[5]).getCoordinate(),
        marker.coordinate);
}

using dravo::cyclopedia::TCyclopediaMapCharacterConfigurationStorage;

TEST(CyclopediaMapSettingsTest, LoadingAppliesTheValidValuesSilently)
{
    TCyclopediaMapCharacterConfigurationStorage settings;
    QSignalSpy changed(
        &settings, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    // An empty object is valid input and must not raise the signal either.
    settings.loadConfiguration({});
    // Entries of the wrong type are skipped one by one: "x" and true drop out of the markers,
    // while 7.0 counts as the integer 7. The shading value is a string and is not taken. A passage
    // of all zeros does not count as a selection, so the area id is used.
    settings.loadConfiguration(QJsonDocument::fromJson(R"({"selectedMarkers": [3, "x", 7.0, true],
        "showNPCMarker": true, "surfaceView": false, "shadingValue": "0.5", "areaID": 70000,
        "passage": {"x": 0, "y": 0, "z": 0}})")
                                   .object());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settings.getSelectedMarkers(), (std::unordered_set<std::int32_t> { 3, 7 }));
    EXPECT_TRUE(settings.getShowNPCMarker());
    EXPECT_FALSE(settings.getSurfaceView());
    EXPECT_FLOAT_EQ(settings.getShadingValue(), 0.0F);
    // 70000 - 65536 = 4464. The get throws if the selection holds a coordinate instead of an area
    // id.
    EXPECT_EQ(std::get<std::uint16_t>(settings.getSelection()), 4464) << "70000 cut to 16 bits";

    // With x at 1 the passage is a real coordinate and wins over the area id; the absent y and z
    // become 0.
    settings.loadConfiguration(QJsonDocument::fromJson(R"({"areaID": 5, "passage": {"x": 1}})").object());
    EXPECT_EQ(std::get<TWorldMapCoordinate>(settings.getSelection()), TWorldMapCoordinate(1, 0, 0));
}

TEST(CyclopediaMapSettingsTest, OnlyRealChangesAreAnnouncedAndSavedAsTheyAre)
{
    TCyclopediaMapCharacterConfigurationStorage settings;
    QSignalSpy changed(
        &settings, &TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    // Both calls set what a new object already holds, so no signal may follow.
    settings.setShowHouseMarker(false);
    settings.setSelectedArea(0);
    EXPECT_EQ(changed.count(), 0);
    // Four setters with new values follow, and each must announce itself exactly once.
    settings.setShowHouseMarker(true);
    settings.setMarkerSelected(4, true);
    settings.setSelectedCoordinate(TWorldMapCoordinate(1, 2, 3));
    settings.setShadingValue(0.25F);
    EXPECT_EQ(changed.count(), 4);

    TCyclopediaMapCharacterConfigurationStorage loaded;
    // Comparing the saved JSON of both objects covers the settings that are written, without
    // naming them one by one.
    loaded.loadConfiguration(settings.saveConfiguration());
    EXPECT_EQ(loaded.saveConfiguration(), settings.saveConfiguration());
    // The selection holds either an area id or a coordinate. The coordinate chosen above is the
    // current one, so no area id may be written beside it.
    EXPECT_FALSE(settings.saveConfiguration().contains(QStringLiteral("areaID")));
    EXPECT_EQ(loaded.getSelection(), settings.getSelection());
}

} // namespace
