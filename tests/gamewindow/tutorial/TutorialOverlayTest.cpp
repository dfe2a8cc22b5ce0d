/*
 * Checks the overlay that, in tutorial mode, covers the game window with mouse filters and leaves
 * free the elements carrying tutorial markers. Tests place marker items in a panel, send game
 * actions for mode, hints and mouse trail, and call updateOverlayItems, after which filters,
 * overlay items and trail can be read back. Mode changes also reach the input filters, through a
 * recorder, and the mouse cursor. Markers are placed in panel coordinates, while filters and
 * overlay items use overlay coordinates, in which the same point lies 10 pixels further right.
 */
#include "gamewindow/FrameTestWindow.h"
#include "gamewindow/TIgnoredEventFilterModes.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/TutorialGameActions.h"
#include "qmlcomponents/services/TTutorialHelperQmlService.h"
#include "tutorial/view/TTutorialOverlayController.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace dravo;
using gamewindow::TMouseCursorController;
using qmlcomponents::TTutorialMarkerQuickItem;
using tutorial::TTutorialOverlayController;

// Remembers the tutorial mode the overlay asked the input filters for.
class TTutorialModeRecorder : public TIgnoredEventFilterModes {
public:
    // Pushes each call, even a repeated value, so a test can tell that switching on twice reached
    // the filters once.
    void setTutorialModeActive(bool active) override { modes.push_back(active); }

    std::vector<bool> modes;
};

class TutorialOverlayTest : public ::testing::Test {
protected:
    // A marked element of the window, as the interface's QML would make it.
    TTutorialMarkerQuickItem *mark(int markerID, const QRectF &rect)
    {
        // The fixture holds the item through m_Markers; destroying that entry is how a test takes
        // a marker away. The returned pointer is valid only until then.
        auto pMarker = std::make_unique<TTutorialMarkerQuickItem>(m_window.item("panel"));
        pMarker->setMarkerID(markerID);
        pMarker->setPosition(rect.topLeft());
        pMarker->setSize(rect.size());
        m_Markers.push_back(std::move(pMarker));
        return m_Markers.back().get();
    }

    void setTutorialMode(bool enabled)
    {
        m_overlay.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled));
    }

    // The hint reaches the overlay as an action and is matched to its item by marker id, so it may
    // be sent before the overlay item exists.
    void hint(int markerID, const char *text, const char *anchor = "topLeft", bool border = true)
    {
        m_overlay.handleGameAction(
            std::make_shared<input::TGameActionAddHintAtTutorialMarker>(input::TTutorialHintAtMarker {
                markerID, QString::fromLatin1(text), QString::fromLatin1(anchor), border }));
    }

    // The panel sits 10 px into the window, so markers are mapped into the overlay.
    TFrameTestWindow m_window { "import QtQuick 2.15\n"
                                "Item {\n"
                                "  Item { objectName: \"panel\"; x: 10; y: 0; width: 390; height: 300 }\n"
                                "  Item { objectName: \"tutorialOverlay\"; anchors.fill: parent }\n"
                                "}" };
    // Declared after m_window so that the marker items are destroyed before the panel that is
    // their parent.
    std::vector<std::unique_ptr<TTutorialMarkerQuickItem>> m_Markers;
    // Made before the overlay, which gives it the cursor of its region.
    TMouseCursorController m_cursor { nullptr, nullptr };
    // Shared with the overlay, so it has to be made first; tests read the recorded calls through
    // this pointer.
    std::shared_ptr<TTutorialModeRecorder> m_pModes = std::make_shared<TTutorialModeRecorder>();
    TTutorialOverlayController m_overlay { m_window.engine(), m_window.item("tutorialOverlay"),
        m_window.gameWindowItem(), m_pModes };
};

TEST_F(TutorialOverlayTest, OnlyTheMarkedElementsAreLeftFreeOfMouseFilters)
{
    using TRects = std::vector<QRect>;
    // Markers are given in panel coordinates, filters in overlay coordinates. The filters are
    // compared as a list, so their order counts too.
    struct TCase {
        const char *name;
        std::vector<QRectF> markers;
        TRects filters;
    };
    // The marker at (90, 50) lies at (100, 50) in the overlay and reaches to (140, 90): 100 pixels
    // stay on the left, 400 - 140 = 260 on the right, 50 above and 300 - 90 = 210 below. The
    // overlapping pair spans x 100 to 160. In the shared columns 120 to 140 the strip above ends
    // at 50, the top of the first marker, and the one below starts at 110, the bottom of the
    // second.
    const TCase cases[] = {
        { "no marker: one filter over everything", {}, TRects { QRect(0, 0, 400, 300) } },
        { "a marker in the middle: strips left, right, above and below", { QRectF(90, 50, 40, 40) },
            TRects { QRect(0, 0, 100, 300), QRect(140, 0, 260, 300), QRect(100, 0, 40, 50),
                QRect(100, 90, 40, 210) } },
        { "a marker in the top-left corner", { QRectF(-10, 0, 40, 40) },
            TRects { QRect(40, 0, 360, 300), QRect(0, 40, 40, 260) } },
        { "a marker over the whole window", { QRectF(-10, 0, 400, 300) }, TRects {} },
        { "two overlapping markers", { QRectF(90, 50, 40, 40), QRectF(110, 70, 40, 40) },
            TRects { QRect(0, 0, 100, 300), QRect(160, 0, 240, 300), QRect(140, 0, 20, 70),
                QRect(140, 110, 20, 190), QRect(100, 0, 40, 50), QRect(100, 90, 20, 210),
                QRect(120, 110, 20, 190) } },
    };
    // The mode has to be on for all rows; without it updateOverlayItems makes neither items nor
    // filters.
    setTutorialMode(true);
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.name);
        // Destroys the items of the previous row, so the ids can start at 101 again.
        m_Markers.clear();
        int markerID = 100;
        for (const QRectF &rect : row.markers)
            mark(++markerID, rect);
        m_overlay.updateOverlayItems();
        EXPECT_EQ(m_overlay.mouseFilterRects(), row.filters);
        EXPECT_EQ(m_overlay.overlayItemCount(), row.markers.size());
        // A second check that does not rest on the expected list: each filter is tested against
        // each marker's place in the overlay. QRectF::intersects is false for rectangles that only
        // share an edge, so strips may touch a marker.
        for (const QRect &filter : m_overlay.mouseFilterRects())
            for (const auto &pMarker : m_Markers) {
                const QRectF marker(
                    pMarker->mapToItem(m_window.item("tutorialOverlay"), QPointF()), pMarker->size());
                EXPECT_FALSE(QRectF(filter).intersects(marker)) << "a filter over a marked element";
            }
    }

    // Fractional places are cut down to whole pixels.
    m_Markers.clear();
    // 0.7 + 10 = 10.7 becomes 10, 20.2 becomes 20 and 31.9 becomes 31; rounding to the nearest
    // pixel would give 11 and 32.
    mark(7, QRectF(0.7, 20.2, 31.9, 31.9));
    m_overlay.updateOverlayItems();
    QQuickItem *pItem = m_overlay.overlayItem(7);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->position(), QPointF(10, 20));
    EXPECT_EQ(pItem->size(), QSizeF(31, 31));
}

TEST_F(TutorialOverlayTest, TextHintsAndTheMouseTrailFollowTheirMarkersUntilTheMarkersAreRemoved)
{
    setTutorialMode(true);
    // In the overlay the first marker is at (100, 50) with its centre at (120, 70), the second at
    // (200, 150) with its centre at (210, 160). The trail runs between these centres.
    mark(1, QRectF(90, 50, 40, 40));
    mark(2, QRectF(190, 150, 20, 20));
    hint(1, "Drag <b>this</b>", "bottomCenter");
    m_overlay.handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        input::TTutorialMouseTrailHint { 1, 2, input::TTutorialMouseTrailHint::DragAndDrop }));
    m_overlay.updateOverlayItems();

    QQuickItem *pHinted = m_overlay.overlayItem(1);
    QQuickItem *pPlain = m_overlay.overlayItem(2);
    ASSERT_NE(pHinted, nullptr);
    ASSERT_NE(pPlain, nullptr);
    EXPECT_EQ(pHinted->property("htmlText").toString(), QStringLiteral("Drag &lt;b&gt;this&lt;/b&gt;"))
        << "a downloaded hint is shown as written, never read as markup";
    EXPECT_EQ(pHinted->property("textAnchor").toString(), QStringLiteral("bottomCenter"));
    EXPECT_TRUE(pHinted->property("showBorder").toBool());
    EXPECT_EQ(pPlain->property("htmlText").toString(), QString()) << "no hint, no text";
    EXPECT_FALSE(pPlain->property("showBorder").toBool()) << "no hint, no frame";

    QQuickItem *pTrail = m_overlay.mouseTrailItem();
    ASSERT_NE(pTrail, nullptr);
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("draganddrop"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(120, 70));
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(210, 160));
    ASSERT_TRUE(m_overlay.mouseTrail()->source());
    ASSERT_TRUE(m_overlay.mouseTrail()->destination());
    EXPECT_EQ(m_overlay.mouseTrail()->source()->item(), pHinted);
    EXPECT_EQ(m_overlay.mouseTrail()->destination()->item(), pPlain);

    // A trail whose source has no marker item only moves its destination.
    m_overlay.handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(
        input::TTutorialMouseTrailHint { 99, 1, 3 }));
    // No updateOverlayItems comes in between, so the action itself has to refresh the trail. Type
    // 3 is shown as none, though animationType still returns 3. The source point keeps its old
    // value and the destination becomes the centre of marker 1, which is the same point.
    EXPECT_EQ(pTrail->property("animationType").toString(), QStringLiteral("none"));
    EXPECT_EQ(pTrail->property("sourcePoint").toPointF(), QPointF(120, 70));
    EXPECT_EQ(pTrail->property("destinationPoint").toPointF(), QPointF(120, 70));
    EXPECT_FALSE(m_overlay.mouseTrail()->source()) << "no marker item, no source";
    EXPECT_EQ(m_overlay.mouseTrail()->animationType(), 3);

    // The condition is met: hints and trail go, the marked elements stay free.
    m_overlay.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    // Read through the old pointer: the overlay item survives the removal of its hint, because its
    // marker item is still there.
    EXPECT_EQ(pHinted->property("htmlText").toString(), QString());
    EXPECT_FALSE(pHinted->property("showBorder").toBool());
    // Two markers standing apart: a strip on the left, one between and one on the right, plus one
    // above and one below each marker, make 3 + 4 = 7.
    EXPECT_EQ(m_overlay.mouseFilterRects().size(), 7u);

    // A marker item that goes takes its overlay item with it.
    m_Markers.pop_back();
    m_overlay.updateOverlayItems();
    EXPECT_EQ(m_overlay.overlayItem(2), nullptr);
    // Only marker 1 is left, with the four strips around it.
    EXPECT_EQ(m_overlay.mouseFilterRects().size(), 4u);
}

TEST_F(TutorialOverlayTest, OutsideTutorialModeNothingIsCoveredAndHintsWaitForTheNextTime)
{
    mark(1, QRectF(90, 50, 40, 40));
    // The overlay keeps this hint although the mode is off; it shows up below once the item is
    // made.
    hint(1, "Use it");
    m_overlay.updateOverlayItems();
    EXPECT_EQ(m_overlay.overlayItemCount(), 0u);
    EXPECT_TRUE(m_overlay.mouseFilterRects().empty());
    EXPECT_EQ(m_overlay.mouseTrailItem(), nullptr);

    setTutorialMode(true);
    m_overlay.updateOverlayItems();
    ASSERT_NE(m_overlay.overlayItem(1), nullptr);
    QPointer<QQuickItem> pItem = m_overlay.overlayItem(1);
    EXPECT_EQ(pItem->property("htmlText").toString(), QStringLiteral("Use it"));
    setTutorialMode(true);
    EXPECT_EQ(m_overlay.overlayItem(1), pItem) << "switching on twice changes nothing";

    setTutorialMode(false);
    EXPECT_EQ(m_overlay.overlayItemCount(), 0u);
    EXPECT_TRUE(m_overlay.mouseFilterRects().empty());
    EXPECT_EQ(m_overlay.mouseTrailItem(), nullptr);
    // Reading through pItem needs a living item: leaving the mode detaches it within the call, and
    // its destruction must come later.
    EXPECT_EQ(pItem->parentItem(), nullptr) << "taken off the window at once";

    setTutorialMode(true);
    m_overlay.updateOverlayItems();
    ASSERT_NE(m_overlay.overlayItem(1), nullptr);
    // The stored hint outlives a switch off and on, so the item made now gets its text without a
    // new action.
    EXPECT_EQ(m_overlay.overlayItem(1)->property("htmlText").toString(), QStringLiteral("Use it"));
}

// While the tutorial runs, the game has no keys and no wheel, and the pointer
// over a blocked area shows the refusing cursor; both end with the tutorial,
// even when the pointer never left the blocked area.
TEST_F(TutorialOverlayTest, TutorialModeTakesTheInputFiltersAndTheCursorOfBlockedAreas)
{
    mark(1, QRectF(90, 50, 40, 40));
    setTutorialMode(true);
    setTutorialMode(true);
    m_overlay.updateOverlayItems();
    EXPECT_EQ(m_pModes->modes, std::vector<bool> { true }) << "switched on once";

    // The marker covers (100, 50) to (140, 90) in the window, so (300, 200) lies on the right
    // strip, (120, 70) on the marker and (10, 10) on the left strip. The cursor may follow the
    // pointer with a delay, hence the waiting.
    QTest::mouseMove(m_window.window(), QPoint(300, 200));
    ASSERT_TRUE(eventually([&] {
        return m_cursor.chooseCursorID() == TMouseCursorController::CURSOR_DEFAULT_REJECT;
    })) << "over a filter";
    QTest::mouseMove(m_window.window(), QPoint(120, 70));
    ASSERT_TRUE(eventually([&] {
        return m_cursor.chooseCursorID() == TMouseCursorController::CURSOR_DEFAULT;
    })) << "over the marked element";
    QTest::mouseMove(m_window.window(), QPoint(10, 10));
    ASSERT_TRUE(eventually(
        [&] { return m_cursor.chooseCursorID() == TMouseCursorController::CURSOR_DEFAULT_REJECT; }));

    // The pointer still rests at (10, 10) and no mouse event follows, so the overlay itself has to
    // give the cursor back, and before this call returns, since the checks below do not wait.
    setTutorialMode(false);
    EXPECT_EQ(m_pModes->modes, (std::vector<bool> { true, false }));
    EXPECT_EQ(m_cursor.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT);
}

} // namespace
