/*
 * Checks the tree of draw commands that the minimap provider builds for a frame, without rendering
 * anything. The fixture feeds a generated map and a marker strip into the storages that the
 * provider reads. A test then changes the camera, the markers or the highlighted zones, calls
 * updateSpriteDrawCommands and walks the tree by fixed child positions. The camera has to be moved
 * before the update, since the tree reflects the state at that call.
 */
#include "MapWriter.h"
#include "StaticDataWriter.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "map.pb.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "qmlcomponents/items/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/drawcommands/ScenegraphDrawCommands.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"
#include "sprites/identifiers/TAssetSpritesheetIdentifier.h"
#include "sprites/identifiers/TEffectWrapperSpritesheetIdentifier.h"
#include "sprites/resources/TResourceSpritesManager.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace dravo;
using minimap::EMinimapTileType;
using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;

// The cast is to a reference, so a node of another kind throws std::bad_cast and fails the test
// instead of being misread. The result points into the provider's tree and must not be kept across
// the next update.
const TScenegraphDrawCommandWithChilds &group(const IScenegraphDrawCommand &command)
{
    return dynamic_cast<const TScenegraphDrawCommandWithChilds &>(command);
}

// The map's tree: background, camera (floors, zones), markers.
class MinimapDrawCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString strip = m_Directory.filePath(QStringLiteral("markers.png"));
        // Four cells of 12 x 12 in a row. The pixels are left unset, because the tests look at
        // rectangles and not at colours.
        QImage(48, 12, QImage::Format_ARGB32).save(strip);
        m_pSprites->registerResourceImage(2, strip);
        m_pCamera->setViewportSize(QSize(640, 480));
        // Loaded as serialised bytes, so the data takes the same path through the parser as a real
        // map file.
        m_pStaticData->loadStaticMapData(assetgenerator::serialize(assetgenerator::makeMap()));
        m_pStorage->setStaticDataStorage(m_pStaticData);
        m_pStorage->setResourceSpritesManager(m_pSprites);
        m_Provider.setResourceSpritesManager(m_pSprites);
    }

    // Looks at a field given in subfields, 32 to a field. The transformation is recomputed last,
    // so it covers a scale set before this call as well; without it the camera would keep working
    // with the old position.
    void lookAt(int floor)
    {
        m_pCamera->setTopLeftSubfieldCoordinate(
            worldmap::TWorldMapSubfieldCoordinate(32000 * 32, 32100 * 32, floor));
        m_pCamera->updateTransformation();
    }

    // The positions of the children are fixed: in the root 1 is the camera and 2 the markers, in
    // the camera 0 holds the floors and 1 the zones. at() throws if the tree is shorter.
    const TScenegraphDrawCommandWithChilds &root() const { return group(*m_Provider.rootDrawCommand()); }
    const TScenegraphDrawCommandWithChilds &floors() const
    {
        return group(*group(*root().children().at(1)).children().at(0));
    }
    const TScenegraphDrawCommandWithChilds &markers() const { return group(*root().children().at(2)); }

    // Declared first and so destroyed last; the directory with the image is removed only after the
    // sprites manager has gone.
    QTemporaryDir m_Directory;
    std::shared_ptr<sprites::TResourceSpritesManager> m_pSprites =
        std::make_shared<sprites::TResourceSpritesManager>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<minimap::TMinimapMarkerStorage>();
    // Shares the marker storage with the fixture, so tests can add their own markers to it.
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pStorage =
        std::make_shared<minimap::TMinimapRenderInfoStorage>(m_pCamera);
    // Declared last because it is built from the storage and the camera, which have to be
    // initialised by then.
    minimap::TMinimapRendererScenegraphDrawCommandProvider m_Provider { m_pStorage, m_pCamera };
};

TEST_F(MinimapDrawCommandsTest, DeeperFloorsFirstAndOnlyTheyAreShaded)
{
    struct Row {
        int floor;
        EMinimapTileType tileType;
        int floorGroups;
        int shadedGroups;
    };
    // Smaller numbers are higher floors. From floor 5 the view goes down to floor 7, which gives
    // groups for 7, 6 and 5, of which the two below the viewed one are shaded. From 7 and from the
    // underground floor 9 only the floor itself is drawn, and the local minimap shows a single
    // floor even at 5.
    const Row rows[] = {
        { 5, EMinimapTileType::Satellite, 3, 2 },
        { 5, EMinimapTileType::Minimap, 3, 2 },
        { 5, EMinimapTileType::LocalMinimap, 1, 0 },
        { 7, EMinimapTileType::Satellite, 1, 0 },
        { 9, EMinimapTileType::Satellite, 1, 0 },
    };
    // This value is expected again as the opacity of each shade.
    m_Provider.setLevelSeparator(0.3F);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.floor);
        lookAt(row.floor);
        m_Provider.updateSpriteDrawCommands(row.tileType);
        // Fatal, since the accessors below rely on these children being there.
        ASSERT_EQ(root().children().size(), 3U);
        ASSERT_EQ(static_cast<int>(floors().children().size()), row.floorGroups);
        int shaded = 0;
        for (const auto &pFloor : floors().children()) {
            // The shade lies over the floor's pictures.
            const auto &children = group(*pFloor).children();
            for (std::size_t index = 0; index < children.size(); ++index) {
                const auto *pShade = dynamic_cast<const renderer::TColoredRectangleScenegraphDrawCommand *>(
                    children[index].get());
                if (!pShade)
                    continue;
                // Children are drawn in order, so the shade has to be the last one to darken the
                // pictures before it.
                EXPECT_EQ(index, children.size() - 1);
                // QColor keeps alpha as an integer, so 0.3 comes back only approximately.
                EXPECT_NEAR(pShade->color().alphaF(), 0.3, 0.01);
                ++shaded;
            }
        }
        EXPECT_EQ(shaded, row.shadedGroups);
    }
}

TEST_F(MinimapDrawCommandsTest, MarkersOfTheViewedFloorAreDrawnCentredOnTheirField)
{
    // The marker has the icon number 1 and the filter lets only position 1 through; with the
    // filter's first entry alone it would stay hidden.
    m_pMarkers->setMarker({ { 32005, 32105, 7 }, 1, QStringLiteral("cave"), {} });
    QList<bool> filter { false, true };
    m_pStorage->setMinimapMarkersFilter(filter);
    lookAt(7);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    // Fatal, because the first child is accessed right after it.
    ASSERT_EQ(markers().children().size(), 1U);
    const auto &icon = dynamic_cast<const renderer::TSpriteScenegraphDrawCommand &>(*markers().children()[0]);
    // Cell 1 of the strip, 12 x 12 around the middle of the field.
    const QPoint centre = m_pCamera->subfieldToPixel(
        worldmap::TWorldMapSubfieldCoordinate(32005 * 32 + 16, 32105 * 32 + 16, 7));
    // QRect::center rounds down for an even width: a rectangle of 12 that starts 6 pixels before
    // the middle reports start + 5, one pixel short in both directions.
    EXPECT_EQ(icon.targetRect().center(), centre - QPoint(1, 1));
    EXPECT_EQ(icon.targetRect().width(), 12);

    // Without the sprites manager no marker is drawn; the rest stays.
    m_Provider.setResourceSpritesManager(nullptr);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    EXPECT_TRUE(markers().children().empty());
    // Floor 7 is still drawn, as its single group shows.
    EXPECT_EQ(floors().children().size(), 1U);
}

TEST_F(MinimapDrawCommandsTest, TheEndMarkerOfTheTileTypesThrowsAndLeavesAnEmptyTree)
{
    lookAt(7);
    // A complete tree is built first, so the empty one at the end must come from the failed update
    // and not from a provider that was never used.
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    try {
        m_Provider.updateSpriteDrawCommands(EMinimapTileType::_EMinimapTileType_AfterLast);
        // Reached only if the call returns normally; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        // The whole text is compared, including the two spaces after "to".
        EXPECT_STREQ(error.what(),
            "Access to  EMinimapTileType::_AfterLast in "
            "TMinimapRendererScenegraphDrawCommandProvider::updateSpriteDrawCommands");
    }
    // The tree must not keep the previous frame's commands once an update has failed.
    EXPECT_TRUE(root().children().empty());
}

// The pictures of the map asset, drawn at one scale per frame: the largest
// not above the camera's, else the smallest.
TEST_F(MinimapDrawCommandsTest, MapPicturesAreDrawnAtOneScaleInTheGroupsOfTheirFloors)
{
    // A changeable copy of the generated map, which already holds a satellite picture of its own;
    // the test adds three more.
    dravo::protobuf::map::Map map = assetgenerator::makeMap();
    // Adds a satellite picture of 64 x 64 fields whose top left corner is the field that lookAt
    // shows, so that visibility does not depend on the case.
    const auto addPicture = [&map](const char *fileName, int floor, double scale) {
        auto &file = *map.add_resource_files();
        file.set_file_type(dravo::protobuf::map::MAP_FILE_TYPE_SATELLITE);
        file.set_file_name(fileName);
        file.mutable_top_left_coordinate()->set_x(32000);
        file.mutable_top_left_coordinate()->set_y(32100);
        file.mutable_top_left_coordinate()->set_z(static_cast<std::uint32_t>(floor));
        file.set_fields_width(64);
        file.set_fields_height(64);
        file.set_scale_factor(scale);
    };
    addPicture("quarter.png", 7, 0.25);
    addPicture("eighth.png", 7, 0.125);
    addPicture("floor6-half.png", 6, 0.5);
    // Loads again after SetUp, so the storage now works with the extended map.
    m_pStaticData->loadStaticMapData(QByteArray::fromStdString(map.SerializeAsString()));

    // Every picture drawn, by file name and the floor whose group holds it.
    const auto drawn = [this]() {
        std::vector<std::pair<QString, std::size_t>> pictures;
        for (std::size_t index = 0; index < floors().children().size(); ++index) {
            for (const auto &pChild : group(*floors().children()[index]).children()) {
                // Shades are coloured rectangles, for which the cast gives null, so they are
                // skipped. A sprite that does not come from the map asset would throw at the inner
                // cast.
                if (const auto *pSprite =
                        dynamic_cast<const renderer::TSpriteScenegraphDrawCommand *>(pChild.get()))
                    pictures.emplace_back(dynamic_cast<const sprites::TAssetSpritesheetIdentifier &>(
                                              pSprite->spriteIdentifier())
                                              .getSpritesheetID(),
                        index);
            }
        }
        return pictures;
    };
    struct Row {
        float cameraScale;
        int floor;
        std::vector<std::pair<QString, std::size_t>> pictures;
    };
    // On floor 7 there are pictures with scales 0.5, 0.25 and 0.125. A camera at 0.3 takes 0.25,
    // the largest that is not above it. At 0.1 all are above it, so the smallest, 0.125, is used.
    // Floor 9 has no picture, and its group stays without sprites.
    const Row rows[] = {
        { 0.3F, 7, { { QStringLiteral("quarter.png"), 0 } } },
        { 0.1F, 7, { { QStringLiteral("eighth.png"), 0 } } },
        // From floor 6 the groups are floors 7 and 6; the half scale is the generated picture's.
        { 0.5F, 6,
            { { QString::fromLatin1(assetgenerator::MapSatelliteTileFileName), 0 },
                { QStringLiteral("floor6-half.png"), 1 } } },
        { 0.5F, 9, {} },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.cameraScale);
        m_pCamera->setScaleFactor(row.cameraScale);
        lookAt(row.floor);
        m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
        auto pictures = drawn();
        // Compares only the group index. Since no case expects two pictures in one group, the
        // order is still fully determined.
        std::sort(pictures.begin(), pictures.end(),
            [](const auto &a, const auto &b) { return a.second < b.second; });
        EXPECT_EQ(pictures, row.pictures);
    }
    // The player's own tiles have no pictures in the map asset.
    lookAt(7);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::LocalMinimap);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(MinimapDrawCommandsTest, HighlightedZonesPulseAndAskForTheNextFrame)
{
    // The return type is written out because a lambda would otherwise return a copy. The node is
    // looked up on each call, so the checks after an update do not read the tree from before it.
    const auto zones = [this]() -> const renderer::TOpacityScenegraphDrawCommand & {
        return dynamic_cast<const renderer::TOpacityScenegraphDrawCommand &>(
            *group(*root().children().at(1)).children().at(1));
    };
    m_Provider.setShowZones(true);
    lookAt(7);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    // Showing zones is not enough: with none highlighted the group stays empty and no further
    // frame is requested, so an idle map does not keep repainting.
    EXPECT_TRUE(group(*zones().children().at(0)).children().empty());
    EXPECT_FALSE(zones().needsRepaint());

    m_pStorage->setHighlightedSubAreas({ 12 });
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    // Only sub-area 12 is highlighted, so one picture is expected.
    ASSERT_EQ(group(*zones().children().at(0)).children().size(), 1U);
    EXPECT_TRUE(zones().needsRepaint());
    // Valid until the next update, so all checks on it come before that.
    const auto &zone = dynamic_cast<const renderer::TSpriteScenegraphDrawCommand &>(
        *group(*zones().children().at(0)).children()[0]);
    EXPECT_TRUE(zone.smoothTextureFiltering());
    // The colour is not part of the picture but of an identifier wrapped around the picture's own.
    const auto &tint =
        dynamic_cast<const sprites::TEffectWrapperSpritesheetIdentifier &>(zone.spriteIdentifier());
    EXPECT_EQ(tint.getColor(), QColor(255, 225, 55));

    // Underground nothing pulses; switched off, nothing is drawn.
    lookAt(8);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    EXPECT_TRUE(group(*zones().children().at(0)).children().empty());
    // Goes back to the floor where the zone was seen, so that only the switch can explain the
    // empty group afterwards.
    lookAt(7);
    m_Provider.setShowZones(false);
    m_Provider.updateSpriteDrawCommands(EMinimapTileType::Satellite);
    EXPECT_TRUE(group(*zones().children().at(0)).children().empty());
    EXPECT_FALSE(zones().needsRepaint());
}

} // namespace
