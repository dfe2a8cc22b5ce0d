/*
 * Checks how the tutorial marker overlay turns marker game actions into QML items on the world
 * map. A fixture wires the overlay to a real camera and viewport; the tests feed it actions
 * through handleGameAction, then look the item up by marker id to read its place, size and
 * lifetime. Expected pixels follow from the camera: a field is 32 pixels wide at scale 1, and
 * positions count from the top-left field of the view.
 */
#include "gamewindow/FrameTestWindow.h"
#include "gamewindow/mapwindow/TWorldMapTutorialMarkerOverlayController.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/TutorialGameActions.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <gtest/gtest.h>

namespace {

using namespace dravo;
using input::TGameActionAddGUITutorialMarker;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapSubfieldCoordinate;

std::shared_ptr<TGameActionAddGUITutorialMarker> markerAt(const TWorldMapCoordinate &field)
{
    return std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(field), nullptr);
}

class TutorialMarkerOverlayTest : public ::testing::Test {
protected:
    // 32 subfields make one field, so 320 / 32 = 10 and 640 / 32 = 20. The camera is placed before
    // the session is set, so the overlay starts from this view.
    TutorialMarkerOverlayTest()
    {
        // The view's top-left field is (10, 20, 7).
        m_pCamera->setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(320, 640, 7));
        m_overlay.setSession(m_pViewport, m_pCamera);
    }

    // Declared first because m_overlay looks up its host item in this window by object name; the
    // reverse order of destruction also lets the overlay go before the window.
    TFrameTestWindow m_window {
        "import QtQuick 2.15\nItem { Item { objectName: \"tutorialMarkerOverlay\" } }"
    };
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    worldmap::TWorldMapTutorialMarkerOverlayController m_overlay { m_window.item("tutorialMarkerOverlay") };
};

TEST_F(TutorialMarkerOverlayTest, AMarkerCoversItsFieldAndMovesWithItsId)
{
    // Two fields right of and one below (10, 20): 2 * 32 = 64 and 1 * 32 = 32.
    const auto pMarker = markerAt({ 12, 21, 7 });
    m_overlay.handleGameAction(pMarker);
    QQuickItem *pItem = m_overlay.markerItem(pMarker->getMarkerID());
    ASSERT_TRUE(pItem);
    EXPECT_EQ(pItem->parentItem(), m_window.item("tutorialMarkerOverlay"));
    EXPECT_EQ(pItem->property("markerID").toInt(), pMarker->getMarkerID());
    EXPECT_EQ(pItem->position(), QPointF(64, 32));
    EXPECT_EQ(pItem->size(), QSizeF(32, 32));

    // The same marker on another field, one floor up: the same item, shifted
    // one field up and left with its floor.
    pMarker->setLocation(std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        TWorldMapCoordinate(14, 22, 6), 1));
    m_overlay.handleGameAction(pMarker);
    EXPECT_EQ(m_overlay.itemCount(), 1U);
    EXPECT_EQ(m_overlay.markerItem(pMarker->getMarkerID()), pItem);
    // Offsets of 4 and 2 fields, less one each for the floor: 3 * 32 = 96 and 1 * 32 = 32.
    EXPECT_EQ(pItem->position(), QPointF(96, 32));
}

TEST_F(TutorialMarkerOverlayTest, AtZoomTwoTheItemGrowsWithTheField)
{
    // Set before the marker arrives, so the item is created at this scale: the place (64, 32) and
    // the side of 32 both double.
    m_pCamera->setScaleFactor(2.0f);
    const auto pMarker = markerAt({ 12, 21, 7 });
    m_overlay.handleGameAction(pMarker);
    QQuickItem *pItem = m_overlay.markerItem(pMarker->getMarkerID());
    ASSERT_TRUE(pItem);
    EXPECT_EQ(pItem->size(), QSizeF(64, 64));
    EXPECT_EQ(pItem->position(), QPointF(128, 64));
}

TEST_F(TutorialMarkerOverlayTest, MarkersOffTheMapMakeNoItemAndRemovingAllStartsAgain)
{
    // This location names no map field, so the overlay has nowhere to put an item.
    const auto pSlot = std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationUnknownContext>(), nullptr);
    m_overlay.handleGameAction(pSlot);
    EXPECT_EQ(m_overlay.itemCount(), 0U);

    const auto pMarker = markerAt({ 11, 20, 7 });
    m_overlay.handleGameAction(pMarker);
    // A QPointer turns null when its item is destroyed, so the wait below can see the old item die
    // without touching freed memory.
    QPointer<QQuickItem> pFirst = m_overlay.markerItem(pMarker->getMarkerID());
    ASSERT_TRUE(pFirst);
    m_overlay.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(m_overlay.itemCount(), 0U);
    EXPECT_TRUE(eventually([&] { return pFirst.isNull(); })) << "the item goes";

    m_overlay.handleGameAction(pMarker);
    EXPECT_NE(m_overlay.markerItem(pMarker->getMarkerID()), nullptr) << "the same id gets a new item";
}

TEST_F(TutorialMarkerOverlayTest, WithoutASessionItemsStayWhereTheyAre)
{
    const auto pMarker = markerAt({ 12, 21, 7 });
    m_overlay.handleGameAction(pMarker);
    // Without a session there is no camera to follow: with one, the view at (0, 0) would put the
    // marker at (384, 672).
    m_overlay.setSession(nullptr, nullptr);
    m_pCamera->setTopLeftSubfieldCoordinate(TWorldMapSubfieldCoordinate(0, 0, 7));
    m_overlay.update();
    EXPECT_EQ(m_overlay.markerItem(pMarker->getMarkerID())->position(), QPointF(64, 32));
}

} // namespace
