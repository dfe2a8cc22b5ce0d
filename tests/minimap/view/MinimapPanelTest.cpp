/*
 * Drives the minimap panel in a shown window and checks the visible area, item properties,
 * published game actions, storage signals and pixels. Input comes either from direct calls to the
 * controller or from mouse events sent to the window. Button and hotkey calls are checked right
 * after they return, while player steps, light changes and painting need the event loop and are
 * polled for. Tests that need a player enter a session through the rig first, which also centres
 * the view on PlayerStart.
 */
#include "MinimapPanelRig.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"
#include "minimap/tiles/TMinimapTile.h"
#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"
#include "support/Eventually.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {

using dravo::input::IGameAction;
using dravo::minimap::TMinimapController;
using dravo::minimap::TMinimapTileStorage;
using dravo::worldmap::TWorldMapCoordinate;

class MinimapPanelTest : public ::testing::Test {
protected:
    MinimapPanelTest()
    {
        // Without a context object the lambda is called directly by the signal, so an action is in
        // m_published as soon as the publishing call returns.
        QObject::connect(&m_rig.panel(), &TMinimapController::publishGameAction,
            [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
    }

    // The player steps there; the panel hears of it one turn later.
    void stepTo(const TWorldMapCoordinate &position)
    {
        // Waiting for the centre here lets the lines after a step read a view that has already
        // moved.
        m_rig.m_pPlayer->setPosition(position);
        EXPECT_EVENTUALLY(m_rig.area().getCenterCoordinate() == position);
    }

    // Read from the QML item's properties, in pixels of that item, so it can be compared with what
    // coordinateToPixel returns.
    QPoint crosshair() const
    {
        return QPoint(m_rig.minimapItem()->property("crosshairX").toInt(),
            m_rig.minimapItem()->property("crosshairY").toInt());
    }
    bool crosshairVisible() const { return m_rig.minimapItem()->property("crosshairVisible").toBool(); }

    // The pixel is relative to the minimap item. QTest expects window coordinates, hence the
    // mapping through the scene.
    void click(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint &pixel)
    {
        QTest::mouseClick(
            &m_rig.window(), button, modifiers, m_rig.minimapItem()->mapToScene(pixel).toPoint());
    }

    TMinimapPanelRig m_rig;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(MinimapPanelTest, TheViewFollowsThePlayerWithTheCrosshairAtItsCentre)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    EXPECT_EQ(m_rig.area().getPixelSize(), QSize(106, 109)) << "the minimap item inside its 1-pixel frame";
    const TWorldMapCoordinate topLeft = m_rig.area().getTopLeftCoordinate();
    const QPoint centrePixel = crosshair();
    EXPECT_TRUE(crosshairVisible());
    EXPECT_EQ(centrePixel, m_rig.area().coordinateToPixel(PlayerStart.x, PlayerStart.y));

    // Created after entering, so the loads of the first area are not counted.
    QSignalSpy loads(m_rig.m_pTiles.get(), &TMinimapTileStorage::startLoadingMinimapTileFromDisk);
    // 32200 + 55 crosses into the next row of tiles.
    stepTo(TWorldMapCoordinate(PlayerStart.x + 1, PlayerStart.y + 60, 7));
    // The corner moves by the same 1 and 60 fields as the player, which is why the crosshair keeps
    // its pixel.
    EXPECT_EQ(m_rig.area().getTopLeftCoordinate(), TWorldMapCoordinate(topLeft.x + 1, topLeft.y + 60, 7));
    EXPECT_EQ(crosshair(), centrePixel);
    // Tiles are keyed by their origin, and 32256 is 126 times 256. At one pixel per field the view
    // is 109 fields tall, so around the new centre 32260 it reaches to about 32314 and needs the
    // row that begins at 32256.
    EXPECT_EQ(m_rig.m_pTiles->getTiles().count(TWorldMapCoordinate(32000, 32256, 7)), 1U);
    EXPECT_GE(loads.count(), 1) << "the tiles of the new area are asked for";
}

TEST_F(MinimapPanelTest, AScrolledViewStaysUntilThePlayersNextStep)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    m_rig.panel().onMinimapRoseButtonClicked(1, 0);
    EXPECT_EQ(m_rig.area().getCenterCoordinate().x, PlayerStart.x + 12);
    // Gives a position update still waiting in the event queue the chance to run. If it recentred
    // the view, the 12 scrolled fields would be gone at the next check.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_rig.area().getCenterCoordinate().x, PlayerStart.x + 12);

    // The wait inside stepTo is the check: x has to return from PlayerStart.x + 12 to
    // PlayerStart.x because the player moved, although the step itself was in y.
    stepTo(TWorldMapCoordinate(PlayerStart.x, PlayerStart.y + 1, 7));
}

// The step in fields is 12 divided by the pixels per field. Level -1 draws half a pixel per field
// and gives 24, level 0 gives 12, level 1 with two pixels gives 6 and level 2 with four pixels
// gives 3.
TEST_F(MinimapPanelTest, ARoseStepIsTwelvePixelsAtEveryZoom)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    struct Row {
        int zoomOuts;
        int zoomIns;
        int fields;
    };
    for (const Row row : { Row { 1, 0, 24 }, Row { 0, 0, 12 }, Row { 0, 1, 6 }, Row { 0, 2, 3 } }) {
        m_rig.panel().onCenterButtonClicked();
        // Three steps out reach the lowest level, -1, from whatever level the previous row left,
        // and the single step in afterwards makes 0 the common start. This relies on zooming out
        // stopping at -1.
        for (int i = 0; i < 3; ++i)
            m_rig.panel().onZoomOutButtonClicked();
        m_rig.panel().onZoomInButtonClicked();
        for (int i = 0; i < row.zoomIns; ++i)
            m_rig.panel().onZoomInButtonClicked();
        // Used as a flag: a nonzero value means one step out, from level 0 to -1.
        if (row.zoomOuts)
            m_rig.panel().onZoomOutButtonClicked();
        const TWorldMapCoordinate before = m_rig.area().getTopLeftCoordinate();
        // West and south at once, so x must shrink and y must grow, which is why the two
        // differences below are taken in opposite directions.
        m_rig.panel().onMinimapRoseButtonClicked(-1, 1);
        const TWorldMapCoordinate after = m_rig.area().getTopLeftCoordinate();
        EXPECT_EQ(before.x - after.x, row.fields) << "zoom " << m_rig.area().getZoomLevel();
        EXPECT_EQ(after.y - before.y, row.fields) << "zoom " << m_rig.area().getZoomLevel();
    }
}

TEST_F(MinimapPanelTest, TheRoseCentreRecentresOnlyWithAPlayer)
{
    QSignalSpy refreshes(&m_rig.panel(), &TMinimapController::currentLayerChanged);
    const TWorldMapCoordinate start = m_rig.area().getCenterCoordinate();
    m_rig.panel().onMinimapRoseButtonClicked(0, 0);
    EXPECT_EQ(m_rig.area().getCenterCoordinate(), start);
    // Without a player the centre stays put, yet the refresh signal is still sent once.
    EXPECT_EQ(refreshes.count(), 1);

    m_rig.enterWithPlayerAt(PlayerStart);
    m_rig.panel().onMinimapRoseButtonClicked(1, 1);
    // Drops the signals caused by entering and by the diagonal step, so the count below belongs to
    // the centre click alone.
    refreshes.clear();
    m_rig.panel().onMinimapRoseButtonClicked(0, 0);
    EXPECT_EQ(m_rig.area().getCenterCoordinate(), PlayerStart);
    EXPECT_EQ(refreshes.count(), 2);
}

TEST_F(MinimapPanelTest, DraggingCarriesTheFractionOfAFieldOver)
{
    m_rig.panel().onZoomInButtonClicked(); // 2 pixels per field
    const int startX = m_rig.area().getTopLeftCoordinate().x;
    m_rig.panel().onMinimapDragged(3, 0);
    EXPECT_EQ(m_rig.area().getTopLeftCoordinate().x, startX + 2) << "1.5 fields round to 2";
    m_rig.panel().onMinimapDragged(1, 0);
    EXPECT_EQ(m_rig.area().getTopLeftCoordinate().x, startX + 2) << "-0.5 + 0.5 is no field";
    m_rig.panel().onMinimapDragged(2, 0);
    EXPECT_EQ(m_rig.area().getTopLeftCoordinate().x, startX + 3);
}

TEST_F(MinimapPanelTest, TheCrosshairShowsOnlyOnThePlayersFloor)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    // Changes the floor of the view while the player stays on 7, so the crosshair has no place on
    // it.
    m_rig.panel().setCurrentLayer(6);
    EXPECT_EQ(m_rig.panel().currentLayer(), 6);
    EXPECT_FALSE(crosshairVisible());
    m_rig.panel().setCurrentLayer(7);
    EXPECT_TRUE(crosshairVisible());

    // On a field of full blue the crosshair turns dark.
    EXPECT_FALSE(m_rig.minimapItem()->property("crosshairIsDark").toBool());
    m_rig.m_pTiles->setMinimapDataOfField(PlayerStart, QColor(0, 0, 255), 100, false, false);
    // Called directly, so the check below does not depend on when the storage's own change reaches
    // the panel.
    m_rig.panel().onMinimapDataChanged();
    EXPECT_TRUE(m_rig.minimapItem()->property("crosshairIsDark").toBool());
}

TEST_F(MinimapPanelTest, TheMinimapHotkeysChangeTheView)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    using dravo::input::gameactions::TGameActionSimple;
    const auto hotkey = [this](dravo::input::EGameActionType type) {
        // Enters at the controller's action handler, so the key bindings play no part in this
        // test.
        m_rig.panel().handleGameAction(std::make_shared<TGameActionSimple>(type));
    };
    // Floor numbers fall going up: 7 becomes 6, and 15 is the deepest.
    hotkey(dravo::input::EGameActionType::MinimapFloorUp);
    EXPECT_EQ(m_rig.panel().currentLayer(), 6);
    hotkey(dravo::input::EGameActionType::MinimapZoomIn);
    EXPECT_EQ(m_rig.area().getZoomLevel(), 1.0F);
    // Two steps out take the zoom from 1 through 0 to -1, where a scroll step covers 24 fields
    // instead of 12. The two scroll checks below depend on that.
    hotkey(dravo::input::EGameActionType::MinimapZoomOut);
    hotkey(dravo::input::EGameActionType::MinimapZoomOut);
    EXPECT_EQ(m_rig.area().getZoomLevel(), -1.0F);
    const TWorldMapCoordinate centre = m_rig.area().getCenterCoordinate();
    hotkey(dravo::input::EGameActionType::MinimapScrollNorth);
    EXPECT_EQ(m_rig.area().getCenterCoordinate().y, centre.y - 24);
    hotkey(dravo::input::EGameActionType::MinimapScrollWest);
    EXPECT_EQ(m_rig.area().getCenterCoordinate().x, centre.x - 24);
    hotkey(dravo::input::EGameActionType::MinimapCenter);
    // The whole coordinate is compared, so centring also has to bring the floor back from 6 to 7.
    EXPECT_EQ(m_rig.area().getCenterCoordinate(), PlayerStart);

    m_rig.panel().setCurrentLayer(15);
    QSignalSpy refreshes(&m_rig.panel(), &TMinimapController::currentLayerChanged);
    hotkey(dravo::input::EGameActionType::MinimapFloorDown);
    EXPECT_EQ(m_rig.panel().currentLayer(), 15);
    EXPECT_EQ(refreshes.count(), 1) << "the view is refreshed even at the lowest floor";
}

TEST_F(MinimapPanelTest, ClicksRunWhatTheControlSchemePicks)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    const QPoint pixel(20, 30);
    // Taken before the click, so the expected field cannot be affected by anything the click does
    // to the view.
    const TWorldMapCoordinate field = m_rig.area().pixelToCoordinate(pixel);

    click(Qt::LeftButton, Qt::NoModifier, pixel);
    ASSERT_EQ(m_published.size(), 1U);
    // Has to stop the test on a mismatch, because the static_cast below is valid for this action
    // type alone.
    ASSERT_EQ(m_published[0]->getActionType(), dravo::input::EGameActionType::PlayerMovementIntent);
    const auto &walk = static_cast<const dravo::input::TGameActionPlayerMovementIntent &>(*m_published[0]);
    // Compares the intents by value; the expected one is a separate object built for this check.
    EXPECT_TRUE(
        *walk.getIntent() == *dravo::input::makePlayerMovementIntentToCoordinate(field, 0)->getIntent());

    click(Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, pixel);
    ASSERT_EQ(m_published.size(), 2U);
    ASSERT_EQ(m_published[1]->getActionType(), dravo::input::EGameActionType::TeleportToCoordinate);
}

TEST_F(MinimapPanelTest, DraggingTheMapScrollsItWithoutAClick)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    const TWorldMapCoordinate before = m_rig.area().getTopLeftCoordinate();
    const QPoint start = m_rig.minimapItem()->mapToScene(QPointF(60, 60)).toPoint();
    QTest::mousePress(&m_rig.window(), Qt::LeftButton, Qt::NoModifier, start);
    // Twenty moves of one pixel, at one pixel per field, bound the scroll by 20 fields. The lower
    // bound is loose because pixels moved before a drag is recognised need not scroll the map.
    for (int step = 1; step <= 20; ++step)
        QTest::mouseMove(&m_rig.window(), start + QPoint(step, 0));
    QTest::mouseRelease(&m_rig.window(), Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
    const int scrolled = before.x - m_rig.area().getTopLeftCoordinate().x;
    EXPECT_GT(scrolled, 0) << "dragging east moves the map west";
    EXPECT_LE(scrolled, 20);
    EXPECT_TRUE(m_published.empty()) << "a drag is no click";
}

TEST_F(MinimapPanelTest, TheCyclopediaMapOpensAtThePlayer)
{
    m_rig.panel().onCyclopediaMapButtonClicked();
    ASSERT_EQ(m_published.size(), 1U);
    const auto &without = static_cast<const dravo::input::TGameActionOpenCyclopedia &>(*m_published[0]);
    EXPECT_EQ(without.getValue().page, 4);
    // NaN is the answer when there is no player, and since it never equals itself, an EXPECT_EQ
    // could not check it.
    EXPECT_TRUE(std::isnan(without.getValue().zoom));

    m_rig.enterWithPlayerAt(PlayerStart);
    m_rig.panel().onCyclopediaMapButtonClicked();
    ASSERT_EQ(m_published.size(), 2U);
    const auto &with = static_cast<const dravo::input::TGameActionOpenCyclopedia &>(*m_published[1]);
    EXPECT_EQ(with.getValue().coordinate, PlayerStart);
    // 0.0625 is 1/16 and exact in binary, so comparing floats with EXPECT_EQ is sound.
    EXPECT_EQ(with.getValue().zoom, 0.0625F);
}

TEST_F(MinimapPanelTest, TheTimeOfDayFollowsTheSessionsLight)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    QSignalSpy changed(&m_rig.panel(), &TMinimapController::timeOfDayChanged);
    m_rig.m_pLight->setTimeOfDay(0.25F);
    EXPECT_EVENTUALLY(changed.count() >= 1);
    // Compared with the storage's own normalized value rather than 0.25, so the test does not
    // repeat how the storage normalizes.
    EXPECT_DOUBLE_EQ(m_rig.panel().timeOfDayNormalized(), m_rig.m_pLight->normalizedTimeOfDay());

    m_rig.panel().connectToGameSession(nullptr);
    changed.clear();
    m_rig.m_pLight->setTimeOfDay(0.5F);
    // Lets a queued notification arrive if one was sent; without this turn the zero count would
    // prove nothing.
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 0) << "the ended session's light is no longer heard";
}

TEST_F(MinimapPanelTest, EndingTheSessionSavesTheTilesAndForgetsThePlayer)
{
    m_rig.enterWithPlayerAt(PlayerStart);
    m_rig.m_pTiles->loadingMinimapTileFailed(dravo::minimap::TMinimapTile::tileOriginOf(PlayerStart));
    m_rig.m_pTiles->setMinimapDataOfField(PlayerStart, QColor(255, 0, 0), 100, false, false);
    QSignalSpy saves(m_rig.m_pTiles.get(), &TMinimapTileStorage::startSavingMinimapTileToDisk);
    // A null session is how the controller is told that the session has ended. The spy is made
    // just before, so earlier saves are not counted.
    m_rig.panel().connectToGameSession(nullptr);
    EXPECT_GE(saves.count(), 1);

    const TWorldMapCoordinate centre = m_rig.area().getCenterCoordinate();
    m_rig.m_pPlayer->setPosition(TWorldMapCoordinate(PlayerStart.x + 5, PlayerStart.y, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_rig.area().getCenterCoordinate(), centre);
    // Makes the panel work out the crosshair again; with the player forgotten it must come out
    // hidden.
    m_rig.panel().onMinimapDataChanged();
    EXPECT_FALSE(crosshairVisible());
}

// The panel's pixels: what the tile storage holds is what the player sees,
// one pixel per field at the first zoom level.
TEST_F(MinimapPanelTest, PaintedFieldsAppearInThePanel)
{
    // Pixels can be grabbed only from a window that really came up, so a failed exposure ends the
    // test here instead of as a colour mismatch.
    ASSERT_TRUE(m_rig.isExposed());
    m_rig.enterWithPlayerAt(PlayerStart);
    const TWorldMapCoordinate field(PlayerStart.x - 10, PlayerStart.y - 10, 7);
    m_rig.m_pTiles->setMinimapDataOfField(field, QColor(255, 0, 0), 100, false, false);
    m_rig.m_pTiles->setMinimapDataOfField(
        TWorldMapCoordinate(field.x + 1, field.y, 7), QColor(0, 255, 0), 100, false, false);
    const TWorldMapCoordinate topLeft = m_rig.area().getTopLeftCoordinate();
    const QPoint inItem(field.x - topLeft.x, field.y - topLeft.y);
    // Guards the subtraction above, which treats a distance in fields as a distance in pixels and
    // holds only at one pixel per field.
    ASSERT_EQ(m_rig.area().pixelToCoordinate(inItem), field);
    const QPoint pixel = m_rig.minimapItem()->mapToScene(inItem).toPoint();
    // Painting happens in the event loop, hence the polling. Both fields were stored before the
    // loop ran again, so the frame that shows red also shows green, and the two checks that follow
    // need no wait.
    EXPECT_EVENTUALLY(m_rig.shown().pixelColor(pixel) == QColor(255, 0, 0));
    EXPECT_EQ(m_rig.shown().pixelColor(pixel + QPoint(1, 0)), QColor(0, 255, 0));
    EXPECT_EQ(m_rig.shown().pixelColor(pixel + QPoint(0, 1)), QColor(0, 0, 0)) << "a field not seen";
}

} // namespace
