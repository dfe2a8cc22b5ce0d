/*
 * Tests the inventory panel's controller with a real container storage, real providers and a real
 * mouse mapper behind a mocked game session. Tests either change the storage and read the panel's
 * slot entries, or call the panel's slot handlers and read the actions it publishes. The fixture's
 * constructor makes the connections for both paths. The controllers for the context menu, dragging
 * and the cursor are created in the tests that need them.
 */
#include "AppearancesWriter.h"
#include "SidebarTestWindow.h"
#include "TIgnoredEventFilterModes.h"
#include "appearances/factory/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "config/clientoptions/TClientOptions.h"
#include "container/providers/TContainerGameActionProvider.h"
#include "container/providers/TContainerRenderProvider.h"
#include "container/qml/TContainerSlotQmlInformation.h"
#include "container/storage/TContainerStorage.h"
#include "container/storage/TInventoryContainer.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "creatures/storage/TCreatureStorage.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/cursor/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/gameactioncontexts/TLocationInventoryGameActionContext.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/IGameAction.h"
#include "input/gameactions/ObjectGameActions.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "inputhandling/providers/TGenericObjectGameActionProvider.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/SharedStructures.pb.h"
#include "shared/clock/TClockService.h"
#include "support/Eventually.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

namespace ids = dravo::assetgenerator::generatedappearances;
using dravo::container::TContainerSlotQmlInformation;
using dravo::container::TPlayerInventoryAndStatusController;
using dravo::input::IGameAction;
using ::testing::NiceMock;
using ::testing::Return;

// The members are initialised in the order of their declaration and several take earlier ones: the
// providers need the storage, the panel needs the options and the spy needs the panel. Keep that
// order when adding or moving a member.
class InventorySlotsTest : public ::testing::Test {
protected:
    InventorySlotsTest()
    {
        // QSignalSpy keeps signal arguments as QVariants, so the pointer type has to be known to
        // Qt's meta-type system before published() can take the actions back out.
        qRegisterMetaType<std::shared_ptr<IGameAction>>();
        // The table is stored for the scheme first and then the scheme is applied. The hovering
        // test repeats both steps to switch to another scheme.
        m_pMapper->setSchemeMappings(dravo::input::ControlSchemeClassic,
            dravo::input::TMouseInputToGameActionMapper::classicMappings());
        m_pMapper->applyControlAndLootScheme(dravo::input::ControlSchemeClassic, 0);
        // These defaults have to be in place before connectToGameSession below, because a getter
        // without one returns an empty pointer. NiceMock keeps calls without an expectation from
        // printing warnings.
        ON_CALL(*m_pSession, getContainerStorage()).WillByDefault(Return(m_pStorage));
        ON_CALL(*m_pSession, getContainerGameActionProvider()).WillByDefault(Return(m_pProvider));
        ON_CALL(*m_pSession, getContainerRenderProvider()).WillByDefault(Return(m_pRenderProvider));
        m_Panel.setMouseMapper(m_pMapper);
        m_Panel.attachPanelQuickItem(m_pItem);
        m_Panel.connectToGameSession(m_pSession);
    }

    // Writes to the storage and not to the panel, so whatever a slot entry shows afterwards has
    // reached it through the panel's connection to the inventory.
    void put(std::int32_t slot, std::uint16_t typeID)
    {
        dravo::appearances::TObjectAppearanceInstanceTypeID type;
        type.m_TypeID = typeID;
        inventory().setObject(slot,
            m_Generated.pFactory->createObjectInstanceFromTypeID(
                type, dravo::appearances::TAnimationInfo {}));
    }
    // Looks in m_pStorage, the first session's storage, also after a test has connected the panel
    // to a later session.
    dravo::container::TInventoryContainer &inventory() { return *m_pStorage->getInventoryContainer(); }
    // The action types the panel published, oldest first.
    dravo::input::TGameActionTypes published() const
    {
        dravo::input::TGameActionTypes types {};
        // Each recorded signal is a list of arguments, and the action is the first of them. Tests
        // clear m_Published between steps so that the result covers one step.
        for (const QList<QVariant> &arguments : m_Published)
            types.push_back(arguments.at(0).value<std::shared_ptr<IGameAction>>()->getActionType());
        return types;
    }

    TGeneratedAppearances m_Generated = makeGeneratedAppearances();
    std::shared_ptr<dravo::container::TContainerStorage> m_pStorage =
        std::make_shared<dravo::container::TContainerStorage>();
    // Shares m_pStorage with the render provider and the session, so clicks and slot pictures
    // refer to the same objects.
    std::shared_ptr<dravo::container::TContainerGameActionProvider> m_pProvider =
        std::make_shared<dravo::container::TContainerGameActionProvider>(nullptr, m_pStorage, nullptr,
            nullptr,
            std::make_shared<dravo::input::TGenericObjectGameActionProvider>(
                std::make_shared<dravo::creatures::TCreatureStorage>(), nullptr, nullptr, nullptr, nullptr),
            m_Generated.pManager);
    std::shared_ptr<dravo::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<dravo::input::TMouseInputToGameActionMapper>();
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::shared_ptr<dravo::container::TContainerRenderProvider> m_pRenderProvider =
        std::make_shared<dravo::container::TContainerRenderProvider>(m_pStorage, m_pOptions);
    // The panel owns its item from the attachment on.
    QQuickItem *m_pItem = new QQuickItem;
    TPlayerInventoryAndStatusController m_Panel { m_pOptions };
    QSignalSpy m_Published { &m_Panel, &TPlayerInventoryAndStatusController::publishGameAction };
};

TEST_F(InventorySlotsTest, TheItemGetsOneEntryPerSlotWithTheEmptySlotsPicture)
{
    // A plain QQuickItem declares no such property, so the model can be there only because the
    // panel set it when the item was attached.
    const QList<QObject *> model =
        m_pItem->property("inventoryContainerSlotsModel").value<QList<QObject *>>();
    // Fatal on failure, since the checks below index the model up to 11.
    ASSERT_EQ(model.size(), 12);
    const auto background = [&model](int slot) {
        return qobject_cast<TContainerSlotQmlInformation *>(model.at(slot))->backgroundImage();
    };
    // Entry 0 has no picture but keeps its place in the list, so that an entry's index equals its
    // slot number.
    EXPECT_EQ(background(0), "");
    EXPECT_EQ(background(1), "/images/inventory-head.png");
    EXPECT_EQ(background(10), "/images/inventory-hip.png");
    EXPECT_EQ(background(11), "/images/inventory-store-inbox.png");
    EXPECT_EQ(m_pItem->property("panelController").value<QObject *>(), &m_Panel);
}

TEST_F(InventorySlotsTest, EntriesFollowTheInventoryAndOnlyTheTouchedOneAnnounces)
{
    // Both references are taken once and used to the end, also across the change of session. The
    // test therefore relies on the panel updating its entries in place instead of creating new
    // ones.
    TContainerSlotQmlInformation &neck = *m_Panel.slotInfos().at(2);
    TContainerSlotQmlInformation &back = *m_Panel.slotInfos().at(3);
    QSignalSpy neckChanged(&neck, &TContainerSlotQmlInformation::appearanceChanged);
    QSignalSpy backChanged(&back, &TContainerSlotQmlInformation::appearanceChanged);
    put(3, ids::Bag);
    EXPECT_EQ(back.objectID(), ids::Bag);
    EXPECT_EQ(backChanged.count(), 1);
    EXPECT_EQ(neckChanged.count(), 0);
    EXPECT_EQ(back.slotID(), 3u);

    // A null object empties the slot. The entry then reports the ID 0 and announces the change
    // like any other, which brings the count to 2.
    inventory().setObject(3, nullptr);
    EXPECT_EQ(back.objectID(), 0u);
    EXPECT_EQ(backChanged.count(), 2);

    // A later session's inventory replaces the shown one.
    put(3, ids::Bag);
    const auto pLaterSession = std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    const auto pLaterStorage = std::make_shared<dravo::container::TContainerStorage>();
    ON_CALL(*pLaterSession, getContainerStorage()).WillByDefault(Return(pLaterStorage));
    // The later render provider has to read the later storage; with the first one it would go on
    // describing the old inventory.
    ON_CALL(*pLaterSession, getContainerRenderProvider())
        .WillByDefault(
            Return(std::make_shared<dravo::container::TContainerRenderProvider>(pLaterStorage, m_pOptions)));
    m_Panel.connectToGameSession(pLaterSession);
    // The first storage still holds the bag in slot 3, so the 0 can come only from the empty
    // inventory of the later session.
    EXPECT_EQ(back.objectID(), 0u);
    // Goes into the old session's inventory, as put() does not follow the reconnection.
    put(3, ids::Rope);
    EXPECT_EQ(back.objectID(), 0u) << "the old session's inventory is no longer followed";
}

TEST_F(InventorySlotsTest, ClicksRunTheMouseMappingsActionForTheSlot)
{
    put(6, ids::Sword);
    put(11, ids::Bag);
    struct Case {
        const char *name;
        int slot;
        int button;
        int modifiers;
        dravo::input::TGameActionTypes published {};
    };
    // The slot's content and the mapping decide together. The same right click gives Use for the
    // sword in slot 6, Open for the bag in slot 11 and an empty list for slot 5, where no object
    // lies. A plain left click has no action in the classic mappings, so it publishes nothing
    // although slot 6 is filled.
    const Case cases[] = {
        { "right click uses", 6, Qt::RightButton, Qt::NoModifier, { dravo::input::EGameActionType::Use } },
        { "shift click looks", 6, Qt::LeftButton, Qt::ShiftModifier,
            { dravo::input::EGameActionType::Look } },
        { "a container opens", 11, Qt::RightButton, Qt::NoModifier, { dravo::input::EGameActionType::Open } },
        { "an empty slot offers nothing", 5, Qt::RightButton, Qt::NoModifier, {} },
        { "no mapping, no action", 6, Qt::LeftButton, Qt::NoModifier, {} },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        // Without this the actions of the earlier rows would still be in the list and the
        // comparison would fail from the second row on.
        m_Published.clear();
        m_Panel.onSlotClicked(test.slot, test.button, test.modifiers);
        EXPECT_EQ(published(), test.published);
    }

    m_Published.clear();
    // Gives OpenInNewWindow, whereas the right click on slot 11 above gave Open.
    m_Panel.onStoreInboxButtonClicked();
    EXPECT_EQ(published(), dravo::input::TGameActionTypes { dravo::input::EGameActionType::OpenInNewWindow });
    m_Published.clear();
    m_Panel.onSlotTargetSelected(6);
    EXPECT_EQ(published(), dravo::input::TGameActionTypes { dravo::input::EGameActionType::TargetSelected });
}

TEST_F(InventorySlotsTest, TheContextMenuListsTheSlotsActionsInItsOrder)
{
    TSidebarTestWindow window;
    // The menu is not handed to the panel, so it has to exist before the click that fills it. The
    // window is declared first because the menu uses its engine and root item and must be
    // destroyed before it.
    dravo::gamewindow::TContextMenuController menu(
        window.engine(), window.rootItem(), std::make_shared<TIgnoredEventFilterModes>());
    put(11, ids::Bag);
    // In the classic mappings a left click with Control asks for the menu. Showing it publishes no
    // action, which the checks for an empty list confirm.
    m_Panel.onSlotClicked(11, Qt::LeftButton, Qt::ControlModifier);
    QStringList entries;
    // Separators are counted here too: two actions, one separator and the loot entry make the
    // expected 4. The check is fatal because entry 2 is read next.
    for (const auto *pEntry : menu.entryItems())
        entries << pEntry->text();
    // Look and open in a new window, a separator, the loot containers; the
    // open in place, the move and the target pick are not menu entries.
    ASSERT_EQ(entries.size(), 4) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(menu.entryItems()[2]->isSeparator());
    EXPECT_TRUE(published().empty());

    // Beside a market, the bag is offered there after the trade.
    m_pStorage->setMarketAvailable(true);
    // The market flag does not alter the menu already filled, so the test clicks again to have it
    // built anew.
    m_Panel.onSlotClicked(11, Qt::LeftButton, Qt::ControlModifier);
    entries.clear();
    // Separators are written as a dash so that one comparison covers their positions as well. The
    // market entry brings its own separator, which turns the 4 entries into 6.
    for (const auto *pEntry : menu.entryItems())
        entries << (pEntry->isSeparator() ? QStringLiteral("-") : pEntry->text());
    // Both sides get their texts from the same translation IDs, so the comparison holds whatever
    // language is loaded, and also with none, when qtTrId returns the ID itself.
    EXPECT_EQ(entries,
        QStringList({ qtTrId("context_look"), qtTrId("context_open_new_window"), QStringLiteral("-"),
            qtTrId("context_trade_via_market"), QStringLiteral("-"), qtTrId("managecontainer_caption") }))
        << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(published().empty());
}

// A pile dragged from one slot to another moves whole unless the option
// asks for the amount; the drop names the slot it landed on.
TEST_F(InventorySlotsTest, ADropOnASlotMovesTheDraggedObjectThere)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nItem {}", QUrl());
    // The drag controller is published to the QML engine and not handed to the panel. The
    // fixture's item was made with plain new and belongs to no engine, so it is exchanged for one
    // created through this engine.
    m_Panel.detachPanelQuickItem();
    m_Panel.attachPanelQuickItem(qobject_cast<QQuickItem *>(component.create()));
    dravo::gamewindow::TDragAndDropController dragAndDrop(nullptr, nullptr);
    dragAndDrop.publishTo(&engine);
    // The count of 57 travels in the cumulative_object extension of the message and is the amount
    // that the move has to name later.
    inventory().setObject(10,
        m_Generated.pFactory->createObjectInstanceFromProtocol(
            [] {
                dravo::protobuf::protocol::AppearanceInstance coins;
                coins.set_type_id(ids::GoldCoin);
                coins.MutableExtension(dravo::protobuf::protocol::cumulative_object)->set_count(57);
                return coins;
            }(),
            dravo::worldmap::TWorldMapCoordinate(0, 0, 0), {}));

    for (const bool moveAllByDefault : { true, false }) {
        SCOPED_TRACE(moveAllByDefault);
        // Set while the panel is connected, so each round also shows that a drop follows the
        // current value of the option.
        m_pOptions->setBoolOption(
            dravo::config::EClientOption::dragAndDropDefaultActionIsMoveAll, moveAllByDefault);
        m_Published.clear();
        // The drag remembers the source, slot 10, and the drop supplies the target, slot 2.
        // Dropping just publishes an action and moves nothing in the storage, so the pile still
        // lies in slot 10 for the second round.
        m_Panel.onSlotStartDrag(10, nullptr);
        m_Panel.onSlotDragDropped(2);
        ASSERT_EQ(m_Published.size(), 1);
        const auto pAction = m_Published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
        // With the option off, a different action is published in place of the move, so the casts
        // and the amount below do not apply to this round.
        if (!moveAllByDefault) {
            EXPECT_NE(pAction->getActionType(), dravo::input::TGameActionMoveObject::ActionType)
                << "the amount is asked for";
            continue;
        }
        const auto pMove = std::dynamic_pointer_cast<dravo::input::TGameActionMoveObject>(pAction);
        ASSERT_TRUE(pMove);
        EXPECT_EQ(pMove->getAmount(), 57);
        const auto *pFrom = dynamic_cast<const dravo::input::TLocationInventoryGameActionContext *>(
            pMove->getLocation().get());
        const auto *pTo = dynamic_cast<const dravo::input::TLocationInventoryGameActionContext *>(
            pMove->getDestination().get());
        // Both ends of the move must be inventory locations; the casts give null for any other
        // kind, and the slots are read right after this.
        ASSERT_TRUE(pFrom && pTo);
        EXPECT_EQ(pFrom->getSlot(), 10);
        EXPECT_EQ(pTo->getSlot(), 2);
    }
    m_Published.clear();
    // No drag has started since the last drop, so there is nothing left to move.
    m_Panel.onSlotDragDropped(2);
    EXPECT_TRUE(m_Published.isEmpty()) << "a drop takes the dragged object once";
}

// The remaining time of an expiring object shows while the option asks for
// it, also after the panel got a new item; other slot texts stay.
TEST_F(InventorySlotsTest, ExpiryTextsFollowTheOption)
{
    // The torch in slot 9 has a remaining time and the coins in slot 10 have a count. The pile
    // serves as the control: its text must stay while the option hides the torch's.
    inventory().setObject(
        9, m_Generated.pFactory->createExpireObjectInstance(ids::BurningTorch, 90 * 1000, false, false, {}));
    inventory().setObject(10, m_Generated.pFactory->createCumulativeObjectInstance(ids::GoldCoin, 57, {}));
    // Held across the exchange of the item below, which works because the entries belong to the
    // panel and not to the attached item.
    const TContainerSlotQmlInformation &finger = *m_Panel.slotInfos().at(9);
    EXPECT_FALSE(finger.text().isEmpty()) << "the option is on by default";

    // The item is exchanged before the option changes, so the test fails if detaching also ends
    // the panel's link to the option.
    m_Panel.detachPanelQuickItem();
    m_Panel.attachPanelQuickItem(new QQuickItem);
    m_pOptions->setBoolOption(dravo::config::EClientOption::showExpireInInventory, false);
    EXPECT_EVENTUALLY(finger.text().isEmpty());
    EXPECT_EQ(m_Panel.slotInfos().at(10)->text(), "57") << "a pile's count is no expiry";
    m_pOptions->setBoolOption(dravo::config::EClientOption::showExpireInInventory, true);
    EXPECT_EVENTUALLY(!finger.text().isEmpty());
}

// The cursor over a slot tells what a left click would do there, and it
// follows the slot's content while the pointer stays.
TEST_F(InventorySlotsTest, HoveringASlotShowsTheCursorOfItsLeftClick)
{
    using dravo::gamewindow::TMouseCursorController;
    // Like the menu and the drag controller in the tests above, the cursor controller is not
    // passed to the panel and has to exist before the first hover.
    TMouseCursorController cursor(m_pOptions, std::make_shared<::shared::TClockService>(0));
    // The classic mappings have no action for a plain left click, so hovering would have nothing
    // to show. This scheme gives that click a meaning.
    m_pMapper->setSchemeMappings(dravo::input::ControlSchemeLeftSmartClick,
        dravo::input::TMouseInputToGameActionMapper::leftSmartClickMappings());
    m_pMapper->applyControlAndLootScheme(dravo::input::ControlSchemeLeftSmartClick, 0);
    put(5, ids::Rope);

    // A smart click on an object that is not usable looks at it.
    m_Panel.onSlotEntered(5);
    EXPECT_EQ(cursor.chooseCursorID(), TMouseCursorController::CURSOR_LOOK);
    // No enter event follows this change or the next one. The cursor has to change because the
    // content of the hovered slot did.
    inventory().setObject(5, nullptr);
    EXPECT_EQ(cursor.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT);
    put(5, ids::Rope);
    EXPECT_EQ(cursor.chooseCursorID(), TMouseCursorController::CURSOR_LOOK);

    // Leaving another slot keeps the hovered one; leaving it ends the region.
    m_Panel.onSlotExited(4);
    // The exit from slot 4 just before must be ignored while slot 5 is hovered; otherwise a late
    // exit from one slot would end the hovering of the slot entered after it.
    m_Panel.onSlotExited(5);
    // Gives the region a cursor by hand. It would show up as CURSOR_USE if the region still
    // counted as entered, so the default cursor below proves that the exit ended it.
    cursor.setCursorForRegion(TMouseCursorController::REGION_CONTAINER, TMouseCursorController::CURSOR_USE);
    // A change in a slot that the pointer has left must not bring the region back.
    inventory().setObject(5, nullptr);
    EXPECT_EQ(cursor.chooseCursorID(), TMouseCursorController::CURSOR_DEFAULT) << "no region entered";
}

} // namespace
