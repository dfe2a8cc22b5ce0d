/*
 * Renders the minimap item offscreen and compares single pixels, then checks the providers without
 * a window. Fields painted into the tile storage reach the item through a render provider, and a
 * visible area shared by item and provider decides which pixel a field lands on. At the starting
 * scale one field is one pixel, so an expected position is the field minus the top-left corner.
 * The last tests cover which tiles and markers the area selects and which game actions a field or
 * a marker offers, order included.
 */
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/providers/TMinimapGameActionProvider.h"
#include "minimap/providers/TMinimapMarkerRenderProvider.h"
#include "minimap/providers/TMinimapRenderProvider.h"
#include "minimap/quickitem/TMinimapQuickItem.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"

#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapQuickItem;
using dravo::minimap::TMinimapRenderProvider;
using dravo::minimap::TMinimapTileStorage;
using dravo::minimap::TMinimapVisibleArea;
using dravo::worldmap::TWorldMapCoordinate;

// None of the tests paints this colour, and unpainted fields of a drawn tile come out black, so
// reading it back means that the item drew nothing at that pixel.
const QColor Background(0, 128, 128);

// The minimap item alone in an offscreen window of the software scene graph,
// showing the tiles of a storage through a provider.
class MinimapQuickItemTest : public ::testing::Test {
protected:
    // Qt wants the backend chosen before the first window is constructed. The window is a fixture
    // member, so SetUp() would already be too late.
    static void SetUpTestSuite() { QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software); }

    void SetUp() override
    {
        m_Window.setColor(Background);
        m_Window.resize(150, 100);
        m_Window.contentItem()->setSize(QSizeF(150, 100));
        m_Item.setParentItem(m_Window.contentItem());
        m_Item.setSize(QSizeF(150, 100));
        m_pArea->setPixelSize(150, 100);
        // The centre lies half a view from the corner: 32075 - 150 / 2 = 32000 and 32050 - 100 / 2
        // = 32000.
        m_pArea->setCenterCoordinate(TWorldMapCoordinate(32075, 32050, 7)); // top-left (32000, 32000)
        m_RenderControl.initialize(nullptr);
    }

    // The scene graph's nodes go with the render control's invalidation, while
    // the item that made them is still there.
    void TearDown() override { m_RenderControl.invalidate(); }

    // Follows the order the scene graph needs: update() marks the item for repainting, polishing
    // settles the items, sync() carries their state into nodes, and grab() renders those nodes and
    // returns the picture.
    QImage frame()
    {
        m_Item.update();
        m_RenderControl.polishItems();
        m_RenderControl.sync();
        return m_RenderControl.grab();
    }

    void paint(const TWorldMapCoordinate &field, const QColor &color)
    {
        m_pTiles->setMinimapDataOfField(field, color, 100, false, false);
    }

    // The order of declaration matters: the window takes the render control's address, and
    // destruction runs backwards, so the item goes before the window and the window before the
    // control.
    QQuickRenderControl m_RenderControl;
    QQuickWindow m_Window { &m_RenderControl };
    TMinimapQuickItem m_Item;
    std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    std::shared_ptr<TMinimapVisibleArea> m_pArea = std::make_shared<TMinimapVisibleArea>();
};

TEST_F(MinimapQuickItemTest, PaintsNothingUntilItHasItsProviderAndArea)
{
    // The field is there to be drawn and the area is set, so the background stays for want of the
    // provider alone.
    paint(TWorldMapCoordinate(32000, 32000, 7), Qt::white);
    m_Item.setVisibleArea(m_pArea);
    EXPECT_EQ(frame().pixelColor(0, 0), Background);
}

TEST_F(MinimapQuickItemTest, PaintsTheTilesOfTheLayerWhereTheAreaShowsThem)
{
    m_Item.setVisibleArea(m_pArea);
    m_Item.setRenderProvider(std::make_shared<TMinimapRenderProvider>(m_pTiles, m_pArea));
    paint(TWorldMapCoordinate(32000, 32000, 7), Qt::white);
    paint(TWorldMapCoordinate(32010, 32020, 7), QColor(255, 0, 0));
    paint(TWorldMapCoordinate(32011, 32020, 6), QColor(0, 0, 255));
    paint(TWorldMapCoordinate(32149, 32099, 7), QColor(0, 255, 0));

    QImage image = frame();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(11, 20), QColor(Qt::black)); // floor 6 is not shown
    EXPECT_EQ(image.pixelColor(149, 99), QColor(0, 255, 0));

    // Scrolling moves the map by whole fields; painting shows at the next frame.
    m_pArea->scrollHorizontally(10);
    // The left edge is now 32010, so this field lands at pixel 2 and the red one at 0. The tile
    // has been drawn before, so its picture must be renewed rather than reused.
    paint(TWorldMapCoordinate(32012, 32020, 7), QColor(255, 255, 0));
    image = frame();
    EXPECT_EQ(image.pixelColor(0, 20), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(2, 20), QColor(255, 255, 0));

    // Zoomed in, one field covers two pixels on each axis.
    m_pArea->zoomIn();
    // The view now spans 75 by 50 fields, so offsets of 37 and 25 put the red field close to the
    // top-left corner.
    m_pArea->setCenterCoordinate(TWorldMapCoordinate(32010 + 37, 32020 + 25, 7));
    image = frame();
    const QPoint red = m_pArea->coordinateToPixel(32010, 32020);
    EXPECT_EQ(image.pixelColor(red), QColor(255, 0, 0));
    // At two pixels a side, coordinateToPixel() answers with the lower right pixel of the field's
    // block, so the pixel up and left of it still belongs to the field.
    EXPECT_EQ(image.pixelColor(red - QPoint(1, 1)), QColor(255, 0, 0));
}

// Zoomed, a field covers 2^zoom pixels on each axis; the software scene graph
// draws tiles scaled in advance, the other one scales them in the transform.
TEST_F(MinimapQuickItemTest, ZoomedTilesCoverTheirFieldsWithEitherRenderer)
{
    m_Item.setVisibleArea(m_pArea);
    m_Item.setRenderProvider(std::make_shared<TMinimapRenderProvider>(m_pTiles, m_pArea));
    paint(TWorldMapCoordinate(32040, 32030, 7), QColor(255, 0, 0));
    paint(TWorldMapCoordinate(32041, 32030, 7), QColor(0, 0, 255));
    // The window keeps the software backend in both rounds; the switch changes how the item
    // prepares its tiles, not what renders them.
    for (const bool software : { false, true }) {
        SCOPED_TRACE(software);
        m_Item.setSoftwareRenderer(software);
        for (int step = 0; step < 2; ++step) {
            m_pArea->zoomIn();
            m_pArea->setCenterCoordinate(TWorldMapCoordinate(32040, 32030, 7));
            const QImage image = frame();
            const int side = static_cast<int>(m_pArea->getScaleFactor());
            // Steps back to the top-left pixel of the field's block: by 1 for a side of 2, by 2
            // for a side of 4.
            const QPoint red = m_pArea->coordinateToPixel(32040, 32030) - QPoint(side / 2, side / 2);
            EXPECT_EQ(image.pixelColor(red), QColor(255, 0, 0));
            EXPECT_EQ(image.pixelColor(red + QPoint(side - 1, side - 1)), QColor(255, 0, 0));
            // The neighbour begins exactly one side further right, so the blocks neither overlap
            // nor leave a gap.
            EXPECT_EQ(image.pixelColor(red + QPoint(side, 0)), QColor(0, 0, 255));
        }
        // Undoes the two steps, so that the second renderer starts from the same scale as the
        // first.
        m_pArea->zoomOut();
        m_pArea->zoomOut();
    }
}

TEST(MinimapRenderProviderTest, HandsOutTheHeldTilesTheAreaShows)
{
    const auto pTiles = std::make_shared<TMinimapTileStorage>();
    const auto pArea = std::make_shared<TMinimapVisibleArea>();
    pArea->setPixelSize(150, 200);
    pArea->setCenterCoordinate(TWorldMapCoordinate(32275, 32200, 7)); // top-left (32200, 32100)
    // The area shows x 32200 to 32349 and y 32100 to 32299. The first two tiles reach into it; the
    // third lies on another floor and the fourth starts at x 32512, past the right edge.
    for (const TWorldMapCoordinate &origin :
        { TWorldMapCoordinate(32000, 32000, 7), TWorldMapCoordinate(32256, 32256, 7),
            TWorldMapCoordinate(32000, 32000, 6), TWorldMapCoordinate(32512, 32000, 7) })
        pTiles->requestTile(origin);
    const TMinimapRenderProvider provider(pTiles, pArea);
    std::vector<TWorldMapCoordinate> shown;
    for (const auto &tile : provider.getVisibleMinimapTiles()) {
        shown.push_back(tile.coordinate);
        EXPECT_EQ(tile.image.size(), QSize(256, 256));
    }
    EXPECT_EQ(shown,
        (std::vector<TWorldMapCoordinate> {
            TWorldMapCoordinate(32000, 32000, 7), TWorldMapCoordinate(32256, 32256, 7) }));
    // The same area over a storage without tiles: the provider lists what is held and makes up no
    // blank tiles.
    EXPECT_TRUE(TMinimapRenderProvider(std::make_shared<TMinimapTileStorage>(), pArea)
                    .getVisibleMinimapTiles()
                    .empty());

    const auto pMarkers = std::make_shared<dravo::minimap::TMinimapMarkerStorage>();
    // The left edge is 32200, so 32195 is five fields off and still counts, while 32194 is six
    // off.
    pMarkers->setMarker({ TWorldMapCoordinate(32195, 32100, 7), 1, QStringLiteral("in"), {} });
    pMarkers->setMarker({ TWorldMapCoordinate(32194, 32100, 7), 1, QStringLiteral("out"), {} });
    const auto markers =
        dravo::minimap::TMinimapMarkerRenderProvider(pArea, pMarkers).getVisibleMinimapMarkers();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers.at(0)->text, QStringLiteral("in"));
}

TEST(MinimapGameActionProviderTest, OffersTheActionsOfAFieldAndOfAMarker)
{
    const dravo::minimap::TMinimapGameActionProvider provider;
    const TWorldMapCoordinate field(32000, 31744, 7);
    const auto types = [](const std::vector<std::shared_ptr<dravo::input::IGameAction>> &actions) {
        dravo::input::TGameActionTypes result {};
        for (const auto &pAction : actions)
            result.push_back(pAction->getActionType());
        return result;
    };
    const auto forField = provider.getGameActionsForCoordinate(field);
    EXPECT_EQ(types(forField),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::PlayerMovementIntent,
            dravo::input::EGameActionType::SmartClick, dravo::input::EGameActionType::TeleportToCoordinate,
            dravo::input::EGameActionType::ContextMenu,
            dravo::input::EGameActionType::ShowDialogCreateMinimapMarker }));
    const auto &smartClick = static_cast<const dravo::input::TGameActionSmartClick &>(*forField.at(1));
    // Shared pointers compare by address, so the smart click must wrap the very movement action
    // offered first, not an equal copy.
    EXPECT_EQ(smartClick.getInnerAction(), forField.at(0));
    EXPECT_EQ(static_cast<const dravo::input::TGameActionTeleportToCoordinate &>(*forField.at(2)).getValue(),
        field);
    EXPECT_EQ(static_cast<const dravo::input::TGameActionShowDialogCreateMinimapMarker &>(*forField.at(4))
                  .getCoordinate(),
        field);

    const dravo::minimap::TMinimapMarker marker { field, 7, QStringLiteral("Temple"),
        QDateTime::fromMSecsSinceEpoch(5) };
    const auto forMarker = provider.getGameActionsForMarker(marker);
    // A marker offers the same first four kinds of action as a field; editing then takes the place
    // of creating, and deletion comes last.
    EXPECT_EQ(types(forMarker),
        (dravo::input::TGameActionTypes { dravo::input::EGameActionType::PlayerMovementIntent,
            dravo::input::EGameActionType::SmartClick, dravo::input::EGameActionType::TeleportToCoordinate,
            dravo::input::EGameActionType::ContextMenu,
            dravo::input::EGameActionType::ShowDialogEditMinimapMarker,
            dravo::input::EGameActionType::DeleteMinimapMarker }));
    const auto &edit =
        static_cast<const dravo::input::TGameActionShowDialogEditMinimapMarker &>(*forMarker.at(4));
    EXPECT_EQ(edit.getMarker().coordinate, field);
    EXPECT_EQ(edit.getMarker().symbol, 7);
    EXPECT_EQ(edit.getMarker().text, QStringLiteral("Temple"));
    EXPECT_EQ(edit.getMarker().time, QDateTime::fromMSecsSinceEpoch(5));
    EXPECT_EQ(
        static_cast<const dravo::input::TGameActionDeleteMinimapMarker &>(*forMarker.at(5)).getCoordinate(),
        field);
}

} // namespace
