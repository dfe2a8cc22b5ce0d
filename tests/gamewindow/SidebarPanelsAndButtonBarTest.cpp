/*
 * Drives the side panels and the button bar through their public calls and compares what they
 * show, store and publish with fixed tables. The first fixture builds real panel controllers
 * around one shared configuration, so an order written into the sidebar options comes back as
 * panel identifiers, and a changed identifier comes back as a stored order. The premium offer is
 * computed against a clock that stands still, which makes its day limits exact. The button bar is
 * tested without a window: a click goes in, and the game action it publishes is caught by a signal
 * spy. Panels need a connected session before their order can be restored or saved.
 */
#include "SidebarTestWindow.h"
#include "config/characterconfiguration/TCharacterConfigurationManager.h"
#include "config/clientoptions/TClientOptions.h"
#include "config/sidebar/TSidebarOptions.h"
#include "container/view/inventory/TPlayerInventoryAndStatusController.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/view/playerpanels/THitpointManabarController.h"
#include "game/view/premium/TPremiumPanelController.h"
#include "gamewindow/buttonbar/TButtonBarController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "gamewindow/sidebarwidgets/TStandInPanelController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"
#include "shared/clock/IClockService.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"
#include "support/TMockGameSession.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dravo::gamewindow::TButtonBarController;
using dravo::gamewindow::TSidebarManager;
using dravo::gamewindow::TSidebarPanelsManager;
using dravo::input::IGameAction;
using ::testing::NiceMock;
using ::testing::Return;
namespace widgettype = dravo::gamewindow::widgettype;

// Holds a panels manager filled with five panels. Four are reached by their kind, the premium
// panel through a pointer of its own. No session is connected by the constructor, so a test sees
// the panels as they stand before login until it connects one.
class SidebarPanelsManagerTest : public ::testing::Test {
protected:
    SidebarPanelsManagerTest()
    {
        // options() dereferences the sidebar part of this configuration, so the part is registered
        // before a test can ask for it.
        m_pConfiguration->registerPart(std::make_shared<dravo::config::TSidebarOptions>());
        // The session hands out the fixture's own configuration, so what a test sets through
        // options() is what the connected manager reads, and what the manager saves is what the
        // test reads back.
        ON_CALL(*m_pSession, getCharacterConfigurationManager()).WillByDefault(Return(m_pConfiguration));
        // The panels of the first right sidebar, as the client adds them.
        using namespace dravo::gamewindow;
        using namespace dravo::container;
        using namespace dravo::game;
        m_pPanels->addPanel(TSidebarPanelsManager::Minimap, std::make_unique<TStandInPanelController>(),
            { TStandInPanelController::QmlFile, "minimapPanel", "sidebar_panel_minimap" });
        m_pPanels->addPanel(TSidebarPanelsManager::InventoryStatus,
            std::make_unique<TPlayerInventoryAndStatusController>(m_pOptions),
            { TPlayerInventoryAndStatusController::QmlFile, "inventoryPanel" });
        m_pPanels->addPanel(TSidebarPanelsManager::HitpointManabar,
            std::make_unique<THitpointManabarController>(m_pOptions),
            { THitpointManabarController::QmlFile, "hitpointManabarPanel" });
        m_pPanels->addPanel(TSidebarPanelsManager::Buttons,
            std::make_unique<TButtonBarController>(m_pOptions, nullptr, m_window.engine()),
            { TButtonBarController::QmlFile, "buttonBarPanel" });
        // Added without a kind, so panel() cannot find it later. The manager takes ownership; the
        // address kept here is borrowed and stays usable while m_pPanels holds the panel.
        m_pPremium = &m_pPanels->addPanel(std::nullopt, std::make_unique<TPremiumPanelController>(),
            { TPremiumPanelController::QmlFile, "premiumPanel" });
    }

    dravo::config::TSidebarOptions &options() const { return *m_pConfiguration->getSidebarOptions(); }
    // The panel kinds from top to bottom, the premium panel as 4.
    std::vector<int> order() const
    {
        // Pairs of identifier and kind. Sorting goes by identifier first, and by kind where two
        // identifiers are equal, so a panel comes out first over a lower kind only if its
        // identifier is strictly smaller.
        std::vector<std::pair<int, int>> rows;
        // Relies on the kinds from Minimap to Buttons being consecutive numbers; the expected
        // lists further on write them as 0 to 3.
        for (int kind = TSidebarPanelsManager::Minimap; kind <= TSidebarPanelsManager::Buttons; ++kind) {
            rows.emplace_back(m_pPanels->panel(static_cast<TSidebarPanelsManager::EPanelKind>(kind))
                                  .panelQuickItem()
                                  ->property("identifier")
                                  .toInt(),
                kind);
        }
        rows.emplace_back(m_pPremium->panelQuickItem()->property("identifier").toInt(), 4);
        std::sort(rows.begin(), rows.end());
        std::vector<int> kinds;
        for (const auto &row : rows)
            kinds.push_back(row.second);
        return kinds;
    }

    // Members are built from the top down and destroyed in reverse. The window comes first because
    // the sidebars and panels take its engine and root item, and so must be gone before it is.
    TSidebarTestWindow m_window;
    // Stands before the configuration, which is built on its path, so the directory is removed
    // after the configuration has been released.
    QTemporaryDir m_directory;
    std::shared_ptr<dravo::config::TCharacterConfigurationManager> m_pConfiguration =
        std::make_shared<dravo::config::TCharacterConfigurationManager>(
            std::make_shared<dravo::shared::TDravoFileSystemHelper>(
                QDir(m_directory.path()), std::make_shared<::shared::TFileSystemHelper>()));
    std::shared_ptr<NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<NiceMock<dravo::test::TMockGameSession>>();
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_window.engine(), m_window.rootItem());
    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    std::unique_ptr<TSidebarPanelsManager> m_pPanels =
        std::make_unique<TSidebarPanelsManager>(m_pSidebars, m_pOptions, m_window.engine());
    dravo::game::TPremiumPanelController *m_pPremium = nullptr;
};

TEST_F(SidebarPanelsManagerTest, PanelsStandInTheStoredOrderWithThePremiumPanelLast)
{
    EXPECT_EQ(order(), (std::vector<int> { 0, 1, 2, 3, 4 }));
    EXPECT_FALSE(m_pPremium->isPanelVisible()) << "not offered outside a session";

    struct TCase {
        std::vector<std::int32_t> stored;
        std::vector<int> shown;
    };
    // Stored kinds come first and the missing ones follow in ascending order: from { 3, 0 } the
    // list is 3, 0, then 1, 2, then the premium panel as 4. In the last row 7, the second 2 and -1
    // drop out, leaving 2, 1, then 0, 3.
    const TCase cases[] {
        { {}, { 0, 1, 2, 3, 4 } },
        { { 3, 0 }, { 3, 0, 1, 2, 4 } },
        // A kind stored twice keeps its first place; unknown kinds are passed over.
        { { 2, 7, 2, -1, 1 }, { 2, 1, 0, 3, 4 } },
    };
    m_pPanels->connectToGameSession(m_pSession);
    // The rows run on one manager, so each starts from the order the row before left. After 3, 0,
    // 1, 2 the last row still expects 0 ahead of 3, which shows that missing kinds are filled in
    // by number and not by where they stood.
    for (const TCase &restore : cases) {
        options().setSidebarPanelsManagerOptions(restore.stored);
        m_pPanels->reorderPanelsFromOptions();
        EXPECT_EQ(order(), restore.shown) << restore.stored.size();
    }
}

TEST_F(SidebarPanelsManagerTest, TheDraggedOrderIsSavedOnce)
{
    m_pPanels->connectToGameSession(m_pSession);
    // The player drags the button bar to the top.
    m_pPanels->panel(TSidebarPanelsManager::Buttons).panelQuickItem()->setProperty("identifier", 0);
    // Created after the drag, so it counts just what the two saves emit. The second save finds the
    // same order and must stay silent.
    QSignalSpy changed(&options(), &dravo::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);
    m_pPanels->saveCurrentOpenPanels();
    m_pPanels->saveCurrentOpenPanels();
    EXPECT_EQ(changed.count(), 1);
    // The stored list holds the four kinds alone; the premium panel has none and is left out, yet
    // still stands last on screen.
    EXPECT_EQ(options().sidebarPanelsManagerOptions(), (std::vector<std::int32_t> { 3, 0, 1, 2 }));
    EXPECT_EQ(order().front(), 3);
    EXPECT_EQ(order().back(), 4);
}

// Time that does not move. The date and time is the one reading that carries Now; the other three
// return 0, so code under test that used them would not see the same moment.
class TFixedClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return 0; }
    std::int64_t getCurrentTime() override { return 0; }
    std::int64_t getCurrentTimeMicroseconds() override { return 0; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromSecsSinceEpoch(Now); }

    static constexpr std::uint32_t Now = 1700000000;
};

// The limit is strict: an end 345600 seconds ahead, exactly four days, is not offered, while one
// an hour earlier is. An end already past counts as near as long as the premium flag is set.
TEST(PremiumPanelController, IsOfferedWhenPremiumIsMissingOrEndsWithinFourDays)
{
    using dravo::game::TPremiumPanelController;
    constexpr std::uint32_t Day = 86400;
    struct TCase {
        bool premium;
        std::uint32_t end;
        bool shown;
    };
    // An end of 0 leaves the decision to the flag: hidden with premium, shown without. Without the
    // flag, an end still in the future hides the panel too.
    const TCase cases[] {
        { true, TFixedClock::Now + 4 * Day - 3600, true },
        { true, TFixedClock::Now + 4 * Day, false },
        { true, TFixedClock::Now - 10, true },
        { true, 0, false },
        { false, 0, true },
        { false, TFixedClock::Now + Day, false },
    };
    for (const TCase &premium : cases) {
        // A new storage for each row, so no row inherits the flag or end of another.
        dravo::game::TPremiumTimeStorage storage(std::make_shared<TFixedClock>());
        storage.setPremiumData(premium.premium, premium.end);
        EXPECT_EQ(TPremiumPanelController::computePanelVisibility(&storage), premium.shown)
            << premium.premium << " " << premium.end;
    }
    // With no storage the computation answers yes, although the panel itself is hidden before a
    // session is connected; the two are separate conditions.
    EXPECT_TRUE(TPremiumPanelController::computePanelVisibility(nullptr));
}

class ButtonBarTest : public ::testing::Test {
protected:
    // Returns the first action published by one click, or null if the click published none. The
    // spy lives for this call alone, so earlier clicks do not count, and the action must be
    // emitted before onButtonClicked returns.
    std::shared_ptr<IGameAction> clicked(int button)
    {
        QSignalSpy published(&m_bar, &TButtonBarController::publishGameAction);
        m_bar.onButtonClicked(button);
        return published.isEmpty() ? nullptr : published.at(0).at(0).value<std::shared_ptr<IGameAction>>();
    }

    std::shared_ptr<dravo::config::TClientOptions> m_pOptions =
        std::make_shared<dravo::config::TClientOptions>();
    // Built from m_pOptions and therefore declared after it. The two null arguments leave out the
    // engine and one other collaborator, which these tests do without.
    TButtonBarController m_bar { m_pOptions, nullptr, nullptr };
};

TEST_F(ButtonBarTest, WidgetButtonsToggleTheirWidgetInAnySidebar)
{
    const std::pair<int, int> buttons[] { { TButtonBarController::SKILLS_WIDGET, widgettype::Skills },
        { TButtonBarController::BATTLE_WIDGET, widgettype::BattleList },
        { TButtonBarController::SPELLS_WIDGET, widgettype::SpellList },
        { TButtonBarController::UNJUSTIFIED_WIDGET, widgettype::UnjustifiedPoints },
        { TButtonBarController::ANALYTICS_WIDGET, widgettype::AnalyticsSelector },
        { TButtonBarController::BESTIARY_TRACKER_WIDGET, widgettype::BestiaryTracker },
        { TButtonBarController::IMBUEMENT_TRACKER_WIDGET, widgettype::ImbuementTracker } };
    // NoSidebar leaves the sidebar open: the toggle names a widget type but no particular place
    // for it.
    for (const auto &[button, widget] : buttons) {
        auto pToggle = std::dynamic_pointer_cast<dravo::input::TGameActionToggleWidget>(clicked(button));
        ASSERT_TRUE(pToggle) << button;
        EXPECT_EQ(pToggle->getWidgetType(), widget);
        EXPECT_EQ(pToggle->getSidebar(), dravo::gamewindow::NoSidebar);
    }
    // Dialog buttons publish no toggle, so the action type is what tells them apart.
    EXPECT_EQ(clicked(TButtonBarController::QUEST_DIALOG)->getActionType(),
        dravo::input::EGameActionType::ShowQuestLog);
    EXPECT_EQ(clicked(TButtonBarController::HIGHSCORES_DIALOG)->getActionType(),
        dravo::input::EGameActionType::OpenHighscoresDialog);
}

TEST_F(ButtonBarTest, ThePartyListButtonOpensTheStoreWithoutPremium)
{
    // Clicked before any premium storage is connected, which the bar treats as having no premium.
    EXPECT_TRUE(std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(
        clicked(TButtonBarController::PARTY_WIDGET)));
    auto pPremium = std::make_shared<dravo::game::TPremiumTimeStorage>(std::make_shared<TFixedClock>());
    m_bar.connectToPremiumTimeStorage(pPremium);
    // Set after connecting, so the bar has to follow later changes of the storage and not just
    // read it once. The end of 0 does not take the status away.
    pPremium->setPremiumData(true, 0);
    EXPECT_TRUE(m_bar.hasPremiumStatus());
    auto pToggle = std::dynamic_pointer_cast<dravo::input::TGameActionToggleWidget>(
        clicked(TButtonBarController::PARTY_WIDGET));
    ASSERT_TRUE(pToggle);
    EXPECT_EQ(pToggle->getWidgetType(), widgettype::PartyList);
}

TEST_F(ButtonBarTest, ButtonsFollowTheOpenWidgets)
{
    QSignalSpy down(&m_bar, &TButtonBarController::buttonDownChanged);
    m_bar.onWidgetVisible(widgettype::Skills);
    // A container has no button in the bar, so the checked list still holds Skills alone, though
    // two signals have been counted after the two calls.
    m_bar.onWidgetVisible(widgettype::Container);
    EXPECT_EQ(m_bar.checkedButtons(), QVariantList { TButtonBarController::SKILLS_WIDGET });
    EXPECT_EQ(down.count(), 2);
    m_bar.onWidgetHidden(widgettype::Skills);
    EXPECT_TRUE(m_bar.checkedButtons().isEmpty());
}

TEST_F(ButtonBarTest, TheRewardWallLightsOnlyOnChanges)
{
    QSignalSpy changed(&m_bar, &TButtonBarController::highlightRewardWallButtonChanged);
    using namespace dravo::input;
    // Each state is sent twice. Starting unlit, the button changes at the first ready and the
    // first not ready, giving two signals, and ends unlit; the repeats are silent.
    for (const EGameActionType type : { EGameActionType::DailyRewardReady, EGameActionType::DailyRewardReady,
             EGameActionType::DailyRewardNotReady, EGameActionType::DailyRewardNotReady })
        m_bar.handleGameAction(std::make_shared<gameactions::TGameActionSimple>(type));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(m_bar.highlightRewardWallButton());
}

TEST_F(ButtonBarTest, TheModelShowsTheEnabledButtonsInTheirOrder)
{
    auto *pModel = qobject_cast<QAbstractItemModel *>(m_bar.buttonsModel());
    dravo::config::TButtonBarOptions buttons;
    buttons.enabledButtons = { dravo::config::EControlButton::highscoresDialog,
        dravo::config::EControlButton::skillsWidget };
    // Set after the bar was built, so the model must refresh from the options' change. Its rows
    // keep the order of enabledButtons, with highscores in row 0.
    m_pOptions->setButtonBarOptions(buttons);
    // Asserted, since the lines below read row 0.
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(
        pModel->data(pModel->index(0, 0), Qt::UserRole + 1).toInt(), TButtonBarController::HIGHSCORES_DIALOG);
    // The button number is served under the first role after Qt::UserRole; the display role yields
    // an invalid value.
    EXPECT_FALSE(pModel->data(pModel->index(0, 0), Qt::DisplayRole).isValid());
}

} // namespace
