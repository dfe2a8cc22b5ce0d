/*
 * Drives the analytics selector through a real sidebar widgets manager instead of calling it in
 * isolation. Actions the manager publishes are fed back into it, so a click on a selector button
 * really opens or closes a widget, and they are also recorded in m_Actions. The tests open widgets
 * with toggle(), fetch the controller with selector() and then compare its flags, its signals and
 * the stored sidebar options.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/AnalyticsSidebarWidgets.h"
#include "cyclopedia/view/analytics/TAnalyticsSelectorWidgetController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/TGameActionToggleWidget.h"

namespace {

using dravo::cyclopedia::TAnalyticsSelectorWidgetController;
using dravo::gamewindow::TSidebarManager;
using dravo::gamewindow::TSidebarWidgetsManager;
using dravo::input::TGameActionToggleWidget;
namespace widgettype = dravo::gamewindow::widgettype;

// The selector among the real widgets manager with the analytics widgets
// registered as the client registers them.
class AnalyticsSelectorWidgetTest : public TAnalyticsWidgetRig {
protected:
    // The base constructor has already loaded the configuration and switched premium on, so the
    // manager is handed a session and a premium state that are ready to use.
    AnalyticsSelectorWidgetTest()
    {
        // Closes the loop from a published action to its execution. Without it a button click
        // would be recorded but no widget would open or close.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction, m_pWidgets.get(),
            &TSidebarWidgetsManager::handleGameAction);
        // Connected second, so an action is recorded after the manager has handled it. The lambda
        // may capture the fixture, since m_pWidgets is destroyed before the base class that owns
        // m_Actions.
        QObject::connect(m_pWidgets.get(), &TSidebarWidgetsManager::publishGameAction,
            [this](
                const std::shared_ptr<dravo::input::IGameAction> &pAction) { m_Actions.push_back(pAction); });
        ON_CALL(*m_pSession, isLoginRampUpFinished()).WillByDefault(testing::Return(true));
        dravo::cyclopedia::addAnalyticsSidebarWidgets(*m_pWidgets, m_pPremium, m_pFiles, nullptr);
        m_pWidgets->setPremiumTimeStorage(m_pPremium);
        m_pWidgets->setGameSession(m_pSession);
        m_pSidebars->setNumberOfSidebars(TSidebarManager::RightSide, 2);
    }

    // Hands the action straight to the manager without publishing it, as opposed to a click on a
    // selector button. Calling it for an open widget closes that widget.
    void toggle(dravo::gamewindow::EWidgetType type)
    {
        m_pWidgets->handleGameAction(std::make_shared<TGameActionToggleWidget>(type, 1));
    }

    // Gives nullptr when the selector is not open or the open widget has another type, so tests
    // assert on the result before using it.
    TAnalyticsSelectorWidgetController *selector() const
    {
        return qobject_cast<TAnalyticsSelectorWidgetController *>(
            m_pWidgets->openWidget(widgettype::AnalyticsSelector));
    }

    // Declared before m_pWidgets, whose initializer takes it.
    std::shared_ptr<TSidebarManager> m_pSidebars =
        std::make_shared<TSidebarManager>(m_Window.engine(), m_Window.rootItem());
    std::unique_ptr<TSidebarWidgetsManager> m_pWidgets =
        std::make_unique<TSidebarWidgetsManager>(m_pSidebars, nullptr, nullptr, m_Window.rootItem());
};

TEST_F(AnalyticsSelectorWidgetTest, ShowsTheOpenWidgetsCheckedAndTogglesThemThroughTheManager)
{
    // Both analysers are opened before the selector, so it has to pick up widgets that were
    // already open and not just later changes.
    toggle(widgettype::ProgressAnalyser);
    toggle(widgettype::HuntingSessionAnalyser);
    toggle(widgettype::AnalyticsSelector);
    TAnalyticsSelectorWidgetController *pSelector = selector();
    ASSERT_NE(pSelector, nullptr);
    EXPECT_TRUE(pSelector->progressAnalyserVisible());
    EXPECT_TRUE(pSelector->huntingSessionAnalyserVisible());
    EXPECT_FALSE(pSelector->lootTrackerVisible());
    EXPECT_FALSE(pSelector->bossTrackerVisible());

    // Attached after the setup, so the count starts at 0: closing the progress analyser makes 1,
    // opening the loot tracker 2, and the two direct calls further down 4.
    QSignalSpy changed(pSelector, &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);
    pSelector->progressAnalyserButtonClicked();
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::ProgressAnalyser), nullptr);
    EXPECT_FALSE(pSelector->progressAnalyserVisible());
    pSelector->lootTrackerButtonClicked();
    ASSERT_NE(m_pWidgets->openWidget(widgettype::LootTracker), nullptr);
    EXPECT_TRUE(pSelector->lootTrackerVisible());
    EXPECT_EQ(changed.count(), 2);

    // A kind without a button changes no flag but is still announced.
    pSelector->onWidgetVisible(widgettype::AnalyticsSelector);
    pSelector->onWidgetVisible(widgettype::Skills);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_TRUE(pSelector->lootTrackerVisible());
    EXPECT_FALSE(pSelector->progressAnalyserVisible());
}

TEST_F(AnalyticsSelectorWidgetTest, WithoutPremiumTheHuntingSessionButtonLeadsToTheStore)
{
    setPremium(false);
    toggle(widgettype::AnalyticsSelector);
    TAnalyticsSelectorWidgetController *pSelector = selector();
    ASSERT_NE(pSelector, nullptr);
    EXPECT_FALSE(pSelector->isPremium());
    // Drops whatever opening the selector recorded, so that the size of 1 below belongs to the
    // click alone and shows that no toggle action went out beside the store action.
    m_Actions.clear();
    pSelector->huntingSessionAnalyserButtonClicked();
    EXPECT_EQ(m_pWidgets->openWidget(widgettype::HuntingSessionAnalyser), nullptr);
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_TRUE(std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(m_Actions.front()));

    QSignalSpy premium(pSelector, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    setPremium(true);
    // At least one, because the test does not fix how often a single change is announced.
    EXPECT_GE(premium.count(), 1);
    EXPECT_TRUE(pSelector->isPremium());
}

TEST_F(AnalyticsSelectorWidgetTest, KeepsOnlyItsFoldingWithTheCharacter)
{
    toggle(widgettype::AnalyticsSelector);
    TAnalyticsSelectorWidgetController *pSelector = selector();
    ASSERT_NE(pSelector, nullptr);
    auto &options = *m_pConfiguration->getSidebarOptions();
    // Folding is written only on saveWidgetOptions(), and the height is stored as 0.
    pSelector->minimizeWidget();
    pSelector->saveWidgetOptions();
    EXPECT_EQ(options.analyticsSelectorWidgetOptions().contentHeight, 0);
    EXPECT_FALSE(options.analyticsSelectorWidgetOptions().contentMaximized);

    dravo::config::TSidebarWidgetBaseOptions stored;
    stored.contentHeight = 300;
    stored.contentMaximized = true;
    // Setting the options reaches the open widget at once: it unfolds without being reopened. The
    // height of 300 does not survive, as the next save writes 0 again.
    options.setAnalyticsSelectorWidgetOptions(stored);
    EXPECT_TRUE(pSelector->isMaximized());
    pSelector->saveWidgetOptions();
    EXPECT_EQ(options.analyticsSelectorWidgetOptions().contentHeight, 0);
}

} // namespace
