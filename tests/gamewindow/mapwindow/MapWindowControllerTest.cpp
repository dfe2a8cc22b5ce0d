/*
 * Runs the map window controller on a real QML pane with simulated mouse input and checks which
 * game actions it publishes. The fixture replaces the game's action provider and picker with fixed
 * answers, so a click travels from the window through the control scheme to an offered action, and
 * the point it was asked at can be compared. Drag and drop, target selection, hover marks, lens
 * help, zoom and tutorial markers are tested on the same setup. Later tests build panes of their
 * own to cover missing items and the light map blend. The graphics backend is a global value that
 * has to be set before a pane is created.
 */
#include "config/clientoptions/TClientOptions.h"
#include "gamewindow/FrameTestWindow.h"
#include "gamewindow/TIgnoredEventFilterModes.h"
#include "gamewindow/contextmenu/TContextMenuController.h"
#include "gamewindow/contextmenu/TContextMenuEntryItem.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/mapwindow/TWorldMapTutorialMarkerOverlayController.h"
#include "gamewindow/targetselection/TTargetSelectionController.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateContext.h"
#include "input/gameactioncontexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TutorialGameActions.h"
#include "inputhandling/mouse/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/items/TLenshelpManager.h"
#include "renderer/GraphicsBackend.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/picker/TWorldMapGameActionProvider.h"
#include "renderer/picker/TWorldMapPicker.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "support/LogCapture.h"
#include "support/TMockGameSession.h"
#include "worldmap/viewport/TWorldMapViewport.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace dravo;
using gamewindow::TContextMenuController;
using gamewindow::TMapWindowController;
using input::IGameAction;
using input::TGameActionList;
using ::testing::NiceMock;
using ::testing::Return;
using worldmap::TWorldMapCoordinate;

// The map window is exactly 480 x 352 in this pane: scale 1.
const QByteArray PaneQml = R"(
import QtQuick 2.15
import "qrc:/qml"
Item {
    MapWindowPane { objectName: "mapWindowPane"; anchors.fill: parent }
}
)";
// The pane is 10 larger than the map window in each direction: 490 - 480 and 362 - 352. Tests use
// the point 2 in from the lower right corner as one outside the map window.
constexpr int PaneWidth = 490;
constexpr int PaneHeight = 362;

// Offers a fixed list of actions wherever it is asked, and remembers where.
class TOfferedActions : public worldmap::TWorldMapGameActionProvider {
public:
    // The base class gets null for its collaborators, so tests rely on the overridden
    // getGameActions() alone.
    TOfferedActions()
        : TWorldMapGameActionProvider(nullptr, nullptr)
    {
    }

    // The position is noted even when no actions are set, so an empty m_Positions proves that
    // nobody asked.
    TGameActionList getGameActions(const QPoint &position) const override
    {
        m_Positions.push_back(position);
        return m_Actions;
    }

    TGameActionList m_Actions;
    // Mutable because the overridden method is const and still has to record.
    mutable std::vector<QPoint> m_Positions;
};

// Picks the floor-7 field under a scene point.
class TFloorSevenPicker : public worldmap::TWorldMapPicker {
public:
    TFloorSevenPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }

    // Reverses the offset set up by the fixture's camera. The scene point (554, 904) gives 554 /
    // 32 - 7 = 10 and 904 / 32 - 7 = 21, so the field (10, 21, 7). The integer division drops the
    // position within the field.
    std::optional<TPickedField> pickField(const QPoint &position) const override
    {
        return TPickedField(TWorldMapCoordinate(position.x() / 32 - 7, position.y() / 32 - 7, 7), nullptr);
    }
};

// Remembers the marks the map window sets on the drawn world.
class TMarkRecorder : public worldmap::TWorldMapRenderProvider {
public:
    TMarkRecorder()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }

    void setHighlightedCoordinate(const TWorldMapCoordinate &coordinate) override
    {
        m_Highlighted = coordinate;
    }
    // Clearing is recorded as (0, 0, 0) and not as an empty optional, so that a test can tell a
    // mark taken away from a mark never touched.
    void clearHighlightedCoordinate() override { m_Highlighted = TWorldMapCoordinate(0, 0, 0); }

    // Empty until the first call, and again after a test resets it.
    std::optional<TWorldMapCoordinate> m_Highlighted;
};

// Changes just the installing of gesture filters and leaves the rest to the base class.
class TNoEventFilterModes : public TIgnoredEventFilterModes {
public:
    // The drag and drop gestures still need their filters.
    void setGestureFilterInstalled(QObject *pFilter, bool installed) override
    {
        // A filter on the application object sees events before the objects they are sent to, so a
        // gesture can be followed beyond the item where it began.
        if (installed)
            QCoreApplication::instance()->installEventFilter(pFilter);
        else
            QCoreApplication::instance()->removeEventFilter(pFilter);
    }
};

// Makes a new object on each call. A test that checks for the very same action has to keep the
// pointer.
std::shared_ptr<IGameAction> simpleAction(input::EGameActionType type)
{
    return std::make_shared<input::gameactions::TGameActionSimple>(type);
}

// Gives the move a source and an amount but no destination, which is left for the drop to supply.
std::shared_ptr<input::TGameActionMoveObject> moveFrom(const TWorldMapCoordinate &field, std::uint8_t amount)
{
    return std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(field, 1), nullptr,
        amount, nullptr);
}

// Reduces actions to their types, so that one comparison with a list checks number, order and kind
// together.
dravo::input::TGameActionTypes typesOf(const std::vector<std::shared_ptr<IGameAction>> &actions)
{
    dravo::input::TGameActionTypes types {};
    for (const auto &pAction : actions)
        types.push_back(pAction->getActionType());
    return types;
}

// Holds the controller with the objects around it. A test usually sets m_pOffered->m_Actions,
// sends mouse events to window() at a point from at(), and reads m_Published.
class MapWindowControllerTest : public ::testing::Test {
protected:
    MapWindowControllerTest()
    {
        // This component is compiled but never created. It is here so that a mistake in the QML
        // file is reported with its own error text.
        QQmlComponent pane(m_window.engine(), QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        EXPECT_FALSE(pane.isError()) << qPrintable(pane.errorString());
        // The window and its item both get the size: mouse events are sent to the window, while
        // the pane is laid out in the item.
        m_window.window()->resize(PaneWidth, PaneHeight);
        m_window.gameWindowItem()->setSize(QSizeF(PaneWidth, PaneHeight));
        m_window.engine()->rootContext()->setContextProperty(
            QStringLiteral("dravoDragAndDropController"), &m_dragAndDrop);
        // Waits until the window is really shown, before any test sends mouse events to it.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.window()));

        // All three schemes are registered here, so a test can switch with
        // applyControlAndLootScheme() alone.
        m_pMapper->setSchemeMappings(
            input::ControlSchemeClassic, input::TMouseInputToGameActionMapper::classicMappings());
        m_pMapper->setSchemeMappings(
            input::ControlSchemeLegacy, input::TMouseInputToGameActionMapper::legacyMappings());
        m_pMapper->setSchemeMappings(input::ControlSchemeLeftSmartClick,
            input::TMouseInputToGameActionMapper::leftSmartClickMappings());
        m_pMapper->applyControlAndLootScheme(input::ControlSchemeClassic, input::LootSchemeRightClick);

        // The view's top-left field is (10, 20, 7): the map window's point
        // (0, 0) lies at scene point (32 * 17, 32 * 27).
        m_pCamera->setTopLeftSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(320, 640, 7));
        // The defaults have to stand before the session is connected at the end. No render
        // provider is among them, so tests that need one add it and connect again.
        ON_CALL(*m_pSession, getWorldMapCamera()).WillByDefault(Return(m_pCamera));
        ON_CALL(*m_pSession, getWorldMapViewport()).WillByDefault(Return(m_pViewport));
        ON_CALL(*m_pSession, getWorldMapGameActionProvider()).WillByDefault(Return(m_pOffered));
        ON_CALL(*m_pSession, getWorldMapPicker()).WillByDefault(Return(m_pPicker));

        // Connected before the session is given, so an action published while connecting would be
        // recorded too.
        QObject::connect(&m_controller, &TMapWindowController::publishGameAction,
            [this](std::shared_ptr<IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
        m_controller.connectWorldMapToGameSession(m_pSession);
    }

    QQuickItem *pane() const { return m_window.item("mapWindowPane"); }
    // A window point of the map window.
    QPoint at(int x, int y) const
    {
        // Goes through the item's own mapping, so tests do not depend on where the frame places
        // the map window or on its scale.
        return m_controller.mapWindowItem()->mapToScene(QPointF(x, y)).toPoint();
    }
    QWindow *window() { return m_window.window(); }

    // Before the pane is made from QML. The test windows draw with the
    // software scene graph, and the client is told so at its start.
    static bool useSoftwareSceneGraph()
    {
        // Writes a global value, so it affects whatever is created afterwards in the same process.
        renderer::graphicsBackendValue = renderer::GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH;
        // The result has no meaning of its own. It lets the call serve as the initializer of a
        // member.
        return true;
    }

    // Has to stay ahead of m_window, since members are initialized in the order of their
    // declaration and the window creates the pane.
    bool m_SoftwareSceneGraph = useSoftwareSceneGraph();
    TFrameTestWindow m_window { PaneQml };
    // Tests reach this menu through TContextMenuController::instance(), the way the click handling
    // finds it without being given a pointer.
    TContextMenuController m_menu { m_window.engine(), m_window.window()->contentItem(),
        std::make_shared<TNoEventFilterModes>() };
    gamewindow::TDragAndDropController m_dragAndDrop { m_window.gameWindowItem(), nullptr };
    // Shared with the controller, so an option set in the middle of a test takes effect there.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera = std::make_shared<renderer::TWorldMapCamera>();
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport =
        std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<TOfferedActions> m_pOffered = std::make_shared<TOfferedActions>();
    std::shared_ptr<TFloorSevenPicker> m_pPicker = std::make_shared<TFloorSevenPicker>();
    std::shared_ptr<NiceMock<test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<test::TMockGameSession>>();
    // Comes after the window, options and mapper it is built from. It starts without a session;
    // the constructor connects one.
    TMapWindowController m_controller { m_window.engine(), pane(), m_pOptions, m_pMapper };
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(MapWindowControllerTest, ThePaneShowsTheMapAtScaleOneAndAsksTheProviderAtTheSceneSubfield)
{
    EXPECT_EQ(pane()->property("mapWindowController").value<QObject *>(), &m_controller);
    EXPECT_EQ(m_controller.mapWindowItem()->size(), QSizeF(480, 352));
    EXPECT_DOUBLE_EQ(pane()->property("mapWindowScaleFactor").toDouble(), 1.0);

    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent) };
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(5, 40));
    // One click asks the provider exactly once.
    ASSERT_EQ(m_pOffered->m_Positions.size(), 1U);
    // The point (5, 40) of the map window becomes (549, 904) in the scene: the view's top-left
    // corner plus the offset, at scale 1.
    EXPECT_EQ(m_pOffered->m_Positions.front(), QPoint(32 * 17 + 5, 32 * 27 + 40));
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), m_pOffered->m_Actions.front()) << "the offered action itself";
}

// One row of the click table. The name becomes part of the test's name, so it has to be unique and
// may hold only characters that GoogleTest accepts there.
struct ClickCase {
    const char *name;
    std::uint8_t scheme;
    // Chooses which list is offered, CreatureField or ItemField.
    bool creature;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    // None: nothing is published; the context menu's type: the menu opens.
    std::optional<input::EGameActionType> published;
};

// A usable item, and a creature, as the map offers them.
const input::TGameActionTypes ItemField { input::EGameActionType::PlayerMovementIntent,
    input::EGameActionType::BrowseField, input::EGameActionType::ContextMenu,
    input::EGameActionType::SmartClick, input::EGameActionType::Look, input::EGameActionType::Use,
    input::EGameActionType::PlayerTradeItem, input::EGameActionType::MoveObject,
    input::EGameActionType::TargetSelected, input::EGameActionType::HighlightCreature };
// Offers Attack but not Use, while ItemField offers Use but not Attack. This difference lets the
// same right click in the classic scheme end in Attack on one and Use on the other.
const input::TGameActionTypes CreatureField { input::EGameActionType::PlayerMovementIntent,
    input::EGameActionType::ContextMenu, input::EGameActionType::SmartClick, input::EGameActionType::Look,
    input::EGameActionType::Attack, input::EGameActionType::MoveObject,
    input::EGameActionType::TargetSelected, input::EGameActionType::HighlightCreature };

class MapWindowClickTest : public MapWindowControllerTest,
                           public ::testing::WithParamInterface<ClickCase> { };

// Sends one click and checks both outlets, the published actions and the context menu, so a click
// that does too much fails as well as one that does nothing.
TEST_P(MapWindowClickTest, AClickRunsWhatTheControlSchemeMapsItTo)
{
    const ClickCase &c = GetParam();
    // Replaces the classic scheme chosen in the fixture's constructor. The loot scheme is the same
    // for each row.
    m_pMapper->applyControlAndLootScheme(c.scheme, input::LootSchemeRightClick);
    for (const input::EGameActionType type : c.creature ? CreatureField : ItemField)
        m_pOffered->m_Actions.push_back(simpleAction(type));

    QTest::mouseClick(window(), c.button, c.modifiers, at(100, 100));
    // An empty optional compares unequal to a value, so a row that expects nothing does not count
    // as opening the menu.
    const bool opensMenu = c.published == input::EGameActionType::ContextMenu;
    if (!c.published || opensMenu) {
        // The message is evaluated only when the check fails, and then the list has a first
        // element, so front() is not called on an empty one.
        EXPECT_TRUE(m_Published.empty()) << typesOf(m_Published).front();
    } else {
        ASSERT_EQ(m_Published.size(), 1U);
        EXPECT_EQ(m_Published.front()->getActionType(), *c.published);
    }
    // Checked for each row, so a menu that opens beside a published action is noticed too.
    EXPECT_EQ(!TContextMenuController::instance()->entryItems().empty(), opensMenu);
}

std::string clickCaseName(const ::testing::TestParamInfo<ClickCase> &info)
{
    return info.param.name;
}

// Rows that differ in one respect belong together: Alt with the left button in the classic scheme
// attacks a creature, but on an item, where no Attack is offered, it publishes nothing.
INSTANTIATE_TEST_SUITE_P(PerScheme, MapWindowClickTest,
    ::testing::Values(
        // Classic: left walks, right does the smart thing (attack, else use).
        ClickCase { "ClassicLeftWalks", input::ControlSchemeClassic, false, Qt::LeftButton, {},
            input::EGameActionType::PlayerMovementIntent },
        ClickCase { "ClassicShiftLeftLooks", input::ControlSchemeClassic, false, Qt::LeftButton,
            Qt::ShiftModifier, input::EGameActionType::Look },
        ClickCase { "ClassicCtrlLeftOpensTheMenu", input::ControlSchemeClassic, false, Qt::LeftButton,
            Qt::ControlModifier, input::EGameActionType::ContextMenu },
        ClickCase { "ClassicAltLeftAttacksACreature", input::ControlSchemeClassic, true, Qt::LeftButton,
            Qt::AltModifier, input::EGameActionType::Attack },
        ClickCase { "ClassicAltLeftOnAnItemDoesNothing", input::ControlSchemeClassic, false, Qt::LeftButton,
            Qt::AltModifier, std::nullopt },
        ClickCase { "ClassicRightUsesAnItem", input::ControlSchemeClassic, false, Qt::RightButton, {},
            input::EGameActionType::Use },
        ClickCase { "ClassicRightAttacksACreature", input::ControlSchemeClassic, true, Qt::RightButton, {},
            input::EGameActionType::Attack },
        // Legacy: left walks, right opens the menu, Ctrl uses, Alt attacks.
        ClickCase { "LegacyLeftWalks", input::ControlSchemeLegacy, true, Qt::LeftButton, {},
            input::EGameActionType::PlayerMovementIntent },
        ClickCase { "LegacyCtrlLeftUses", input::ControlSchemeLegacy, false, Qt::LeftButton,
            Qt::ControlModifier, input::EGameActionType::Use },
        ClickCase { "LegacyAltLeftAttacks", input::ControlSchemeLegacy, true, Qt::LeftButton, Qt::AltModifier,
            input::EGameActionType::Attack },
        ClickCase { "LegacyRightOpensTheMenu", input::ControlSchemeLegacy, true, Qt::RightButton, {},
            input::EGameActionType::ContextMenu },
        ClickCase { "LegacyCtrlRightUses", input::ControlSchemeLegacy, false, Qt::RightButton,
            Qt::ControlModifier, input::EGameActionType::Use },
        // Left smart click: the provider's smart click, walking on Ctrl.
        ClickCase { "SmartLeftRunsTheSmartClick", input::ControlSchemeLeftSmartClick, false, Qt::LeftButton,
            {}, input::EGameActionType::SmartClick },
        ClickCase { "SmartShiftLeftLooks", input::ControlSchemeLeftSmartClick, true, Qt::LeftButton,
            Qt::ShiftModifier, input::EGameActionType::Look },
        ClickCase { "SmartCtrlLeftWalks", input::ControlSchemeLeftSmartClick, true, Qt::LeftButton,
            Qt::ControlModifier, input::EGameActionType::PlayerMovementIntent },
        ClickCase { "SmartRightOpensTheMenu", input::ControlSchemeLeftSmartClick, false, Qt::RightButton, {},
            input::EGameActionType::ContextMenu }),
    clickCaseName);

TEST_F(MapWindowControllerTest, LeftAndRightTogetherClickTheMiddleButton)
{
    // Classic: the middle button looks, with any modifiers dropped.
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        simpleAction(input::EGameActionType::Look) };
    // The second press comes while the first button is still held, which is what makes the two
    // count as one click. The order of the releases is the reverse of the presses.
    QTest::mousePress(window(), Qt::LeftButton, Qt::ShiftModifier, at(50, 50));
    QTest::mousePress(window(), Qt::RightButton, Qt::ShiftModifier, at(50, 50));
    QTest::mouseRelease(window(), Qt::RightButton, Qt::ShiftModifier, at(50, 50));
    EXPECT_TRUE(m_Published.empty()) << "nothing while a button is held";
    QTest::mouseRelease(window(), Qt::LeftButton, Qt::ShiftModifier, at(50, 50));
    // Exactly one action for two pressed buttons: neither the left nor the right click may be
    // published on its own.
    EXPECT_EQ(typesOf(m_Published), dravo::input::TGameActionTypes { input::EGameActionType::Look });
}

TEST_F(MapWindowControllerTest, TheContextMenuListsTheOfferedActionsInItsLayout)
{
    // In this scheme a right click without modifiers opens the menu.
    m_pMapper->applyControlAndLootScheme(input::ControlSchemeLegacy, input::LootSchemeRightClick);
    // Walk, highlight and the menu itself have no place in the menu.
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        simpleAction(input::EGameActionType::ContextMenu),
        simpleAction(input::EGameActionType::AddToLootBlackWhitelist),
        simpleAction(input::EGameActionType::PlayerTradeItem), simpleAction(input::EGameActionType::Use),
        simpleAction(input::EGameActionType::ReportMapBug), simpleAction(input::EGameActionType::Look),
        simpleAction(input::EGameActionType::HighlightCreature) };
    QTest::mouseClick(window(), Qt::RightButton, {}, at(60, 60));

    // Notes 0 for an entry and 1 for a separator. Eight actions are offered and three have no
    // place, so five entries remain, with three separators between the four blocks. The order is
    // the menu's own: the loot list entry is offered third but comes last.
    std::vector<int> rows;
    for (const gamewindow::TContextMenuEntryItem *pEntry : TContextMenuController::instance()->entryItems())
        rows.push_back(pEntry->isSeparator() ? 1 : 0);
    // look, use | report | trade | loot list
    EXPECT_EQ(rows, (std::vector<int> { 0, 0, 1, 0, 1, 0, 1, 0 }));
    EXPECT_TRUE(m_Published.empty());

    // Emptied first, so that entries found after the next click could only come from that click.
    TContextMenuController::instance()->clearEntries();
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        simpleAction(input::EGameActionType::ContextMenu),
        simpleAction(input::EGameActionType::HighlightCreature) };
    QTest::mouseClick(window(), Qt::RightButton, {}, at(60, 60));
    EXPECT_TRUE(TContextMenuController::instance()->entryItems().empty()) << "no menu without entries";
}

// Pins the threshold from both sides: from x = 40 a move to 43 still publishes the click, and a
// move to 44 starts a drag and publishes nothing yet.
TEST_F(MapWindowControllerTest, ThreePixelsAreStillAClickFourStartADrag)
{
    const TWorldMapCoordinate source(20, 30, 7);
    // Kept in a variable because the dropped action's source is compared with it later.
    const auto pMove = moveFrom(source, 1);
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent), pMove };

    QTest::mousePress(window(), Qt::LeftButton, {}, at(40, 40));
    QTest::mouseMove(window(), at(43, 40));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(43, 40));
    EXPECT_EQ(typesOf(m_Published),
        dravo::input::TGameActionTypes { input::EGameActionType::PlayerMovementIntent });
    EXPECT_FALSE(m_dragAndDrop.isDragging());
    // Removes the walk of the first half, so the wait for the drop below cannot be satisfied by
    // it.
    m_Published.clear();

    QTest::mousePress(window(), Qt::LeftButton, {}, at(40, 40));
    QTest::mouseMove(window(), at(44, 40));
    // Fatal, because the rest of the test depends on a running drag.
    ASSERT_TRUE(m_dragAndDrop.isDragging());
    EXPECT_TRUE(m_Published.empty());
    // The drag asked at the press position, not where the drag began.
    EXPECT_EQ(m_pOffered->m_Positions.back(), QPoint(32 * 17 + 40, 32 * 27 + 40));

    // Dropped two fields right of where the map window starts.
    QTest::mouseMove(window(), at(2 * 32 + 5, 5));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(2 * 32 + 5, 5));
    // The drop may be published only after control returns to the event loop, so the test waits
    // for it instead of checking at once.
    ASSERT_TRUE(eventually([&] { return !m_Published.empty(); }));
    ASSERT_EQ(typesOf(m_Published), dravo::input::TGameActionTypes { input::EGameActionType::MoveObject });
    // The static cast is sound because the action's type has just been asserted.
    const auto pDropped = std::static_pointer_cast<input::TGameActionMoveObject>(m_Published.front());
    EXPECT_EQ(pDropped->getLocation(), pMove->getLocation());
    const auto pDestination =
        std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(pDropped->getDestination());
    ASSERT_TRUE(pDestination);
    // The release at (69, 5) lies at (613, 869) in the scene. The picker makes 613 / 32 - 7 = 12
    // and 869 / 32 - 7 = 20 of it, on floor 7.
    EXPECT_EQ(pDestination->getCoordinate(), TWorldMapCoordinate(10 + 2, 20, 7));
}

// One row of the drop table: the keys held, the option's value, and the action and amount expected
// from a stack of 5.
struct DropCase {
    const char *name;
    Qt::KeyboardModifiers modifiers;
    bool moveAllByDefault;
    input::EGameActionType type;
    // The amount in the move itself. When the dialog is shown, it is the amount of the move inside
    // it, before the player chooses.
    int amount;
};

class MapWindowDropTest : public MapWindowControllerTest, public ::testing::WithParamInterface<DropCase> { };

TEST_P(MapWindowDropTest, TheHeldKeysAndTheOptionDecideHowMuchMoves)
{
    const DropCase &c = GetParam();
    m_pOptions->setBoolOption(config::EClientOption::dragAndDropDefaultActionIsMoveAll, c.moveAllByDefault);
    // The amount 5 differs from 1, so moving the whole stack can be told from moving one piece.
    m_pOffered->m_Actions = { moveFrom(TWorldMapCoordinate(20, 30, 7), 5) };

    QTest::mousePress(window(), Qt::LeftButton, {}, at(40, 40));
    // Ten pixels are past the threshold of four, so this move starts the drag and the next one
    // carries it to the target.
    QTest::mouseMove(window(), at(50, 40));
    QTest::mouseMove(window(), at(100, 100));
    // The keys are passed with the release alone, so this is the moment at which they have to be
    // read.
    QTest::mouseRelease(window(), Qt::LeftButton, c.modifiers, at(100, 100));
    ASSERT_TRUE(eventually([&] { return !m_Published.empty(); }));
    ASSERT_EQ(typesOf(m_Published), input::TGameActionTypes { c.type });
    std::shared_ptr<IGameAction> pMove = m_Published.front();
    // The dialog action wraps the move it asks about. Unwrapping it lets one check of the amount
    // serve both outcomes.
    if (auto pDialog = std::dynamic_pointer_cast<input::TGameActionShowSplitStackDialog>(pMove))
        pMove = pDialog->getInnerAction();
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionMoveObject>(pMove)->getAmount(), c.amount);
}

std::string dropCaseName(const ::testing::TestParamInfo<DropCase> &info)
{
    return info.param.name;
}

// Ctrl turns the option's choice around: with move all on it asks, with move all off it moves all
// 5. Shift moves a single piece without asking, shown here with the option on.
INSTANTIATE_TEST_SUITE_P(Modifiers, MapWindowDropTest,
    ::testing::Values(DropCase { "PlainMovesAllByDefault", {}, true, input::EGameActionType::MoveObject, 5 },
        DropCase { "CtrlAsksForTheAmountByDefault", Qt::ControlModifier, true,
            input::EGameActionType::ShowSplitStackDialog, 5 },
        DropCase { "PlainAsksWhenMoveAllIsOff", {}, false, input::EGameActionType::ShowSplitStackDialog, 5 },
        DropCase { "CtrlMovesAllWhenMoveAllIsOff", Qt::ControlModifier, false,
            input::EGameActionType::MoveObject, 5 },
        DropCase { "ShiftMovesOnePiece", Qt::ShiftModifier, true, input::EGameActionType::MoveObject, 1 }),
    dropCaseName);

// A running target selection finds the map window's selection item under the
// release and picks what the map offers at that point of the scene.
TEST_F(MapWindowControllerTest, TargetSelectionTakesTheOfferedTarget)
{
    // A controller of its own, local to this test. Its filter modes install gesture filters for
    // real, so the simulated click reaches it.
    gamewindow::TTargetSelectionController selection(
        m_window.gameWindowItem(), std::make_shared<TNoEventFilterModes>());
    // Each selection has to be started again before its click. The events are processed
    // afterwards, so that work left in the queue is done before the checks.
    const auto select = [&](const QPoint &point) {
        selection.handleGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
        QTest::mouseClick(window(), Qt::LeftButton, {}, point);
        QCoreApplication::processEvents();
    };
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        std::make_shared<input::TGameActionTargetSelected>(
            std::make_shared<input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(1, 2, 7)),
            nullptr) };
    select(at(10, 40));
    // The walk is offered too and must not be published: the click belongs to the selection and
    // may not also count as a click on the map.
    EXPECT_EQ(typesOf(m_Published), dravo::input::TGameActionTypes { input::EGameActionType::TargetSelected })
        << "and no click besides";
    ASSERT_FALSE(m_pOffered->m_Positions.empty());
    // The map is asked in scene coordinates, as for a plain click: (10, 40) becomes (554, 904).
    EXPECT_EQ(m_pOffered->m_Positions.back(), QPoint(32 * 17 + 10, 32 * 27 + 40));

    m_Published.clear();
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent) };
    select(at(10, 40));
    EXPECT_TRUE(m_Published.empty()) << "nothing to select there";

    // Outside the map window nothing on the map is picked.
    m_pOffered->m_Positions.clear();
    // The point (488, 360) is in the pane but outside the map window, so the provider must not
    // even be asked.
    select(QPoint(PaneWidth - 2, PaneHeight - 2));
    EXPECT_TRUE(m_pOffered->m_Positions.empty());
}

// Each frame the mouse rests over the map, the creature under it is marked
// through its type-38 action and the field under it through the render
// provider; the option for marking targets turns both off.
TEST_F(MapWindowControllerTest, TheHoveredCreatureAndFieldAreMarkedEachFrame)
{
    const auto pMarks = std::make_shared<TMarkRecorder>();
    ON_CALL(*m_pSession, getWorldMapRenderProvider()).WillByDefault(Return(pMarks));
    // The fixture has already connected this session without a render provider. Connecting again
    // makes the controller fetch the one just set.
    m_controller.connectWorldMapToGameSession(m_pSession);
    // Attack is offered before it for the same creature 7, so the action has to be chosen by its
    // type, not by its place in the list or its creature.
    const auto pHovered =
        std::make_shared<input::TGameActionCreature>(dravo::input::EGameActionType::HighlightCreature, 7);
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        std::make_shared<input::TGameActionCreature>(dravo::input::EGameActionType::Attack, 7), pHovered };

    // Before the first mouse move there is no position to ask at, so a frame does nothing.
    m_controller.updateMouseHover();
    EXPECT_TRUE(m_Published.empty()) << "the mouse is not over the map yet";
    EXPECT_TRUE(m_pOffered->m_Positions.empty());

    QTest::mouseMove(window(), at(10, 40));
    m_controller.updateMouseHover();
    ASSERT_EQ(m_Published.size(), 1U);
    // The offered action itself is published, not a copy with the same content.
    EXPECT_EQ(m_Published.front(), pHovered);
    ASSERT_FALSE(m_pOffered->m_Positions.empty());
    EXPECT_EQ(m_pOffered->m_Positions.back(), QPoint(32 * 17 + 10, 32 * 27 + 40));
    // The scene point (554, 904) lies in column 554 / 32 - 7 = 10 and row 904 / 32 - 7 = 21.
    EXPECT_EQ(pMarks->m_Highlighted, TWorldMapCoordinate(10, 21, 7));

    m_Published.clear();
    // Emptied so that a mark left from the previous frame cannot be mistaken for a new one.
    pMarks->m_Highlighted.reset();
    m_pOptions->setBoolOption(config::EClientOption::mouseHighlightTarget, false);
    // The mouse has not moved since the last frame, so the option alone explains the difference.
    m_controller.updateMouseHover();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(pMarks->m_Highlighted.has_value());

    // Leaving the map window takes the field's mark away, and the frames
    // after it mark nothing.
    m_pOptions->setBoolOption(config::EClientOption::mouseHighlightTarget, true);
    QTest::mouseMove(window(), QPoint(PaneWidth - 2, PaneHeight - 2));
    // The mark goes with the mouse move itself, before another frame is prepared.
    EXPECT_EQ(pMarks->m_Highlighted, TWorldMapCoordinate(0, 0, 0));
    m_controller.updateMouseHover();
    EXPECT_TRUE(m_Published.empty());
}

// In lens-help mode the help follows what the mouse points at on the map, and
// is hidden once, when the mouse points at nothing it can explain.
TEST_F(MapWindowControllerTest, LensHelpExplainsWhatTheMousePointsAt)
{
    const auto pMarks = std::make_shared<TMarkRecorder>();
    ON_CALL(*m_pSession, getWorldMapRenderProvider()).WillByDefault(Return(pMarks));
    // Connected again for the same reason as in the hover test: the render provider was added
    // after the first connection.
    m_controller.connectWorldMapToGameSession(m_pSession);
    qmlcomponents::TLenshelpManager lensHelp(m_window.engine(), m_window.gameWindowItem());
    lensHelp.enableLenshelp();
    // The mode is asked through a static function, so the map window needs no pointer to the
    // manager. Without the mode, the checks below would test ordinary hovering.
    ASSERT_TRUE(qmlcomponents::TLenshelpManager::isLenshelpModeActive());
    // Its field (10, 21, 7) is the one under the mouse position used below.
    const auto pExplain = std::make_shared<input::TGameActionShowLenshelp>(
        input::TLenshelpTopic { 1104, TWorldMapCoordinate(10, 21, 7), QRectF() });
    QTest::mouseMove(window(), at(10, 40));

    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent), pExplain };
    m_controller.updateMouseHover();
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front(), pExplain);

    m_Published.clear();
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent) };
    // Two frames run on purpose: the first hides the help, and the second finds it hidden already
    // and must stay silent.
    m_controller.updateMouseHover();
    m_controller.updateMouseHover();
    EXPECT_EQ(typesOf(m_Published), dravo::input::TGameActionTypes { input::EGameActionType::HideLenshelp });
}

TEST_F(MapWindowControllerTest, TheCameraZoomFollowsThePaneHeightAndKeepsTheTopLeftField)
{
    // Read before the resize, as the value that zooming has to preserve.
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pCamera->subfieldCoordinateAtPoint(QPoint(0, 0));
    // The height 714 less the 10 of the frame is 704, twice 352, so the scale becomes 2. The width
    // leaves enough room for the same scale.
    window()->resize(2 * 480 + 12, 2 * 352 + 10);
    m_window.gameWindowItem()->setSize(QSizeF(2 * 480 + 12, 2 * 352 + 10));
    EXPECT_DOUBLE_EQ(pane()->property("mapWindowScaleFactor").toDouble(), 2.0);
    EXPECT_FLOAT_EQ(m_pCamera->scaleFactor(), 2.0f);
    EXPECT_EQ(m_pCamera->subfieldCoordinateAtPoint(QPoint(0, 0)), topLeft);

    // A point of the larger map window is half as far into the scene.
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent) };
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(64, 32));
    // At scale 2 the offsets are halved: 64 becomes 32 and 32 becomes 16, added to the unchanged
    // top-left corner.
    EXPECT_EQ(m_pOffered->m_Positions.back(), QPoint(32 * 17 + 32, 32 * 27 + 16));
}

TEST_F(MapWindowControllerTest, TheUnusedWidthIsWhatTheFrameLeaves)
{
    QSignalSpy unused(&m_controller, &TMapWindowController::unusedWidthChanged);
    // Only the width grows, so the map window keeps its size and the extra width is left over.
    m_window.gameWindowItem()->setWidth(PaneWidth + 100);
    ASSERT_FALSE(unused.isEmpty());
    // Of the width 590, 98 remain after 482 and 10 are taken away. The last signal is read because
    // the resize may report more than once.
    EXPECT_EQ(unused.last().at(0).toInt(), PaneWidth + 100 - 482 - 10);
}

TEST_F(MapWindowControllerTest, WithoutASessionTheMapDoesNothing)
{
    // Offers a walk and a move, so that either a click or a drag would have something to act on if
    // the map were still connected.
    m_pOffered->m_Actions = { simpleAction(input::EGameActionType::PlayerMovementIntent),
        moveFrom(TWorldMapCoordinate(20, 30, 7), 1) };
    // Null is the way to disconnect. The former session and its provider still exist, but must no
    // longer be used.
    m_controller.connectWorldMapToGameSession(nullptr);
    EXPECT_TRUE(m_controller.hitTest(QPoint(10, 10)).empty());
    QTest::mouseClick(window(), Qt::LeftButton, {}, at(40, 40));
    QTest::mousePress(window(), Qt::LeftButton, {}, at(40, 40));
    QTest::mouseMove(window(), at(60, 40));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, at(60, 40));
    EXPECT_FALSE(m_dragAndDrop.isDragging());
    EXPECT_TRUE(m_Published.empty());
    // Stronger than the empty list of published actions: the former provider was not even asked.
    EXPECT_TRUE(m_pOffered->m_Positions.empty());
}

TEST_F(MapWindowControllerTest, TutorialMarkersLieAboveTheMouseArea)
{
    const auto pMarker = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate(12, 21, 7)), nullptr);
    // No session data is needed for the check: the marker's item is found again by the id that the
    // action carries.
    m_controller.handleGameAction(pMarker);
    QQuickItem *pItem = m_controller.tutorialMarkerOverlay()->markerItem(pMarker->getMarkerID());
    ASSERT_TRUE(pItem);
    const QList<QQuickItem *> layers = m_controller.mapWindowItem()->childItems();
    // Qt Quick paints later siblings above earlier ones when their z values are equal, so the last
    // child is the topmost layer.
    EXPECT_EQ(pItem->parentItem(), layers.last());
    EXPECT_EQ(pItem->parentItem()->objectName(), QStringLiteral("tutorialMarkerOverlay"));
}

TEST_F(MapWindowControllerTest, RenderOptionsFollowTheClientOptions)
{
    QSignalSpy changed(&m_controller, &TMapWindowController::renderOptionsChanged);
    // Follows from the backend chosen by the fixture before the window was made.
    EXPECT_FALSE(m_controller.useLightMap()) << "the software scene graph has no light map";
    m_pOptions->setBoolOption(config::EClientOption::gameWindowShowTextualEffects, false);
    // The test calls the handler itself after the option is set, so the number of calls is known
    // when the signals are counted.
    m_controller.onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(m_controller.showNumericalEffects());
    EXPECT_FALSE(m_window.item("numericalEffectOverlay")->isVisible());
    EXPECT_EQ(changed.count(), 1);
    // The same handler with unchanged options must not signal again, so that QML bindings are not
    // evaluated for nothing.
    m_controller.onMapWindowControllerOptionsChanged();
    EXPECT_EQ(changed.count(), 1) << "nothing changed";
}

// A pane that lacks its items (a broken or outdated QML file) names each
// missing one in the log; the controller still takes sessions, frames and
// clicks without them.
TEST(MapWindowControllerWithoutItemsTest, NamesTheMissingItemsAndKeepsWorking)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // A plain item with the pane's usual size but none of the named children that the controller
    // looks for.
    component.setData("import QtQuick 2.15\nItem { width: 490; height: 362 }", QUrl());
    // The created object has no parent, so it belongs to the caller and needs an owner here. It is
    // declared before the controller and so outlives it.
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_TRUE(pPane) << qPrintable(component.errorString());

    // Has to start before the controller is made, since the missing items are reported during its
    // construction.
    const TLogCapture log;
    TMapWindowController controller(&engine, pPane.get(), std::make_shared<config::TClientOptions>(),
        std::make_shared<input::TMouseInputToGameActionMapper>());
    const QString warnings = log.warnings().join(QLatin1Char('\n'));
    for (const char *name : { "mapWindow", "worldmap", "lightmap", "numericalEffectOverlay",
             "speechBubbleOvelay", "worldmapCreatureHUDOverlay", "tutorialMarkerOverlay" })
        EXPECT_TRUE(warnings.contains(QLatin1String(name))) << name << "\n" << warnings.toStdString();

    const auto pSession = std::make_shared<NiceMock<test::TMockGameSession>>();
    ON_CALL(*pSession, getWorldMapCamera())
        .WillByDefault(Return(std::make_shared<renderer::TWorldMapCamera>()));
    ON_CALL(*pSession, getWorldMapViewport())
        .WillByDefault(Return(std::make_shared<worldmap::TWorldMapViewport>()));
    // From here on there is nothing to compare. The test passes if a session, a frame, a scale
    // change, a click and a disconnect run through without the items.
    controller.connectWorldMapToGameSession(pSession);
    controller.prepareFrame();
    controller.onMapWindowScaleFactorChanged();
    controller.onMapWindowClicked(10, 10, Qt::LeftButton, 0);
    controller.connectWorldMapToGameSession(nullptr);
}

// A map pane under a controller that uses the light map.
QByteArray lightMapPaneQml(bool visible)
{
    // The QML object stands in for the controller with just the three properties it declares. The
    // flag is pasted into the text, so the pane has its visibility from the moment it is created.
    return QByteArray(R"(
import QtQuick 2.15
import "qrc:/qml"
Item {
    QtObject {
        id: controller
        property bool useLightMap: true
        property bool showNumericalEffects: true
        property int antialiasingMode: 0
    }
    MapWindowPane {
        objectName: "mapWindowPane"; anchors.fill: parent; mapWindowController: controller
        visible: )") +
        (visible ? "true" : "false") + " }\n}\n";
}

// The loaded blend, if any: its own effect items, further down, have a
// foreground source too.
QObject *loadedBlend(const TFrameTestWindow &window)
{
    // Walks the whole tree and returns the first hit. A parent is listed before its children, so
    // that is the blend itself and not one of its effect items.
    for (QObject *pChild : window.gameWindowItem()->findChildren<QObject *>()) {
        // Reading a property that an object does not have gives an invalid variant, which makes
        // this a test for the property's existence.
        if (pChild->property("foregroundSource").isValid())
            return pChild;
    }
    return nullptr;
}

// With the light map in use the world map is multiplied by the light map;
// the blend is a file of its own that only then is loaded.
TEST(MapWindowPaneLightMapTest, TheBlendMultipliesTheWorldMapByTheLightMap)
{
    const TFrameTestWindow window(lightMapPaneQml(true));
    const QQuickItem *pWorldMap = window.item("worldmap");
    const QQuickItem *pLightMap = window.item("lightmap");
    // Fatal, because the light map's parent is read below.
    ASSERT_TRUE(pWorldMap && pLightMap);
    QObject *pBlend = loadedBlend(window);
    ASSERT_NE(pBlend, nullptr) << "no blend was loaded";
    EXPECT_EQ(pBlend->property("mode").toString(), QStringLiteral("multiply"));
    EXPECT_EQ(qvariant_cast<QObject *>(pBlend->property("source")), pWorldMap);
    // The second source is the item around the light map, not the light map itself.
    EXPECT_EQ(qvariant_cast<QObject *>(pBlend->property("foregroundSource")), pLightMap->parentItem());
}

// The start screen hides the map pane: the graphical effects are loaded when
// the game shows it, not while the login form is made.
TEST(MapWindowPaneLightMapTest, AHiddenPaneLoadsItsBlendWhenItIsShown)
{
    const TFrameTestWindow window(lightMapPaneQml(false));
    QQuickItem *pPane = window.item("mapWindowPane");
    ASSERT_NE(pPane, nullptr);
    // The controller object asks for the light map here too, so the hidden pane is the only reason
    // for the missing blend.
    EXPECT_EQ(loadedBlend(window), nullptr);
    pPane->setVisible(true);
    // Checked without waiting, so the blend has to be loaded within the change of visibility.
    EXPECT_NE(loadedBlend(window), nullptr);
}

// One row per combination of backend and option, with the number of times the blend may be built.
struct LightMapBlendCase {
    const char *name;
    renderer::EGraphicsBackend backend;
    bool lightEffectsEnabled;
    int blendsBuilt;
};

class MapWindowPaneLightMapChoiceTest : public ::testing::TestWithParam<LightMapBlendCase> { };

// The pane follows the controller's options the moment it is handed the
// controller: a blend the options do not want is never built, not even for
// the moment before the controller has read them.
TEST_P(MapWindowPaneLightMapChoiceTest, TheBlendIsBuiltOnlyWhenTheOptionsWantIt)
{
    // Saved because the value is global: without restoring it, tests that run later in the process
    // would see this row's backend.
    const int backendBefore = renderer::graphicsBackendValue;
    renderer::graphicsBackendValue = GetParam().backend;
    TFrameTestWindow window(PaneQml);
    QQuickItem *pLoader = window.item("lightMapBlendLoader");
    ASSERT_NE(pLoader, nullptr);
    // The string form of the signal is used because the loader is known here just as a QQuickItem.
    // The spy is in place before the controller exists, so a blend built while the controller is
    // handed over is counted too.
    QSignalSpy built(pLoader, SIGNAL(loaded()));
    const auto pOptions = std::make_shared<config::TClientOptions>();
    // Set before the controller is constructed, since the test is about the very first value the
    // pane sees.
    pOptions->setBoolOption(config::EClientOption::lightEffectsEnabled, GetParam().lightEffectsEnabled);

    const TMapWindowController controller(window.engine(), window.item("mapWindowPane"), pOptions,
        std::make_shared<input::TMouseInputToGameActionMapper>());
    // Restored as soon as the controller has been built, ahead of the checks.
    renderer::graphicsBackendValue = backendBefore;
    // Counts builds as well as looking at the result: a blend that was built and dropped again
    // would leave no item but still count as 1.
    EXPECT_EQ(built.count(), GetParam().blendsBuilt);
    EXPECT_EQ(pLoader->property("item").value<QObject *>() != nullptr, GetParam().blendsBuilt > 0);
}

// The blend needs both conditions. Light effects on the software scene graph give 0, OpenGL
// without light effects gives 0, and only the two together give 1.
INSTANTIATE_TEST_SUITE_P(Backends, MapWindowPaneLightMapChoiceTest,
    ::testing::Values(LightMapBlendCase { "SoftwareSceneGraphWithLightEffects",
                          renderer::GRAPHICS_BACKEND_SOFTWARE_SCENEGRAPH, true, 0 },
        LightMapBlendCase { "OpenGLWithoutLightEffects", renderer::GRAPHICS_BACKEND_OPENGL, false, 0 },
        LightMapBlendCase { "OpenGLWithLightEffects", renderer::GRAPHICS_BACKEND_OPENGL, true, 1 }),
    [](const ::testing::TestParamInfo<LightMapBlendCase> &info) { return std::string(info.param.name); });

} // namespace
