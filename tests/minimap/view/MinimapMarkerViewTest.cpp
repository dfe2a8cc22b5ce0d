/*
 * Runs minimap markers through a real panel: from the marker storage to controllers and QML items
 * in the overlay, and from clicks to the context menu and the marker dialog. Storage changes reach
 * the overlay's controllers at once, but their items appear some frames later, so tests wait for
 * them. The dialog is opened by a game action and writes its result back to the same storage. The
 * rig owns the engine, window and storage that the other objects use, so it has to outlive them.
 */
#include "MinimapPanelRig.h"
#include "gamewindow/TIgnoredEventFilterModes.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TDialogStackController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "minimap/markers/TMinimapMarker.h"
#include "minimap/view/markers/TEditMinimapMarkerDialogController.h"
#include "minimap/view/markers/TMinimapMarkerController.h"
#include "minimap/view/markers/TMinimapMarkerOverlayController.h"
#include "minimap/view/markers/TMinimapMarkerQmlRenderInfo.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::minimap::TMinimapMarker;
using dravo::minimap::TMinimapMarkerController;
using dravo::minimap::TMinimapMarkerQmlRenderInfo;
using dravo::worldmap::TWorldMapCoordinate;

// The default time is the epoch, far too old to count as recent, so markers blink only in tests
// that pass a time of their own.
TMinimapMarker marker(const TWorldMapCoordinate &coordinate, QString text, std::uint8_t symbol = 3,
    QDateTime lastModified = QDateTime::fromSecsSinceEpoch(0))
{
    return { coordinate, symbol, std::move(text), std::move(lastModified) };
}

class MinimapMarkerViewTest : public ::testing::Test {
protected:
    MinimapMarkerViewTest() { m_rig.enterWithPlayerAt(PlayerStart); }

    // A reference to the overlay's live map, so each call sees the markers as they are now.
    const auto &items() const { return m_rig.panel().markerOverlay()->markerItems(); }
    // Null when the overlay holds no marker there. The map keeps ownership, so the pointer is good
    // only while the marker stays in view and in the storage.
    TMinimapMarkerController *itemAt(const TWorldMapCoordinate &coordinate) const
    {
        const auto found = items().find(coordinate);
        return found != items().end() ? found->second.get() : nullptr;
    }
    // Marker changes reach the panel at once; their items are made over a few frames.
    QQuickItem *quickItemAt(const TWorldMapCoordinate &coordinate)
    {
        TMinimapMarkerController *pMarker = itemAt(coordinate);
        if (!pMarker)
            return nullptr;
        EXPECT_EVENTUALLY(pMarker->item() != nullptr);
        return pMarker->item();
    }

    TMinimapPanelRig m_rig;
};

TEST_F(MinimapMarkerViewTest, MarkersWithinFiveFieldsOfTheViewGetAnItem)
{
    const TWorldMapCoordinate topLeft = m_rig.area().getTopLeftCoordinate();
    // Five fields left of the view is the last column that still gets an item; six is already too
    // far.
    const TWorldMapCoordinate near(topLeft.x - 5, topLeft.y + 10, 7);
    const TWorldMapCoordinate far(topLeft.x - 6, topLeft.y + 10, 7);
    const TWorldMapCoordinate otherFloor(PlayerStart.x, PlayerStart.y, 8);
    // All three go into the storage; which of them become items is decided by the overlay alone.
    for (const auto &coordinate : { near, far, otherFloor })
        m_rig.m_pMarkers->setMarker(marker(coordinate, QStringLiteral("here")));
    EXPECT_NE(itemAt(near), nullptr);
    EXPECT_EQ(itemAt(far), nullptr);
    EXPECT_EQ(itemAt(otherFloor), nullptr);

    QQuickItem *pItem = quickItemAt(near);
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->parentItem(), m_rig.item("minimapMarkerOverlay"));
    // The item's corner lies six pixels left of and above the pixel of its field, which keeps the
    // symbol over the field and not beside it.
    EXPECT_EQ(pItem->position().toPoint(), m_rig.area().coordinateToPixel(near.x, near.y) - QPoint(6, 6));
    EXPECT_EQ(pItem->property("tooltipText").toString(), QStringLiteral("here"));
    // The number at the end is the marker's symbol, here the helper's default of 3.
    EXPECT_EQ(pItem->property("symbolSource").toString(), QStringLiteral("image://minimap-markers/3"));

    m_rig.m_pMarkers->deleteMarker(near);
    EXPECT_EQ(itemAt(near), nullptr);
}

TEST_F(MinimapMarkerViewTest, ZoomingMovesTheItemsWithoutMakingThemAnew)
{
    const TWorldMapCoordinate place(PlayerStart.x + 10, PlayerStart.y - 7, 7);
    m_rig.m_pMarkers->setMarker(marker(place, QStringLiteral("cave")));
    QQuickItem *pItem = quickItemAt(place);
    ASSERT_NE(pItem, nullptr);
    // Kept to compare addresses: after the zoom the same controller and the same item must be
    // there, only moved.
    TMinimapMarkerController *pController = itemAt(place);

    m_rig.panel().onZoomInButtonClicked();
    EXPECT_EQ(itemAt(place), pController);
    EXPECT_EQ(pController->item(), pItem);
    EXPECT_EQ(pItem->position().toPoint(), m_rig.area().coordinateToPixel(place.x, place.y) - QPoint(6, 6));

    // Unlike zooming, a change of floor removes the controllers, so pController and pItem must not
    // be used after this.
    m_rig.panel().setCurrentLayer(6);
    EXPECT_TRUE(items().empty()) << "another floor shows none of these markers";
}

TEST_F(MinimapMarkerViewTest, OnlyWhatChangedIsAnnounced)
{
    TMinimapMarkerQmlRenderInfo info;
    const TMinimapMarker first = marker(PlayerStart, QStringLiteral("a"), 4);
    // Set before the spies exist, so the first fill is not counted.
    info.setMarker(first);
    EXPECT_EQ(info.symbolSource(), QStringLiteral("image://minimap-markers/4"));
    QSignalSpy text(&info, &TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy symbol(&info, &TMinimapMarkerQmlRenderInfo::symbolChanged);
    QSignalSpy time(&info, &TMinimapMarkerQmlRenderInfo::lastModifiedTimestampChanged);
    // Symbol and time equal the first marker's, so only the text signal may fire.
    info.setMarker(marker(PlayerStart, QStringLiteral("b"), 4));
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(symbol.count(), 0);
    EXPECT_EQ(time.count(), 0);
    // The text is now the same as before and its count stays at 1, while symbol and time each fire
    // once.
    info.setMarker(marker(PlayerStart, QStringLiteral("b"), 5, QDateTime::fromSecsSinceEpoch(100)));
    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(symbol.count(), 1);
    EXPECT_EQ(time.count(), 1);
}

TEST_F(MinimapMarkerViewTest, RecentlyChangedMarkersBlinkAndOlderOnesDoNot)
{
    const TWorldMapCoordinate fresh(PlayerStart.x + 3, PlayerStart.y, 7);
    const TWorldMapCoordinate old(PlayerStart.x - 3, PlayerStart.y, 7);
    // One reading of the clock for both markers, so their ages are 1 and 20 seconds whatever time
    // the test itself takes.
    const QDateTime now = QDateTime::currentDateTime();
    m_rig.m_pMarkers->setMarker(marker(fresh, QStringLiteral("new"), 1, now.addSecs(-1)));
    m_rig.m_pMarkers->setMarker(marker(old, QStringLiteral("old"), 1, now.addSecs(-20)));
    QQuickItem *pFresh = quickItemAt(fresh);
    QQuickItem *pOld = quickItemAt(old);
    ASSERT_TRUE(pFresh && pOld);
    // The highlight is a named child of the marker's item, found anew for each check.
    const auto highlight = [](QQuickItem *pItem) {
        return dravo::gamewindow::findChildItemNamed(pItem, QStringLiteral("minimapMarkerHighlight"));
    };
    QQuickItem *pOverlay = m_rig.item("minimapMarkerOverlay");
    // Sets the overlay's switch by hand instead of waiting for a blink. A highlight shows only
    // when this is on and its marker is recent, so the old one stays hidden.
    pOverlay->setProperty("highlightsVisible", true);
    EXPECT_TRUE(highlight(pFresh)->isVisible());
    EXPECT_FALSE(highlight(pOld)->isVisible());
    pOverlay->setProperty("highlightsVisible", false);
    EXPECT_FALSE(highlight(pFresh)->isVisible());

    // A marker whose time is unknown never blinks, and sets no timer of a
    // time that is not a number.
    const TWorldMapCoordinate unknown(PlayerStart.x, PlayerStart.y + 3, 7);
    // Has to exist before the marker is made, as a warning about a timer could come up while its
    // item is built.
    TLogCapture log;
    // A default QDateTime is not valid, unlike the epoch, so no age can be worked out from it.
    m_rig.m_pMarkers->setMarker(marker(unknown, QStringLiteral("?"), 1, QDateTime()));
    QQuickItem *pUnknown = quickItemAt(unknown);
    ASSERT_NE(pUnknown, nullptr);
    pOverlay->setProperty("highlightsVisible", true);
    EXPECT_FALSE(highlight(pUnknown)->isVisible());
    EXPECT_FALSE(log.messages().join(QLatin1Char('\n')).contains(QStringLiteral("negative")))
        << log.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(MinimapMarkerViewTest, MarkerTextsShowAsPlainText)
{
    const TWorldMapCoordinate place(PlayerStart.x + 2, PlayerStart.y + 2, 7);
    // The text contains markup that a rich text element would interpret, showing bold letters and
    // trying to load an image.
    m_rig.m_pMarkers->setMarker(marker(place, QStringLiteral("<b>bold</b><img src=\"x\">")));
    QQuickItem *pItem = quickItemAt(place);
    ASSERT_NE(pItem, nullptr);
    const QList<QObject *> texts = pItem->findChildren<QObject *>();
    // Without this flag the loop would pass even if no element showed the text.
    bool found = false;
    for (QObject *pObject : texts) {
        // Other objects may carry the same string in a text property of their own; one that also
        // has textFormat is the element that draws it.
        if (pObject->property("text").toString() == QStringLiteral("<b>bold</b><img src=\"x\">") &&
            pObject->property("textFormat").isValid()) {
            found = true;
            EXPECT_EQ(pObject->property("textFormat").toInt(), 0) << "Text.PlainText";
        }
    }
    EXPECT_TRUE(found);
}

// The panel with the client's context menu: a right click offers what can
// be done at the place.
class MinimapContextMenuTest : public MinimapMarkerViewTest {
protected:
    // The texts come in menu order, so comparing the vectors also checks the order of the entries.
    std::vector<QString> menuTexts() const
    {
        std::vector<QString> texts;
        for (const auto *pEntry : m_menu.entryItems())
            texts.push_back(pEntry->text());
        return texts;
    }

    // Uses the rig's engine and window. As a member of the derived class it is built after the rig
    // and destroyed before it.
    dravo::gamewindow::TContextMenuController m_menu { &m_rig.engine(), m_rig.window().contentItem(),
        std::make_shared<TIgnoredEventFilterModes>() };
};

TEST_F(MinimapContextMenuTest, AFieldOffersAMarkerAndAMarkerOffersEditingAndDeleting)
{
    m_rig.panel().onMinimapClick(30, 30, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuTexts(), std::vector<QString> { QStringLiteral("context_create_mark") });

    TMinimapMarkerQmlRenderInfo info;
    info.setMarker(marker(PlayerStart, QStringLiteral("home")));
    // The second menu replaces the first: the entry for creating a marker must not be left in the
    // list.
    m_rig.panel().onMinimapMarkerClick(&info, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> {
            QStringLiteral("context_edit_mark"), QStringLiteral("context_delete_mark") }));

    // The actions are kept as shared pointers so their type can be checked after the signal has
    // returned.
    std::vector<std::shared_ptr<dravo::input::IGameAction>> published;
    // Connected only now, so the right clicks above cannot add to the list.
    QObject::connect(&m_rig.panel(), &dravo::minimap::TMinimapController::publishGameAction,
        [&](std::shared_ptr<dravo::input::IGameAction> pAction) { published.push_back(pAction); });
    m_rig.panel().onMinimapMarkerClick(&info, Qt::LeftButton, Qt::NoModifier);
    // Stops the test here if nothing was published, since the next line reads element 0.
    ASSERT_EQ(published.size(), 1U);
    EXPECT_EQ(published[0]->getActionType(), dravo::input::EGameActionType::PlayerMovementIntent)
        << "a left click walks to the marker";
}

// The marker dialog as the client runs it: shown over a placeholder, closed
// through the dialog stack.
class EditMinimapMarkerDialogTest : public ::testing::Test {
protected:
    using TDialog = dravo::minimap::TEditMinimapMarkerDialogController;

    // Opens the dialog the way the client does, by a game action. The item must be there as soon
    // as the call returns. ASSERT leaves only this helper, not the calling test.
    void open(std::shared_ptr<dravo::input::IGameAction> pAction)
    {
        m_dialog.handleGameAction(std::move(pAction));
        ASSERT_NE(m_dialog.dialogItem(), nullptr);
    }
    // Reads from the QML item, not the controller, so it shows what the user would see. The dialog
    // has to be open.
    QString shownText() const { return m_dialog.dialogItem()->property("text").toString(); }
    int shownSymbol() const { return m_dialog.dialogItem()->property("symbolID").toInt(); }

    TMinimapPanelRig m_rig;
    dravo::gamewindow::TDialogStackController m_stack { std::make_shared<TIgnoredEventFilterModes>() };
    // Writes into the rig's marker storage, which is where the tests look for the result. Declared
    // last, it is destroyed before the stack and the rig.
    TDialog m_dialog { &m_rig.engine(), m_rig.window().contentItem(), m_rig.m_pMarkers };
};

TEST_F(EditMinimapMarkerDialogTest, CreatingPutsAMarkerOnTheFieldThatNeverBlinks)
{
    const TWorldMapCoordinate field(32050, 32060, 7);
    open(std::make_shared<dravo::input::TGameActionShowDialogCreateMinimapMarker>(field));
    EXPECT_TRUE(m_dialog.isOnDialogStack());
    // A new marker starts with no text and symbol 0, so nothing from the field is filled in.
    EXPECT_EQ(shownText(), QString());
    EXPECT_EQ(shownSymbol(), 0);

    // Stands in for typing a text and picking a symbol.
    m_dialog.dialogItem()->setProperty("text", QStringLiteral("Well"));
    m_dialog.dialogItem()->setProperty("symbolID", 7);
    // The OK button hands the dialog's fields to the controller.
    QObject *pOk = m_dialog.dialogItem()->findChild<QObject *>(QStringLiteral("minimapMarkerOkButton"));
    ASSERT_NE(pOk, nullptr);
    // Emits the button's signal by name, so the QML handler runs as well. It has to read both
    // properties and pass them on, a step that calling onOkClicked would skip.
    QMetaObject::invokeMethod(pOk, "clicked");
    const auto pMarker = m_rig.m_pMarkers->getMarker(field);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->text, QStringLiteral("Well"));
    EXPECT_EQ(pMarker->symbol, 7);
    // The epoch is never recent, which is why a marker the player makes does not blink.
    EXPECT_EQ(pMarker->lastModified, QDateTime::fromSecsSinceEpoch(0));
    EXPECT_FALSE(m_dialog.isOnDialogStack());
}

TEST_F(EditMinimapMarkerDialogTest, EditingFillsTheFieldsAndReplacesTheMarker)
{
    const TWorldMapCoordinate field(32050, 32060, 7);
    // The marker has to be in the storage already, so that the count afterwards tells replacing
    // from adding.
    m_rig.m_pMarkers->setMarker(marker(field, QStringLiteral("old"), 2));
    // The action carries the marker's data, and the dialog opens with that text and symbol.
    open(std::make_shared<dravo::input::TGameActionShowDialogEditMinimapMarker>(
        dravo::input::TMinimapMarkerData {
            field, 2, QStringLiteral("old"), QDateTime::fromSecsSinceEpoch(5) }));
    EXPECT_EQ(shownText(), QStringLiteral("old"));
    EXPECT_EQ(shownSymbol(), 2);

    // Calls the controller directly; the path through the button is covered by the test for
    // creating.
    m_dialog.onOkClicked(QStringLiteral("new"), 9);
    // Markers are held by coordinate, so saving on the same field replaces the old one and the
    // count stays at 1.
    EXPECT_EQ(m_rig.m_pMarkers->getMarkerCount(), 1U);
    EXPECT_EQ(m_rig.m_pMarkers->getMarker(field)->text, QStringLiteral("new"));
    EXPECT_EQ(m_rig.m_pMarkers->getMarker(field)->symbol, 9);
}

TEST_F(EditMinimapMarkerDialogTest, CancellingLeavesTheMarkersAlone)
{
    const TWorldMapCoordinate field(32050, 32060, 7);
    open(std::make_shared<dravo::input::TGameActionShowDialogCreateMinimapMarker>(field));
    // Watches from after the opening, so only what cancelling does is counted.
    QSignalSpy changed(m_rig.m_pMarkers.get(), &dravo::minimap::TMinimapMarkerStorage::markersChanged);
    m_dialog.onCancelClicked();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(m_rig.m_pMarkers->getMarkerCount(), 0U);
    // Cancelling closes the dialog just as OK does; the difference lies only in the storage.
    EXPECT_FALSE(m_dialog.isOnDialogStack());
}

TEST_F(EditMinimapMarkerDialogTest, WhatTheDialogCannotOfferIsKeptWithinItsBounds)
{
    const TWorldMapCoordinate field(32050, 32060, 7);
    open(std::make_shared<dravo::input::TGameActionShowDialogCreateMinimapMarker>(field));
    // Passes values straight to the controller, past any limits of the input fields. The text is
    // cut from 150 to 100 characters and symbol 300 becomes 19, the highest allowed; the marker is
    // still created and not refused.
    m_dialog.onOkClicked(QString(150, QLatin1Char('x')), 300);
    const auto pMarker = m_rig.m_pMarkers->getMarker(field);
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->text.size(), 100);
    EXPECT_EQ(pMarker->symbol, 19);
}

} // namespace
