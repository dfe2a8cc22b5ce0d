/*
 * Drives container windows from outside, by server bytes, clicks on the QML item and menu entries,
 * and checks placement, height, paging, menus and the messages sent back. The fixture opens
 * containers through the rig and records outgoing seek, close and container action messages from
 * the handler's signals. Placement, heights and most change announcements happen on later turns of
 * the event loop, so those checks process events or wait, while a check made right after a call
 * tells what happens at once. Windows belong to the storage controller and are looked up by
 * container id.
 */
#include "ContainerWindowRig.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/view/lists/TAppearanceInstanceListModel.h"
#include "container/view/ContainerSidebarWidgets.h"
#include "container/view/depotsearch/TDepotSearchWidgetController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/dialogs/TGenericConfirmWithDontShowAgainDialogController.h"
#include "input/gameactioncontexts/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "inputhandling/gameactions/GameActionMakers.h"
#include "support/Eventually.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QWheelEvent>

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::container::TContainerController;
using dravo::container::TContainerStorageController;
using dravo::gamewindow::NoSidebar;

// Fills in an unpaged container whose total equals the objects given. Tests for paging, filters or
// sorting change the single fields they need before opening it.
TContainerMessageBytes bagWith(
    std::uint8_t id, std::vector<std::uint16_t> objects, std::uint8_t capacity = 20)
{
    TContainerMessageBytes bag;
    bag.containerID = id;
    bag.containerType = static_cast<std::uint16_t>(ids::Bag);
    bag.name = "bag";
    bag.capacity = capacity;
    // The size has to be read before the vector is moved away in the next statement.
    bag.total = static_cast<std::uint16_t>(objects.size());
    bag.objects = std::move(objects);
    return bag;
}

// Hex text of the server's close message, in the same form that hex() gives for an opening one,
// ready to be delivered.
std::string closeContainer(std::uint8_t id)
{
    return "6f" + uintHex(id, 1);
}

class ContainerWindowTest : public ::testing::Test {
protected:
    // The bytes take the same way as in a session, through decoding and the handler into the
    // storage; the window follows from the storage's change.
    void open(const TContainerMessageBytes &container) { m_Rig.containers.rig.deliver(container.hex()); }
    // The containers in the sidebars, in the order they were placed.
    std::vector<int> placed() const
    {
        // The ids come out in the order windows() iterates, by ascending id: when 3 is placed
        // first and 1 second, the result is { 1, 3 }.
        std::vector<int> ids;
        for (const auto &[id, pWindow] : m_Rig.storageController.windows()) {
            if (pWindow->parentSidebarId() != NoSidebar)
                ids.push_back(id);
        }
        return ids;
    }
    // Throws instead of handing out an invalid reference, so a test without its window ends with a
    // clear failure. The reference must not be used after the container was closed.
    TContainerController &window(std::uint8_t id)
    {
        TContainerController *pWindow = m_Rig.window(id);
        if (!pWindow)
            throw std::runtime_error("no window");
        return *pWindow;
    }
    // Separators appear as "-", which lets one comparison cover both the texts and the grouping.
    // It reads whatever menu was opened last, so the menu has to be opened first.
    std::vector<std::string> menuTexts() const
    {
        std::vector<std::string> texts;
        for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : m_Rig.menu.entryItems())
            texts.push_back(pEntry->isSeparator() ? "-" : pEntry->text().toStdString());
        return texts;
    }
    // Finds the entry by its exact text and throws when there is none, so callers can use the
    // result without a null check.
    dravo::gamewindow::TContextMenuEntryItem *menuEntry(const char *text) const
    {
        for (dravo::gamewindow::TContextMenuEntryItem *pEntry : m_Rig.menu.entryItems()) {
            if (pEntry->text() == QString::fromLatin1(text))
                return pEntry;
        }
        throw std::runtime_error(std::string("no menu entry ") + text);
    }

    TContainerWindowRig m_Rig;
    std::vector<dravo::protobuf::protocol::GameclientMessageSeekInContainer> m_Seeks;
    std::vector<dravo::protobuf::protocol::GameclientMessageCloseContainer> m_Closes;
    std::vector<dravo::protobuf::protocol::GameclientMessageContainerAction> m_ContainerActions;

    // Messages are copied when they are sent, so the counts in the tests include everything since
    // the fixture was made.
    ContainerWindowTest()
    {
        using Handler = dravo::container::TContainerProtocolMessageHandler;
        Handler *pHandler = &m_Rig.containers.handler;
        QObject::connect(pHandler, &Handler::sendSeekInContainerMessage,
            [this](const auto &message) { m_Seeks.push_back(message); });
        QObject::connect(pHandler, &Handler::sendCloseContainerMessage,
            [this](const auto &message) { m_Closes.push_back(message); });
        QObject::connect(pHandler, &Handler::sendContainerActionMessage,
            [this](const auto &message) { m_ContainerActions.push_back(message); });
    }
};

TEST_F(ContainerWindowTest, WindowsOpenedAfterTheRampUpArePlacedOnePerTurnAndAClosedOneIsSkipped)
{
    m_Rig.finishRampUp();
    open(bagWith(3, { ids::Rope }));
    open(bagWith(1, { ids::Torch }));
    open(bagWith(2, {}));
    open(bagWith(4, {}));
    // Container 4 is closed while it still waits to be placed, so it loses its window but its
    // place in the queue has to be handled.
    m_Rig.containers.rig.deliver(closeContainer(4));

    // Made at once, placed later.
    EXPECT_EQ(m_Rig.storageController.windows().size(), 3u);
    EXPECT_TRUE(placed().empty());
    // Collects each distinct state of the sidebars. A pass of the event loop that places nothing
    // adds no entry, and the first entry is taken only once something is placed. Two windows
    // placed in the same pass would show up as a skipped state.
    std::vector<std::vector<int>> turns;
    while (turns.size() < 3) {
        QCoreApplication::processEvents();
        std::vector<int> now = placed();
        if (turns.empty() ? !now.empty() : now != turns.back())
            turns.push_back(now);
    }
    // 3 first, then 1, then 2: the order of their updates, one per turn.
    EXPECT_EQ(turns, (std::vector<std::vector<int>> { { 3 }, { 1, 3 }, { 1, 2, 3 } }));
    // The closed one's turn places nothing.
    EXPECT_EVENTUALLY(m_Rig.storageController.displayQueue().empty());
    // Emptying the queue must not have changed the placed windows.
    EXPECT_EQ(placed(), (std::vector<int> { 1, 2, 3 }));
}

TEST_F(ContainerWindowTest, WindowsOfTheRampUpArePlacedAfterItAndVanishedOnesAreDropped)
{
    // Each entry is a container id with its stored height and a flag. Container 5 is closed later
    // on and must lose its entry.
    m_Rig.sidebarOptions().setOptionsForAllContainers({ { 5, { 120, true } }, { 6, { 90, false } } });
    // The restored layout asks for container 5 before the server opened it.
    m_Rig.storageController.handleGameAction(
        std::make_shared<dravo::input::TGameActionOpenContainerInSpecificSidebar>(
            dravo::input::TContainerPlaceInSidebar { 1, 5 }));
    // Container 6 opens during login without being part of the restored layout, so it has to wait
    // for the end of the login phase.
    open(bagWith(6, { ids::Rope }));
    open(bagWith(5, {}));
    QCoreApplication::processEvents();
    // Container 5 is placed at once, in sidebar 1 as the layout asked, because its place was known
    // before it opened. Number 6 is not in a sidebar yet.
    EXPECT_EQ(placed(), (std::vector<int> { 5 }));
    EXPECT_EQ(window(5).parentSidebarId(), 1);
    EXPECT_TRUE(m_Rig.storageController.displayQueue().empty());

    m_Rig.containers.rig.deliver(closeContainer(5));
    // A window the layout restores whose container the server never opens.
    m_Rig.storageController.handleGameAction(
        std::make_shared<dravo::input::TGameActionOpenContainerInSpecificSidebar>(
            dravo::input::TContainerPlaceInSidebar { 0, 7 }));
    m_Rig.finishRampUp();

    // The end of the login phase is the point where a restored window without a container is given
    // up. This happens at once, while placing 6 takes another turn.
    EXPECT_EQ(m_Rig.window(7), nullptr);
    EXPECT_EVENTUALLY(placed() == std::vector<int> { 6 });
    EXPECT_EQ(m_Rig.sidebarOptions().optionsForAllContainers().count(5), 0u);
}

// A stored layout places a window while the character logs in, before the
// server sends the container: it stands at an empty one's height, and the
// first contents give it the height they need, as a window placed with them
// has. A height the player gave it meanwhile, or a stored one, holds, the
// stored one once there are contents to fill it: empty, the window stands
// as high as an empty one. Later contents leave the height alone.
TEST_F(ContainerWindowTest, AWindowPlacedBeforeItsContainerTakesTheHeightOfTheFirstContents)
{
    constexpr int Empty = 66; // a row of slots whole between its margins, and the frame
    // Two rows of 37, 10 for the margins and 19 for the frame make 103. With a single row the same
    // sum gives the 66 above.
    constexpr int TwoRows = 2 * 37 + 10 + 19;
    struct TCase {
        const char *name;
        std::optional<dravo::config::TSidebarWidgetBaseOptions> stored;
        bool resizedByThePlayer;
        int before, after;
    };
    // The stored height covers the content only, so 120 becomes 120 + 19 = 139 with the frame. The
    // player's 90 is a full window height and stays 90.
    const TCase cases[] = {
        { "nothing stored", std::nullopt, false, Empty, TwoRows },
        { "a stored height", dravo::config::TSidebarWidgetBaseOptions { 120, true }, false, Empty, 139 },
        { "resized by the player", std::nullopt, true, Empty, 90 },
    };
    // The rig is shared by all rows, so each row takes a new container id to keep the options and
    // window of the previous one out of it.
    std::uint8_t id = 0;
    for (const TCase &test : cases) {
        SCOPED_TRACE(test.name);
        ++id;
        dravo::config::TContainerWidgetOptionsMap stored;
        if (test.stored)
            stored.emplace(id, *test.stored);
        // Set in every row, even to an empty map, which clears what the row before had stored.
        m_Rig.sidebarOptions().setOptionsForAllContainers(stored);
        m_Rig.storageController.handleGameAction(
            std::make_shared<dravo::input::TGameActionOpenContainerInSpecificSidebar>(
                dravo::input::TContainerPlaceInSidebar { 1, id }));
        // The window already exists although no container was opened. The same item is used until
        // the end of the row, since opening the container fills this window and does not replace
        // it.
        QQuickItem *pItem = window(id).widgetQuickItem();
        ASSERT_EQ(window(id).parentSidebarId(), 1);
        EXPECT_EVENTUALLY_EQ(qRound(pItem->height()), test.before);
        if (test.resizedByThePlayer) {
            // What the resize handle does on each step of a drag.
            pItem->setProperty("currentHeight", 90);
            // The content height is the window height without the frame, 90 - 19 = 71. Both values
            // are set before the signal that marks the height as chosen by the player.
            pItem->setProperty("maximizedContentHeight", 90 - 19);
            QMetaObject::invokeMethod(pItem, "manuallyResizing");
        }

        // Five objects at four per row need two rows. The bag has 20 slots, so a height taken from
        // the capacity would come out as five rows.
        open(bagWith(id, { ids::Rope, ids::Torch, ids::Rope, ids::Torch, ids::Rope }));
        EXPECT_EVENTUALLY_EQ(qRound(pItem->height()), test.after);
        // Nine objects would need three rows, or 3 * 37 + 29 = 140. The height must still be the
        // one from the first contents.
        open(bagWith(id,
            { ids::Rope, ids::Torch, ids::Rope, ids::Torch, ids::Rope, ids::Torch, ids::Rope, ids::Torch,
                ids::Rope }));
        // The height is right already, so waiting for the right value would succeed immediately.
        // The pause gives a late and unwanted change time to show up.
        QTest::qWait(20);
        EXPECT_EQ(qRound(pItem->height()), test.after) << "later contents";
        // Frees the sidebar again, so the next window has the same room.
        m_Rig.containers.rig.deliver(closeContainer(id));
    }
}

// A window one row high shows every row of its container by the wheel, one
// row a notch, the parts of a notch a fine wheel sends added up.
TEST_F(ContainerWindowTest, TheWheelStepsOneRowANotchInAWindowOneRowHigh)
{
    constexpr int Row = 37;
    // One row, margins and frame: 37 + 10 + 19 = 66. At this height only one of the three rows is
    // visible.
    constexpr int OneRowHigh = Row + 10 + 19;
    m_Rig.finishRampUp();
    // Twelve objects in twelve slots make three rows, so the top row can be 0, 1 or 2.
    open(bagWith(3,
        { ids::Rope, ids::Torch, ids::Rope, ids::Torch, ids::Rope, ids::Torch, ids::Rope, ids::Torch,
            ids::Rope, ids::Torch, ids::Rope, ids::Torch },
        12));
    QQuickItem *pItem = window(3).widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EVENTUALLY(window(3).parentSidebarId() != NoSidebar);
    pItem->setProperty("currentHeight", OneRowHigh);
    EXPECT_EVENTUALLY_EQ(qRound(pItem->height()), OneRowHigh);
    auto *pSlots = pItem->findChild<QQuickItem *>("containerSlots");
    ASSERT_NE(pSlots, nullptr);
    // The scroll range must be complete before the first wheel event, or the early steps would
    // stop too soon.
    EXPECT_EVENTUALLY_EQ(qRound(pSlots->property("contentHeight").toReal()), 3 * Row);

    struct TNotch {
        int angle;
        int row;
    };
    // A full notch is 120 and a negative angle scrolls down. The third step stays at row 2, the
    // last one, and the final step stays at row 0. The first half notch of -60 leaves the view at
    // row 1; the second completes -120 and moves it to row 2.
    const TNotch notches[] = {
        { -120, 1 },
        { -120, 2 },
        { -120, 2 },
        { 120, 1 },
        { -60, 1 },
        { -60, 2 },
        { 120, 1 },
        { 120, 0 },
        { 120, 0 },
    };
    QQuickWindow *pWindow = m_Rig.sidebarWindow.window();
    for (const TNotch &notch : notches) {
        SCOPED_TRACE(notch.angle);
        // The event goes to the window as a whole, so its position has to lie over the slots for
        // them to receive it. The middle is computed anew for each step.
        const QPointF middle = pSlots->mapToScene(QPointF(pSlots->width() / 2, pSlots->height() / 2));
        QWheelEvent wheel(middle, QPointF(pWindow->mapToGlobal(middle.toPoint())), QPoint(),
            QPoint(0, notch.angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pWindow, &wheel);
        // A flick runs on after the event: the row counts once it stands.
        EXPECT_EVENTUALLY(!pSlots->property("moving").toBool());
        EXPECT_EQ(qRound(pSlots->property("contentY").toReal()), notch.row * Row);
    }
}

TEST_F(ContainerWindowTest, ARemovalWithoutWindowIsSilentAndARemovalDropsTheWindowAndItsOptions)
{
    // Counts announcements for windows that existed. A close message for container 9, which has no
    // window yet, must not be passed on.
    QSignalSpy removed(&m_Rig.storageController, &TContainerStorageController::containerRemovedFromStorage);
    m_Rig.containers.rig.deliver(closeContainer(9));
    EXPECT_EQ(removed.count(), 0);

    open(bagWith(9, {}));
    // Stored after opening, so it is the removal by the server that has to delete the entry.
    m_Rig.sidebarOptions().setOptionsForAllContainers({ { 9, { 150, true } } });
    m_Rig.containers.rig.deliver(closeContainer(9));
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(m_Rig.window(9), nullptr);
    EXPECT_TRUE(m_Rig.sidebarOptions().optionsForAllContainers().empty());
}

TEST_F(ContainerWindowTest, AWindowShowsItsContainerAndAnnouncesChangesOncePerTurn)
{
    open(bagWith(2, { ids::Rope, ids::Torch }, 8));
    TContainerController &bag = window(2);
    EXPECT_EQ(bag.caption(), "Bag");
    // The number of slots is the capacity of 8, not the 2 objects sent. The model has a row for
    // each slot, and the empty ones report type 0.
    EXPECT_EQ(bag.numberOfContainerSlots(), 8u);
    EXPECT_EQ(bag.numberOfFilledContainerSlots(), 2u);
    EXPECT_EQ(bag.objectID(), ids::Bag);
    ASSERT_EQ(bag.slotModel().rowCount(), 8);
    EXPECT_EQ(bag.slotModel().data(bag.slotModel().index(1), 257).toUInt(), ids::Torch);
    EXPECT_EQ(bag.slotModel().data(bag.slotModel().index(2), 257).toUInt(), 0u);
    // The QML side reaches its controller through this property, so it has to be the very same
    // object.
    EXPECT_EQ(bag.widgetQuickItem()->property("widgetController").value<QObject *>(), &bag);

    // Attached after the first opening, whose model changes are done by then. The reference to the
    // window stays valid because opening the same id again updates the window.
    QSignalSpy changed(&bag, &TContainerController::containerPropertyChanged);
    QSignalSpy reset(&bag.slotModel(), &QAbstractItemModel::modelReset);
    // Another page of another size in one packet: one announcement.
    open(bagWith(2, { ids::Rope }, 4));
    open(bagWith(2, { ids::Sword }, 4));
    EXPECT_EQ(changed.count(), 0);
    // Runs the event loop until the signal arrives. The two openings before it are merged, so the
    // count is 1, and the model is rebuilt once for the change from 8 to 4 rows.
    ASSERT_TRUE(changed.wait());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(bag.slotModel().rowCount(), 4);
    EXPECT_EQ(bag.numberOfContainerSlots(), 4u);
}

TEST_F(ContainerWindowTest, AManagedContainerInAWindowSlotTellsWhichCategoriesItTakes)
{
    constexpr int ManagedTooltipRole = 266;
    // The first category list ends up under the loot caption and the second under the obtain
    // caption, as the expected text shows: 1 reads as armors and 30 as gold.
    auto pManaged = m_Rig.containers.generated.pFactory->createContainerObjectInstance(ids::Bag,
        { dravo::common::EObjectCategory(1) }, { dravo::common::EObjectCategory(30) }, false, 0, false, {});
    auto pPlain = m_Rig.containers.generated.pFactory->createContainerObjectInstance(
        ids::Bag, {}, {}, false, 0, false, {});
    // Three slots but two objects, so the last index is a slot without an object. Both it and the
    // container without categories must give an empty text, not a caption with nothing below.
    dravo::appearances::TAppearanceInstanceListModel windowSlots(nullptr, 3, false);
    windowSlots.setItems({ pManaged, pPlain });
    EXPECT_EQ(windowSlots.data(windowSlots.index(0), ManagedTooltipRole).toString(),
        qtTrId("loot_categories_tooltip_caption") + qtTrId("market_category_armors") + "<br><br>" +
            qtTrId("obtain_categories_tooltip_caption") + qtTrId("market_category_gold"));
    EXPECT_EQ(windowSlots.data(windowSlots.index(1), ManagedTooltipRole).toString(), QString());
    EXPECT_EQ(windowSlots.data(windowSlots.index(2), ManagedTooltipRole).toString(), QString())
        << "an empty slot";
}

TEST_F(ContainerWindowTest, TheServersDepotSearchOpensOneWidgetWhichItsEndOrItsCloseButtonRemoves)
{
    dravo::container::TDepotSearchWidgetCollection depotSearch(
        m_Rig.pSidebars, m_Rig.sidebarWindow.rootItem(), nullptr, m_Rig.pMapper, m_Rig.containers.pOptions);
    depotSearch.setGameSession(m_Rig.pSession, nullptr);
    auto &handler = m_Rig.containers.handler;
    // The signal is emitted by hand in place of a server message, which limits the test to how the
    // collection reacts.
    emit handler.requestOpenDepotSearchWidget();
    dravo::container::TDepotSearchWidgetController *pWidget = depotSearch.widget();
    ASSERT_NE(pWidget, nullptr);
    EXPECT_NE(pWidget->parentSidebarId(), NoSidebar) << "placed where there is room";
    emit handler.requestOpenDepotSearchWidget();
    EXPECT_EQ(depotSearch.widget(), pWidget) << "a second start keeps the open widget";
    emit handler.requestCloseDepotSearchWidget();
    EXPECT_EQ(depotSearch.widget(), nullptr);
    EXPECT_TRUE(depotSearch.openWidgets().empty());

    emit handler.requestOpenDepotSearchWidget();
    ASSERT_NE(depotSearch.widget(), nullptr);
    // Closing by the button takes effect on a later turn, unlike the server's end of the search
    // above, which removes the widget at once.
    depotSearch.widget()->onCloseClicked();
    EXPECT_EVENTUALLY(depotSearch.widget() == nullptr);
    emit handler.requestOpenDepotSearchWidget();
    // Leaving the session has to do two things: close the open widget and stop listening to the
    // old handler, which is still alive and able to send signals.
    depotSearch.setGameSession(nullptr, nullptr);
    EXPECT_EQ(depotSearch.widget(), nullptr) << "a session change closes it";
    emit handler.requestOpenDepotSearchWidget();
    EXPECT_EQ(depotSearch.widget(), nullptr) << "the old session's start opens nothing";
}

TEST_F(ContainerWindowTest, DropsLandOnThePageSlotOrOnTheWholeContainer)
{
    // Container 1 is where the dragged rope comes from, container 2 is the one it is dropped on.
    open(bagWith(1, { ids::Rope }));
    open(bagWith(2, { ids::Torch }));
    QQuickItem *pItem = window(2).widgetQuickItem();
    struct TCase {
        int slot;
        std::int32_t expectedPosition;
    };
    // Slot 25 of a 20-slot container is the sixth slot of its page.
    for (const TCase &row : { TCase { -1, 255 }, TCase { 25, 5 }, TCase { 0, 0 } }) {
        SCOPED_TRACE(row.slot);
        m_Rig.published.clear();
        // Started anew in each row, because a drop ends the drag. The check after the loop depends
        // on that: it drops again without starting one.
        m_Rig.dragAndDrop.startDrag(
            dravo::input::findGameActionMoveObject(m_Rig.pActions->getContainerSlotGameActions(1, 0)),
            nullptr);
        QMetaObject::invokeMethod(pItem, "slotDragDropped", Q_ARG(int, row.slot));
        ASSERT_EQ(m_Rig.published.size(), 1u);
        const auto pMove = std::dynamic_pointer_cast<dravo::input::TGameActionMoveObject>(m_Rig.published[0]);
        ASSERT_NE(pMove, nullptr);
        // The move's destination is known by its base type only, so the cast both checks that it
        // names a container slot and gives access to id and slot.
        const auto *pTo = dynamic_cast<const dravo::input::TLocationContainerWithSlotGameActionContext *>(
            pMove->getDestination().get());
        ASSERT_NE(pTo, nullptr);
        EXPECT_EQ(pTo->getContainerID(), 2);
        EXPECT_EQ(pTo->getSlot(), row.expectedPosition);
    }
    // Nothing was dragged: nothing is moved.
    m_Rig.published.clear();
    QMetaObject::invokeMethod(pItem, "slotDragDropped", Q_ARG(int, 3));
    EXPECT_TRUE(m_Rig.published.empty());
}

// A container in a window's slot opens in the window's place or in a window
// of its own, from the menu as from a click; a thing that is no container
// offers neither.
TEST_F(ContainerWindowTest, AContainersMenuInAWindowOpensItInPlaceOrInANewWindow)
{
    // Slot 0 holds a container and slot 1 a plain object, so both kinds of menu come from the same
    // window.
    open(bagWith(2, { ids::Bag, ids::Torch }));
    QQuickItem *pItem = window(2).widgetQuickItem();
    // A left click with the control key opens the menu in the classic mouse scheme. The texts are
    // read straight away, before the next click replaces the menu.
    const auto menuOf = [&](int slot) {
        QMetaObject::invokeMethod(pItem, "slotClicked", Q_ARG(int, slot), Q_ARG(int, Qt::LeftButton),
            Q_ARG(int, Qt::ControlModifier));
        return menuTexts();
    };
    // This name hides the fixture's open(), so the container has to be opened before this line.
    const std::string open = qtTrId("context_open").toStdString();
    const std::string openInNewWindow = qtTrId("context_open_new_window").toStdString();
    const std::vector<std::string> bag = menuOf(0);
    const auto inPlace = std::find(bag.begin(), bag.end(), open);
    ASSERT_NE(inPlace, bag.end()) << ::testing::PrintToString(bag);
    // Makes sure that an entry follows before it is read. The two entries have to be neighbours,
    // in this order.
    ASSERT_NE(inPlace + 1, bag.end());
    EXPECT_EQ(*(inPlace + 1), openInNewWindow) << ::testing::PrintToString(bag);
    const std::vector<std::string> torch = menuOf(1);
    EXPECT_EQ(std::count(torch.begin(), torch.end(), open), 0) << ::testing::PrintToString(torch);
    EXPECT_EQ(std::count(torch.begin(), torch.end(), openInNewWindow), 0);
    EXPECT_TRUE(m_Rig.published.empty()) << "a menu publishes nothing";
}

TEST_F(ContainerWindowTest, PageButtonsAskForThePageAndThePreviousOfTheFirstIsTheFirst)
{
    // Only the 4 objects of the current page are sent, out of 10 in total. At 4 per page this
    // makes 3 pages, the last with 2 objects.
    TContainerMessageBytes depot = bagWith(4, { ids::Rope, ids::Torch, ids::Sword, ids::Rope }, 4);
    depot.paginated = true;
    depot.total = 10;
    open(depot);
    QQuickItem *pItem = window(4).widgetQuickItem();
    EXPECT_EQ(window(4).numberOfPages(), 3u);
    EXPECT_EQ(window(4).currentPage(), 1u);

    // Page numbers start at 1, while requests name the first slot of a page. Going back from page
    // 1 asks for index 0 again, and going forward asks for index 4. The page does not move before
    // the server answers, so the second request still counts from page 1.
    QMetaObject::invokeMethod(pItem, "previousPageClicked");
    QMetaObject::invokeMethod(pItem, "nextPageClicked");
    ASSERT_EQ(m_Seeks.size(), 2u);
    EXPECT_EQ(m_Seeks[0].container_id(), 4u);
    EXPECT_EQ(m_Seeks[0].index(), 0u);
    EXPECT_EQ(m_Seeks[1].index(), 4u);
}

TEST_F(ContainerWindowTest, HoveringOneSlotAndLeavingAnotherKeepsTheHoveredSlot)
{
    open(bagWith(2, { ids::Rope }));
    QQuickItem *pItem = window(2).widgetQuickItem();
    QMetaObject::invokeMethod(pItem, "slotEntered", Q_ARG(int, 5));
    // When the mouse moves quickly, the new slot can report its entry before the old one reports
    // its exit. An exit therefore clears the hovered slot only if it names that slot; -1 stands
    // for none.
    QMetaObject::invokeMethod(pItem, "slotExited", Q_ARG(int, 6));
    EXPECT_EQ(window(2).hoveredSlot(), 5);
    QMetaObject::invokeMethod(pItem, "slotExited", Q_ARG(int, 5));
    EXPECT_EQ(window(2).hoveredSlot(), -1);
}

TEST_F(ContainerWindowTest, ClosingAsksTheServerEachTimeAndForgetsTheWindowsOptions)
{
    open(bagWith(2, {}));
    QSignalSpy closed(&window(2), &TContainerController::widgetClosed);
    for (int click = 0; click < 2; ++click) {
        // Restored before every click, since a click removes the entry for container 2. The entry
        // for 3 shows that only the closed window's options go.
        m_Rig.sidebarOptions().setOptionsForAllContainers({ { 2, { 100, true } }, { 3, { 80, true } } });
        window(2).onCloseClicked();
        EXPECT_EQ(m_Rig.sidebarOptions().optionsForAllContainers().count(2), 0u);
        EXPECT_EQ(m_Rig.sidebarOptions().optionsForAllContainers().count(3), 1u);
    }
    // The second click sends a request as well, although the first is still unanswered.
    ASSERT_EQ(m_Closes.size(), 2u);
    EXPECT_EQ(m_Closes[1].container_id(), 2u);
    EXPECT_EQ(closed.count(), 2);
    // The item is hidden at once, but the window still exists, or this lookup would throw: it is
    // removed only when the server closes the container.
    EXPECT_FALSE(window(2).widgetQuickItem()->isVisible());
}

TEST_F(ContainerWindowTest, TheFilterMenuListsAllTheNamedFiltersByNameAndOthersLast)
{
    TContainerMessageBytes inbox = bagWith(2, {});
    // Sent out of order on purpose: the menu has to sort Armor before Weapons. Filter 255 is shown
    // under a fixed label at the end, and its name "x" does not appear. The entry for all is added
    // in front although the server did not send it.
    inbox.filterOptions = { { 1, "Weapons" }, { 255, "x" }, { 3, "Armor" } };
    inbox.filter = 3;
    open(inbox);
    window(2).onShowConfigurationMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<std::string> { "inventory_store_inbox_filtername_all", "Armor", "Weapons",
            "inventory_store_inbox_filtername_others" }));
    // The check mark follows the active filter 3.
    EXPECT_TRUE(menuEntry("Armor")->checked());
    EXPECT_FALSE(menuEntry("Weapons")->checked());

    // Choosing Weapons stores its filter id 1 at once and asks the server for the contents with
    // that id.
    emit menuEntry("Weapons")->triggered();
    EXPECT_EQ(m_Rig.containers.pStorage->getContainerFilter(2), 1u);
    ASSERT_EQ(m_Seeks.size(), 1u);
    EXPECT_EQ(m_Seeks[0].value_3(), 1u);
}

TEST_F(ContainerWindowTest, ASortableContainersMenuSortsAtOnceOrAfterTheRecursiveWarning)
{
    TContainerMessageBytes backpack = bagWith(2, {});
    backpack.sortable = true;
    open(backpack);
    window(2).onShowConfigurationMenu();
    const std::vector<std::string> texts = menuTexts();
    // Eight sort orders at 0 to 7, a separator at 8 and three switches at 9 to 11. The size is
    // asserted first because the fixed indexes below depend on it.
    ASSERT_EQ(texts.size(), 12u);
    EXPECT_EQ(texts[0], "container_sortoptions_by_name_ascending");
    EXPECT_EQ(texts[7], "container_sortoptions_by_stack_size_descending");
    EXPECT_EQ(texts[8], "-");
    EXPECT_EQ(std::vector<std::string>(texts.begin() + 9, texts.end()),
        (std::vector<std::string> { "container_sortoptions_backpacks_first",
            "container_sortoptions_recursive", "container_sortoptions_manual_sort_mode" }));

    using dravo::config::EClientOption;
    // Recursive sorting is on but its warning is off, so the choice goes out directly and no
    // dialog is made.
    m_Rig.containers.pOptions->setBoolOption(EClientOption::containerSortRecursive, true);
    m_Rig.containers.pOptions->setBoolOption(EClientOption::containerSortRecursiveShowWarningAgain, false);
    emit menuEntry("container_sortoptions_by_weight_descending")->triggered();
    ASSERT_EQ(m_ContainerActions.size(), 1u);
    EXPECT_EQ(m_ContainerActions[0].sort().sort_kind(), 3);
    EXPECT_EQ(window(2).confirmationDialog(), nullptr);

    m_Rig.containers.pOptions->setBoolOption(EClientOption::containerSortRecursiveShowWarningAgain, true);
    window(2).onShowConfigurationMenu();
    emit menuEntry("container_sortoptions_by_name_ascending")->triggered();
    // The count is still 1: with the warning on, nothing is sent until the player agrees.
    EXPECT_EQ(m_ContainerActions.size(), 1u);
    ASSERT_NE(window(2).confirmationDialog(), nullptr);
    // The false answers whether to show the warning again. Agreeing sends the sort that was
    // waiting and switches the option off.
    emit window(2).confirmationDialog()->yesClicked(false);
    ASSERT_EQ(m_ContainerActions.size(), 2u);
    EXPECT_EQ(m_ContainerActions[1].sort().sort_kind(), 0);
    EXPECT_FALSE(
        m_Rig.containers.pOptions->getBoolOption(EClientOption::containerSortRecursiveShowWarningAgain));
}

TEST_F(ContainerWindowTest, ManualSortModeIsOneFlagForAllWindowsAndEveryWindowHearsOfIt)
{
    TContainerMessageBytes backpack = bagWith(2, {});
    backpack.sortable = true;
    open(backpack);
    open(bagWith(3, {}));
    // One spy per window, the second on a container that cannot be sorted. It must be told as
    // well, even though its own answer stays false.
    QSignalSpy first(&window(2), &TContainerController::containerPropertyChanged);
    QSignalSpy second(&window(3), &TContainerController::containerPropertyChanged);
    m_Rig.storageController.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
        dravo::input::EGameActionType::ToggleManualSortMode));
    // The flag lives in the storage and not in a window; each window combines it with whether its
    // container is sortable.
    EXPECT_TRUE(m_Rig.containers.pStorage->isInManualSortMode());
    EXPECT_TRUE(window(2).isInManualSortMode());
    // Only a sortable container sorts by hand.
    EXPECT_FALSE(window(3).isInManualSortMode());
    // Checked without running the event loop, so this announcement is sent at once and not
    // gathered until the next turn as content changes are.
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
}

TEST_F(ContainerWindowTest, ASessionChangeDropsEveryWindow)
{
    open(bagWith(2, {}));
    m_Rig.storageController.setGameSession(nullptr);
    EXPECT_TRUE(m_Rig.storageController.windows().empty());
    // The rig can still deliver the message to the storage, but the controller has let go of the
    // session and must not make a window for it.
    open(bagWith(3, {}));
    EXPECT_TRUE(m_Rig.storageController.windows().empty());
}

} // namespace
