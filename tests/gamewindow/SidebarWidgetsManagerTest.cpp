/*
 * Drives the sidebar widgets manager with game actions and checks what it opens, closes, stores
 * and restores. Toggles go straight into its handler, and actions it publishes itself come back to
 * that handler through a connection made by the fixture. Open widgets are looked up in the
 * manager, except battle lists, which live in their own storage. Layout and sizes go to the
 * character's sidebar options during a session, and writing a new layout into those options makes
 * the manager rebuild the sidebars from it. Two parameterised groups cover such restores and the
 * return of widgets that had to make room.
 */
#include "SidebarTestWindow.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/ContainerSidebarWidgets.h"
#include "container/view/TContainerStorageController.h"
#include "creatures/view/CreatureSidebarWidgets.h"
#include "creatures/view/battlelist/TBattleListController.h"
#include "creatures/view/battlelist/TBattleListControllerStorage.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebarwidgets/TStandInSidebarWidgetController.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionSetStatusLine.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "shared/clock/TClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/Eventually.h"
#include "support/TMockGameSession.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using dravo::config::TSidebarWidgetEntry;
using dravo::config::TSidebarWidgetsManagerOptions;
using dravo::gamewindow::EWidgetType;
using dravo::gamewindow::NoSidebar;
using dravo::gamewindow::TSidebarID;
using dravo::gamewindow::TSidebarManager;
using dravo::gamewindow::TSidebarWidgetsManager;
using dravo::input::IGameAction;
using dravo::input::TGameActionToggleWidget;
using ::testing::NiceMock;
using ::testing::Return;
namespace widgettype = dravo::gamewindow::widgettype;

// Builds a configuration rooted in the temporary directory with the sidebar options as its one
// registered part. The path is read during the call, so the directory must already exist.
std::shared_ptr<dravo::config::TCharacterConfigurationManager> makeConfiguration(
    const QTemporaryDir &directory)
{
    auto pConfiguration = std::make_shared<dravo::config::TCharacterConfigurationManager>(
        std::make_shared<dravo::shared::TDravoFileSystemHelper>(
            QDir(directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
    return pConfiguration;
}

class SidebarWidgetsManagerTest : public ::testing::Test {
protected:
    // Wires the manager to itself and the mock session to the configuration, but sets no session.
    // A test that needs the character's options calls startSession() itself, which lets others
    // check the behaviour without one.
    SidebarWidgetsManagerTest()
    {
        // The router hands every action back at once, as the client's does.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
            &TSidebarWidgetsManager::handleGameAction);
        // The session hands out the same configuration that options() reads, so a test sees what
        // the manager stores and can change it from outside.
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        ON_CALL(*m_pSession, isLoginRampUpFinished()).WillByDefault(Return(true));
        // The widgets of the features, as the client hands them in.
        addCreatureSidebarWidgets(*m_pWidgets, m_pBattleLists);
        addContainerSidebarWidgets(*m_pWidgets, m_pContainers);
    }

    // Reads the configuration directly rather than through the session, so it works before a
    // session is set too.
    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }
    void toggle(EWidgetType type, TSidebarID sidebar = NoSidebar)
    {
        // Calls the handler without publishing, so a spy on publishGameAction records what the
        // manager itself sends and not the toggles of the test.
        m_pWidgets->handleGameAction(std::make_shared<TGameActionToggleWidget>(type, sidebar));
    }
    // Dereferences the result of openWidget, which is null for a closed kind and for battle lists.
    // Check that the widget is open before calling this.
    TSidebarID sidebarOf(EWidgetType type) const { return m_pWidgets->openWidget(type)->parentSidebarId(); }
    int rowOf(EWidgetType type) const { return m_pWidgets->openWidget(type)->widgetIdentifier(); }
    // Can be called again within a test: the manager then treats the same session object as a new
    // session, which the return tests rely on.
    void startSession() { m_pWidgets->setGameSession(m_pSession); }

    // The order of the members from here on matters. Each is built from ones above it, the
    // configuration from the directory and the managers from the window, and destruction runs the
    // other way, so the widgets manager goes before the storages, the sidebars and the window it
    // was given.
    TSidebarTestWindow m_window { 800 };
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        makeConfiguration(m_directory);
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_window.engine(), m_window.rootItem());
    std::shared_ptr<dravo::container::TContainerStorageController> m_pContainers =
        std::make_shared<dravo::container::TContainerStorageController>(
            m_pSidebars, nullptr, nullptr, m_window.rootItem());
    std::shared_ptr<dravo::creatures::TBattleListControllerStorage> m_pBattleLists =
        std::make_shared<dravo::creatures::TBattleListControllerStorage>(m_pSidebars, m_window.rootItem());
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets =
        std::make_unique<TSidebarWidgetsManager>(m_pSidebars, nullptr, nullptr, m_window.rootItem());
};

TEST_F(SidebarWidgetsManagerTest, AToggleOpensAWidgetAndTheNextClosesItWithItsOptionsSaved)
{
    startSession();
    // Sidebars on the right are numbered from 0 and those on the left from 100, so two on the
    // right have the ids 0 and 1.
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);

    toggle(widgettype::Skills, 1);
    // Stops the test here if nothing opened, since sidebarOf would follow a null pointer.
    ASSERT_NE(m_pWidgets->openWidget(widgettype::Skills), nullptr);
    EXPECT_EQ(sidebarOf(widgettype::Skills), 1);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(visible.at(0).at(0).value<EWidgetType>(), widgettype::Skills);

    m_pWidgets->openWidget(widgettype::Skills)->setInitialContentHeight(120);
    // The given sidebar does not matter to a close.
    toggle(widgettype::Skills, 0);
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::Skills), nullptr);
    EXPECT_EQ(options().skillsWidgetOptions().contentHeight, 120);
    ASSERT_EQ(hidden.count(), 1);

    // Opened again, it takes the size it was closed with.
    toggle(widgettype::Skills, 0);
    EXPECT_EQ(sidebarOf(widgettype::Skills), 0);
    // The stored content height plus the 19-pixel frame: 120 + 19 = 139.
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::Skills)->neededHeight(), 139);
}

TEST_F(SidebarWidgetsManagerTest, TogglesWithoutAWidgetOfTheirOwnChangeNoWidget)
{
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    // No session is set yet. None of these numbers may announce a widget, and a number the manager
    // has no widget for must be tolerated, the negative one included.
    for (const EWidgetType type : { 7, 8, 9, 24, -1 })
        toggle(type);
    EXPECT_EQ(visible.count(), 0);

    // The battle lists are the battle-list storage's; the primary list needs
    // the character's options.
    startSession();
    toggle(widgettype::BattleList);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(visible.at(0).at(0).value<EWidgetType>(), widgettype::BattleList);
    EXPECT_EQ(m_pBattleLists->battleLists().size(), 1u);
    // The manager announces the battle list as visible but never returns it from openWidget. Code
    // that looks for an open battle list has to ask the storage, as widgetOf does further down.
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::BattleList), nullptr);
}

TEST_F(SidebarWidgetsManagerTest, ASessionSwitchClosesEverythingAndKeepsTheStoredLayout)
{
    startSession();
    m_pSidebars->setNumberOfSidebars(TSidebarManager::LeftSide, 1);
    // The first sidebar on the left has the id 100. The two toggles after this one name no sidebar
    // and leave the choice to the manager.
    toggle(widgettype::VipList, 100);
    toggle(widgettype::Prey);
    toggle(widgettype::BattleList);
    m_pWidgets->saveCurrentOpenWidgets();
    // A copy taken before the switch, to be compared with the options once everything is closed.
    const TSidebarWidgetsManagerOptions stored = options().sidebarWidgetsManagerOptions();
    m_pWidgets->updateWithTimestamp(16);

    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    m_pWidgets->setGameSession(nullptr);

    // Counts the announcements per kind, so that a kind hidden twice is noticed and not only the
    // total.
    std::multiset<EWidgetType> kinds;
    for (const auto &arguments : hidden)
        kinds.insert(arguments.at(0).value<EWidgetType>());
    // The battle list, the fifteen fixed kinds and the keyed entries 3, 12 and 23.
    EXPECT_EQ(hidden.count(), 1 + 15 + 3);
    // This tracker was never opened, yet it is announced as hidden once. On a session switch
    // widgetHidden goes out for the fixed kinds whether they were open or not, so a receiver must
    // not take it as proof that the widget was there.
    EXPECT_EQ(kinds.count(widgettype::BosscodexTracker), 1u);
    EXPECT_EQ(kinds.count(widgettype::BattleList), 1u);
    for (const EWidgetType type : { widgettype::VipList, widgettype::Prey })
        EXPECT_EQ(m_pWidgets->openWidget(type), nullptr);
    EXPECT_TRUE(m_pBattleLists->battleLists().empty());
    // The left sidebar is gone with the session and one sidebar remains.
    EXPECT_EQ(m_pSidebars->sidebars().size(), 1u);
    // Closing the widgets must not save the emptied sidebars, or the character would lose the
    // layout at the end of a session.
    EXPECT_EQ(options().sidebarWidgetsManagerOptions(), stored);
}

TEST_F(SidebarWidgetsManagerTest, TheLayoutIsStoredPerSidebarFromTopToBottom)
{
    startSession();
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    m_pSidebars->setNumberOfSidebars(TSidebarManager::LeftSide, 1);
    toggle(widgettype::Skills, 0);
    toggle(widgettype::VipList, 0);
    toggle(widgettype::SpellList, 1);
    // Further battle lists need premium.
    auto pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<::shared::TClockService>(0));
    // Both the manager and the battle-list storage are given this premium state.
    pPremium->setPremiumData(true, 0);
    m_pWidgets->setPremiumTimeStorage(pPremium);
    m_pBattleLists->setPremiumTimeStorage(pPremium);
    m_pWidgets->handleGameAction(
        std::make_shared<dravo::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(100, 3));

    QSignalSpy changed(&options(), &dravo::config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
    m_pWidgets->saveCurrentOpenWidgets();
    // The second save finds the same layout and must not announce a change, hence one signal for
    // two calls.
    m_pWidgets->saveCurrentOpenWidgets();
    EXPECT_EQ(changed.count(), 1);

    TSidebarWidgetsManagerOptions expected;
    // The right sidebars come first, here 0 and 1, and the left ones follow, here 100.
    // leftSidebarCount tells how many at the end belong to the left. The number beside a kind is 0
    // for the plain widgets and the list's own id, 3, for a further battle list.
    expected.sidebars = { { { widgettype::Skills, 0 }, { widgettype::VipList, 0 } },
        { { widgettype::SpellList, 0 } }, { { widgettype::BattleList, 3 } } };
    expected.leftSidebarCount = 1;
    EXPECT_EQ(options().sidebarWidgetsManagerOptions(), expected);
}

TEST_F(SidebarWidgetsManagerTest, NothingIsStoredOutsideASession)
{
    toggle(widgettype::Skills);
    m_pWidgets->saveCurrentOpenWidgets();
    // Default options may hold no sidebar or a single one, so the check accepts both.
    EXPECT_TRUE(options().sidebarWidgetsManagerOptions().sidebars.size() <= 1);
    EXPECT_EQ(options().skillsWidgetOptions().contentHeight, 0);
}

// One stored layout, the width of the window it is restored in and what must result: the number of
// sidebars on either side and the open widgets. Widgets of the same sidebar must be listed next to
// each other, since the test compares the row of a widget with that of the entry just before it.
struct TRestoreCase {
    const char *name;
    TSidebarWidgetsManagerOptions stored;
    qreal windowWidth;
    int right;
    int left;
    // The widgets that end open, each with its sidebar, from top to bottom.
    std::vector<std::pair<EWidgetType, TSidebarID>> open;
};

// Two right sidebars and one left one. The last holds a further battle list with the id 254 and a
// container at position 0. The replay test expects an action for the container, while no restore
// case lists it among the open widgets.
TSidebarWidgetsManagerOptions threeSidebars()
{
    TSidebarWidgetsManagerOptions layout;
    layout.sidebars = { { { widgettype::Skills, 0 }, { widgettype::VipList, 0 } },
        { { widgettype::SpellList, 0 } }, { { widgettype::BattleList, 254 }, { widgettype::Container, 0 } } };
    layout.leftSidebarCount = 1;
    return layout;
}

class SidebarLayoutRestoreTest : public SidebarWidgetsManagerTest,
                                 public ::testing::WithParamInterface<TRestoreCase> { };

TEST_P(SidebarLayoutRestoreTest, RestoresSidebarsAndWidgetsInStoredOrder)
{
    const TRestoreCase &restore = GetParam();
    // The width decides how many sidebars are restored, so it has to be set before the options
    // change.
    m_window.rootItem()->setWidth(restore.windowWidth);
    startSession();
    // Prey is not part of any stored layout here, so it must be closed by the restore. This shows
    // that a restore replaces what is open instead of adding to it.
    toggle(widgettype::Prey);
    // The change of the options alone starts the restore, and it has finished when this call
    // returns, so the checks follow without waiting.
    options().setSidebarWidgetsManagerOptions(restore.stored);

    EXPECT_FALSE(m_pWidgets->isRestoring());
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RightSide), restore.right);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LeftSide), restore.left);
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::Prey), nullptr);
    int previousRow = 0;
    // No expected widget stands in NoSidebar, so the first entry has no predecessor to be compared
    // with.
    TSidebarID previousSidebar = NoSidebar;
    for (const auto &[type, sidebar] : restore.open) {
        const bool battleList = type == widgettype::BattleList;
        const auto lists = m_pBattleLists->battleLists();
        dravo::gamewindow::TSidebarWidgetControllerBase *pWidget = m_pWidgets->openWidget(type);
        // openWidget gives null for a battle list, so the first list of the storage is taken. That
        // is enough because no case expects more than one.
        if (battleList)
            pWidget = lists.empty() ? nullptr : lists.begin()->second;
        ASSERT_NE(pWidget, nullptr) << type;
        EXPECT_EQ(pWidget->parentSidebarId(), sidebar) << type;
        // Rows are compared within one sidebar only. A widget further down has the greater
        // identifier; in "wide" the VIP list must come after the skills, while the spell list in
        // sidebar 1 is not compared with either.
        if (sidebar == previousSidebar) {
            EXPECT_GT(pWidget->widgetIdentifier(), previousRow) << type;
        }
        previousRow = pWidget->widgetIdentifier();
        previousSidebar = sidebar;
    }
}

// Three sidebars need 768 pixels. At 800 the layout is restored in full; at 700 it shrinks to one
// right sidebar with the widgets of the first stored one. A width of 0 does not limit anything.
INSTANTIATE_TEST_SUITE_P(Cases, SidebarLayoutRestoreTest,
    ::testing::Values(TRestoreCase { "wide", threeSidebars(), 800, 2, 1,
                          { { widgettype::Skills, 0 }, { widgettype::VipList, 0 },
                              { widgettype::SpellList, 1 }, { widgettype::BattleList, 100 } } },
        // 3 × 176 + 240 pixels are needed for three sidebars.
        TRestoreCase {
            "narrow", threeSidebars(), 700, 1, 0, { { widgettype::Skills, 0 }, { widgettype::VipList, 0 } } },
        TRestoreCase { "unmeasured", threeSidebars(), 0, 2, 1,
            { { widgettype::SpellList, 1 }, { widgettype::BattleList, 100 } } },
        TRestoreCase { "too many left",
            [] {
                TSidebarWidgetsManagerOptions layout = threeSidebars();
                // Three left sidebars out of three would leave none on the right. The count is
                // then disregarded: all three go to the right, and the battle list ends in sidebar
                // 2 instead of 100.
                layout.leftSidebarCount = 3;
                return layout;
            }(),
            800, 3, 0, { { widgettype::SpellList, 1 }, { widgettype::BattleList, 2 } } },
        TRestoreCase { "empty", TSidebarWidgetsManagerOptions {}, 800, 1, 0, {} }),
    [](const ::testing::TestParamInfo<TRestoreCase> &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "too many
        // left" becomes "too_many_left".
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(SidebarWidgetsManagerTest, ARestoreReplaysTheLayoutAsGameActions)
{
    startSession();
    // Placed after startSession, so that only what the restore publishes is recorded. The
    // fixture's connection still carries out each action meanwhile.
    QSignalSpy published(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    options().setSidebarWidgetsManagerOptions(threeSidebars());

    using TReplayed = std::pair<dravo::input::EGameActionType, std::vector<int>>;
    std::vector<TReplayed> replayed;
    for (const auto &arguments : published) {
        const auto pAction = arguments.at(0).value<std::shared_ptr<IGameAction>>();
        // An action of a kind not handled below keeps an empty list. It still takes up a row, so
        // an unexpected action makes the final comparison fail instead of passing unnoticed.
        TReplayed row { pAction->getActionType(), {} };
        if (auto pToggle = std::dynamic_pointer_cast<TGameActionToggleWidget>(pAction))
            row.second = { pToggle->getWidgetType(), pToggle->getSidebar() };
        else if (auto pList = std::dynamic_pointer_cast<
                     dravo::input::TGameActionOpenSecondaryBattleListInSpecificSidebar>(pAction))
            row.second = { pList->getSidebar(), pList->getBattleListId() };
        else if (auto pContainer =
                     std::dynamic_pointer_cast<dravo::input::TGameActionOpenContainerInSpecificSidebar>(
                         pAction))
            row.second = { pContainer->getValue().sidebar, pContainer->getValue().position };
        replayed.push_back(row);
    }
    using namespace dravo::input;
    // Each action's type, then its sidebar and place or its widget and sidebar.
    const std::vector<TReplayed> expected { { EGameActionType::ToggleWidget, { widgettype::Skills, 0 } },
        { EGameActionType::ToggleWidget, { widgettype::VipList, 0 } },
        { EGameActionType::ToggleWidget, { widgettype::SpellList, 1 } },
        { EGameActionType::OpenSecondaryBattleListInSpecificSidebar, { 100, 254 } },
        { EGameActionType::OpenContainerInSpecificSidebar, { 100, 0 } } };
    // The comparison covers the order as well: sidebar by sidebar and from top to bottom, with the
    // third stored sidebar turned into the id 100.
    EXPECT_EQ(replayed, expected);
}

TEST_F(SidebarWidgetsManagerTest, AClosedWidgetReplacedMeanwhileStaysOpen)
{
    startSession();
    toggle(widgettype::QuestTracker);
    auto *pFirst = m_pWidgets->openWidget(widgettype::QuestTracker);
    // The close button queues the close; before it arrives the widget is
    // closed and opened again by its toggle.
    pFirst->onCloseClicked();
    toggle(widgettype::QuestTracker);
    toggle(widgettype::QuestTracker);
    auto *pSecond = m_pWidgets->openWidget(widgettype::QuestTracker);
    ASSERT_NE(pSecond, nullptr);
    // Delivers the close queued for the first widget. It must be matched against the widget itself
    // and not just its kind, or it would close the second one.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::QuestTracker), pSecond);

    // Its own close goes through.
    QSignalSpy hidden(m_pWidgets.get(), &TSidebarWidgetsManager::widgetHidden);
    pSecond->onCloseClicked();
    EXPECT_EVENTUALLY_EQ(hidden.count(), 1);
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::QuestTracker), nullptr);
}

// What a sidebar closes for the room of a widget it keeps in its place (a
// trade the server opens) comes back once that widget has gone: each in the
// row it stood in, at the height it had, the primary battle list as the
// primary list. The layout stored meanwhile keeps them where they stood; one
// the player opened again meanwhile stays where the player put it; a new
// session forgets them.
enum class EMeanwhile { Nothing, LayoutSaved, OneOpenedAgain, SessionSwitched };

struct TReturnCase {
    const char *name;
    EMeanwhile meanwhile;
};

// Adds widgets of known heights to the fixture, so that the room in a sidebar can be calculated,
// and a way to read which widgets stand in it.
class SidebarWidgetsReturnTest : public SidebarWidgetsManagerTest,
                                 public ::testing::WithParamInterface<TReturnCase> {
protected:
    // A widget of the kind with these heights, titled after it.
    void registerSizedWidget(EWidgetType type, int contentHeight, int minContentHeight)
    {
        // The factory runs later, when the kind is toggled open, so it captures the type and the
        // heights by value. The manager takes ownership of the widget it returns.
        m_pWidgets->registerWidget(type, [=](const TSidebarWidgetsManager::TWidgetEnvironment &in) {
            auto pWidget = std::make_unique<TTestSidebarWidget>(in.pGameWindowQuickItem, in.pEngine);
            QQuickItem *pItem = pWidget->widgetQuickItem();
            pItem->setProperty("title", QString::number(type));
            pItem->setProperty("minContentHeight", minContentHeight);
            pItem->setProperty("initialContentHeight", contentHeight);
            return pWidget;
        });
    }
    dravo::gamewindow::TSidebarWidgetControllerBase *widgetOf(EWidgetType type) const
    {
        // Finds the primary battle list in its storage, as openWidget returns null for that kind.
        // The result is null while the kind is closed.
        return type == widgettype::BattleList ? m_pBattleLists->primaryList() : m_pWidgets->openWidget(type);
    }
    // The kinds open in the sidebar from the top down, each with its height.
    std::vector<std::pair<EWidgetType, int>> standing(TSidebarID sidebar) const
    {
        // The row comes first in each pair, so sorting puts the widgets in order from the top
        // whatever the order of Kinds. Only these kinds are looked at, so the widget that takes
        // the room never shows up in the result.
        std::vector<std::pair<int, std::pair<EWidgetType, int>>> rows;
        for (const EWidgetType type : Kinds) {
            const auto *pWidget = widgetOf(type);
            if (pWidget && pWidget->parentSidebarId() == sidebar)
                rows.push_back({ pWidget->widgetIdentifier(),
                    { type, pWidget->widgetQuickItem()->property("currentHeight").toInt() } });
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::pair<EWidgetType, int>> kinds;
        for (const auto &row : rows)
            kinds.push_back(row.second);
        return kinds;
    }

    // The test opens the kinds in this order in one sidebar, so it is also their expected order
    // from top to bottom.
    static constexpr EWidgetType Kinds[] { widgettype::BattleList, widgettype::Skills, widgettype::VipList,
        widgettype::QuestTracker };
};

TEST_P(SidebarWidgetsReturnTest, WidgetsClosedForAKeptWidgetComeBackWhereTheyStoodOnceItHasGone)
{
    // The sidebar is 800 pixels high; each widget has a 19-pixel frame.
    registerSizedWidget(widgettype::Skills, 200, 100);
    registerSizedWidget(widgettype::VipList, 150, 100);
    registerSizedWidget(widgettype::QuestTracker, 100, 60);
    startSession();
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    for (const EWidgetType type : Kinds)
        toggle(type, 0);
    // The player made the VIP list higher than it opens.
    QQuickItem *pVipList = widgetOf(widgettype::VipList)->widgetQuickItem();
    // The two values belong together: 181 pixels of content and the 19-pixel frame make 200.
    pVipList->setProperty("currentHeight", 200);
    pVipList->setProperty("maximizedContentHeight", 181);
    std::vector<std::pair<EWidgetType, int>> before;
    // The layout settles later, so this polls until the heights add up. Skills take 219, the VIP
    // list 200 and the quest tracker 119, together 538; the battle list has the other 77 of the
    // 615. The last poll leaves the settled state in before.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        before = standing(0);
        return before.size() == 4 && m_pSidebars->sidebars().at(0)->remainingHeight() == 800 - 615;
    })) << m_pSidebars->sidebars().at(0)->remainingHeight();

    // Squeezed to their least heights, they leave it too little room.
    auto pKept = std::make_unique<TTestSidebarWidget>(m_window.rootItem(), m_window.engine());
    // This widget does not come from the manager, so the test links the item to its controller
    // itself.
    pKept->widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(pKept.get()));
    // With its frame it needs 579 pixels. At their least heights the three sized widgets take 119
    // + 119 + 79 = 317, which leaves 483 even before the battle list is counted, so something has
    // to close.
    pKept->widgetQuickItem()->setProperty("minContentHeight", 560);
    pKept->widgetQuickItem()->setProperty("initialContentHeight", 560);
    QSignalSpy named(m_pSidebars.get(), &TSidebarManager::widgetsClosedToMakeRoom);
    m_pSidebars->addWidgetToSidebar(0, pKept.get());
    ASSERT_TRUE(QTest::qWaitFor([&] { return named.count() == 1 && standing(0).size() < before.size(); }));
    // The signal lists one string for each closed widget, so four less that number must be left
    // standing.
    EXPECT_EVENTUALLY_EQ(standing(0).size(), 4u - named.first().at(0).toStringList().size());

    std::vector<std::pair<EWidgetType, int>> expected = before;
    std::vector<std::pair<EWidgetType, int>> expectedElsewhere;
    switch (GetParam().meanwhile) {
    case EMeanwhile::Nothing:
        break;
    case EMeanwhile::LayoutSaved: {
        // Saved while some widgets are closed for room. The stored list must still have all four
        // in their old order and must not contain the widget that displaced them.
        m_pWidgets->saveCurrentOpenWidgets();
        std::vector<EWidgetType> stored;
        for (const TSidebarWidgetEntry &entry : options().sidebarWidgetsManagerOptions().sidebars.at(0))
            stored.push_back(entry.kind);
        EXPECT_EQ(stored,
            (std::vector<EWidgetType> {
                widgettype::BattleList, widgettype::Skills, widgettype::VipList, widgettype::QuestTracker }));
        break;
    }
    case EMeanwhile::OneOpenedAgain: {
        // Picks a kind that is closed at the moment, because toggling an open one would close it.
        // The battle list is passed over.
        const auto closed = std::find_if(before.begin(), before.end(), [&](const auto &widget) {
            return widget.first != widgettype::BattleList && !widgetOf(widget.first);
        });
        ASSERT_NE(closed, before.end());
        toggle(closed->first, 1);
        ASSERT_TRUE(widgetOf(closed->first));
        expectedElsewhere = standing(1);
        // The iterator points into before, so the same entry is looked up by value in expected. It
        // must not come back to sidebar 0 as well.
        expected.erase(std::find(expected.begin(), expected.end(), *closed));
        break;
    }
    case EMeanwhile::SessionSwitched:
        // Setting the session again closes what is open and drops the memory of what was closed
        // for room, so nothing may return.
        startSession();
        expected.clear();
        break;
    }

    // Destroying the widget frees its place, which is what brings the closed ones back.
    pKept.reset();
    EXPECT_EVENTUALLY_EQ(standing(0), expected);
    // The expected state may already hold at the first check, as it does after a session switch,
    // where both sides are empty. The pause gives a widget that returns late or twice time to
    // appear.
    QTest::qWait(20);
    EXPECT_EQ(standing(0), expected);
    EXPECT_EQ(standing(1), expectedElsewhere);
    // After a session switch there is no battle list left to look at.
    if (GetParam().meanwhile != EMeanwhile::SessionSwitched) {
        ASSERT_NE(m_pBattleLists->primaryList(), nullptr);
        EXPECT_TRUE(m_pBattleLists->primaryList()->isPrimary());
    }
}

INSTANTIATE_TEST_SUITE_P(Meanwhile, SidebarWidgetsReturnTest,
    ::testing::Values(TReturnCase { "nothing", EMeanwhile::Nothing },
        TReturnCase { "the layout saved", EMeanwhile::LayoutSaved },
        TReturnCase { "one opened again elsewhere", EMeanwhile::OneOpenedAgain },
        TReturnCase { "a new session", EMeanwhile::SessionSwitched }),
    [](const ::testing::TestParamInfo<TReturnCase> &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(SidebarWidgetsManagerTest, TheHuntingSessionAnalyserNeedsPremium)
{
    QSignalSpy visible(m_pWidgets.get(), &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy published(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction);
    // No premium storage was given to the manager, so the request is refused.
    toggle(widgettype::HuntingSessionAnalyser);
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::HuntingSessionAnalyser), nullptr);
    EXPECT_EQ(visible.count(), 0);
    // The refusal is the one published action. It also comes back to the manager through the
    // fixture's connection and must not cause another.
    ASSERT_EQ(published.count(), 1);
    const auto pStatus = std::dynamic_pointer_cast<dravo::input::TGameActionSetStatusLine>(
        published.at(0).at(0).value<std::shared_ptr<IGameAction>>());
    // The cast yields null for an action of another type, so this also checks that the answer is a
    // status line.
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getColor(), QColor(24, 114, 195));
}

TEST_F(SidebarWidgetsManagerTest, EveryFrameTheOpenTrackersWithRunningTimesHearTheClock)
{
    // The trackers of the boss cooldowns count down; the bestiary tracker
    // shows no time.
    struct TTimedWidget : TTestSidebarWidget {
        using TTestSidebarWidget::TTestSidebarWidget;
        // Keeps the latest time it was told; -1 remains if the call never came.
        void updateWithTimestamp(::shared::TMilliseconds currentTimestamp) override
        {
            heard = currentTimestamp;
        }
        ::shared::TMilliseconds heard = -1;
    };
    // The manager owns the widgets, and these pointers are valid while they stay open. The
    // factories below hold a reference to this local map, so they must not run after the test body
    // has ended.
    std::map<EWidgetType, TTimedWidget *> made;
    for (const EWidgetType type :
        { widgettype::BossTracker, widgettype::BosscodexTracker, widgettype::BestiaryTracker }) {
        m_pWidgets->registerWidget(type, [&made, type](const TSidebarWidgetsManager::TWidgetEnvironment &in) {
            auto pWidget = std::make_unique<TTimedWidget>(in.pGameWindowQuickItem, in.pEngine);
            made[type] = pWidget.get();
            return pWidget;
        });
    }
    startSession();
    m_pSidebars->setNumberOfSidebars(TSidebarManager::LeftSide, 1);
    // This tick comes before any tracker is open. The one at 5000 is what the open trackers are
    // checked for.
    m_pWidgets->updateWithTimestamp(1000);
    for (const EWidgetType type :
        { widgettype::BossTracker, widgettype::BosscodexTracker, widgettype::BestiaryTracker })
        toggle(type);
    // Stops here if a factory did not run, since made[...] would then insert a null pointer and
    // the checks below would follow it.
    ASSERT_EQ(made.size(), 3u);

    m_pWidgets->updateWithTimestamp(5000);
    EXPECT_EQ(made[widgettype::BossTracker]->heard, 5000);
    EXPECT_EQ(made[widgettype::BosscodexTracker]->heard, 5000);
    EXPECT_EQ(made[widgettype::BestiaryTracker]->heard, -1);
}

} // namespace
