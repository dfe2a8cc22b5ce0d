/*
 * Drives TPremiumPanelController through the inputs it reacts to: the premium end time, the game
 * session, feature lists from the protocol handler, store deep links and game actions. The fixture
 * connects the time storage once, while each test connects the mock session itself, because that
 * connection is the moment the panel decides whether to show. The premium end time is computed
 * from a manual clock, so the remaining days do not depend on the real time. Expected texts have
 * the translator's form: the text id, then its arguments, with unfilled placeholders left as they
 * are.
 */
#include "PanelTestTranslator.h"
#include "game/premium/TPremiumProtocolMessageHandler.h"
#include "game/premium/TPremiumTimeStorage.h"
#include "game/view/premium/TPremiumPanelController.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "network/ManualClock.h"
#include "support/TMockGameSession.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::game::TPremiumPanelController;

class PremiumPanelTest : public ::testing::Test {
protected:
    PremiumPanelTest()
    {
        m_panel.attachPanelQuickItem(new QQuickItem);
        m_panel.connectToPremiumTimeStorage(m_pPremium);
        // Must be in place before a test connects the session, since the lists the tests emit on
        // m_pHandler reach the panel through that session.
        ON_CALL(*m_pSession, getPremiumProtocolMessageHandler()).WillByDefault(::testing::Return(m_pHandler));
    }

    // Sets an end time the given number of days from the clock's present, turned from milliseconds
    // into seconds. The extra 60 seconds keep the rest just above whole days: 3 days become
    // 259,200 + 60 = 259,260 seconds. A negative count stores 0, which stands for no end time.
    void setPremiumDays(bool premium, int days)
    {
        m_pPremium->setPremiumData(
            premium, days < 0 ? 0 : static_cast<std::uint32_t>(m_pClock->now / 1000 + days * 86400 + 60));
    }

    void toggle()
    {
        m_panel.handleGameAction(std::make_shared<dravo::input::gameactions::TGameActionSimple>(
            dravo::input::EGameActionType::TogglePremiumPanel));
    }

    TPanelTestTranslator m_translator;
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Its initializer reads m_pClock, so the clock has to be declared first.
    std::shared_ptr<dravo::game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<dravo::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<dravo::game::TPremiumProtocolMessageHandler> m_pHandler =
        std::make_shared<dravo::game::TPremiumProtocolMessageHandler>();
    std::shared_ptr<::testing::NiceMock<dravo::test::TMockGameSession>> m_pSession =
        std::make_shared<::testing::NiceMock<dravo::test::TMockGameSession>>();
    // Declared last and so destroyed first, while the storage, handler and session it was
    // connected to still exist.
    TPremiumPanelController m_panel;
};

TEST_F(PremiumPanelTest, ASessionShowsThePanelMinimizedWhenPremiumIsMissingOrEndsSoon)
{
    QSignalSpy visibility(&m_panel, &TPremiumPanelController::isVisibleChanged);
    EXPECT_FALSE(m_panel.isPanelVisible()) << "hidden until a session shows it";
    // The limit lies between three and four days: with four left, connecting a session keeps the
    // panel hidden; with three it shows.
    setPremiumDays(true, 4);
    m_panel.connectToGameSession(m_pSession);
    EXPECT_FALSE(m_panel.isPanelVisible()) << "four days left";
    setPremiumDays(true, 3);
    // Maximized on purpose before the session connects, so that the later check proves the
    // connection minimizes the panel again.
    m_panel.maximizePanel();
    m_panel.connectToGameSession(m_pSession);
    EXPECT_TRUE(m_panel.isPanelVisible());
    EXPECT_FALSE(m_panel.isMaximized());
    ASSERT_FALSE(visibility.isEmpty());
    EXPECT_TRUE(visibility.last().at(0).toBool());
    m_panel.connectToGameSession(nullptr);
    EXPECT_FALSE(m_panel.isPanelVisible());
}

TEST_F(PremiumPanelTest, NewFeaturesHighlightBrieflyUnlessMaximizedOrALongerHighlightRuns)
{
    m_panel.connectToGameSession(m_pSession);
    QSignalSpy listChanged(&m_panel, &TPremiumPanelController::premiumMessagesChanged);
    emit m_pHandler->newPremiumFeatureList({ 3, 14, 200 });
    EXPECT_EQ(listChanged.count(), 1);
    ASSERT_EQ(m_panel.premiumMessages().size(), 3);
    // The unknown id 200 keeps its place as a null row, so code that reads the rows has to expect
    // null.
    EXPECT_EQ(m_panel.premiumMessages()[2], nullptr) << "an unknown feature leaves an empty row";
    EXPECT_TRUE(m_panel.highlightMaximizeButton());
    EXPECT_LE(
        m_panel.remainingHighlightMilliseconds(), TPremiumPanelController::FeatureListHighlightMilliseconds);

    const auto deeplink = dravo::store::TStoreOpenParameters::atOfferType(0);
    m_panel.onStoreDeeplinkChanged(deeplink);
    EXPECT_GT(
        m_panel.remainingHighlightMilliseconds(), TPremiumPanelController::FeatureListHighlightMilliseconds);
    // A feature list asks for a shorter highlight than the deep link that is already running, and
    // must not cut it down.
    emit m_pHandler->newPremiumFeatureList({ 3 });
    EXPECT_GT(
        m_panel.remainingHighlightMilliseconds(), TPremiumPanelController::FeatureListHighlightMilliseconds)
        << "the deep link's highlight keeps running";

    m_panel.maximizePanel();
    EXPECT_FALSE(m_panel.highlightMaximizeButton());
    emit m_pHandler->newPremiumFeatureList({ 4 });
    m_panel.onStoreDeeplinkChanged(deeplink);
    EXPECT_FALSE(m_panel.highlightMaximizeButton()) << "maximized, nothing highlights";
    // Back to minimized, or the last check would pass merely because a maximized panel does not
    // highlight.
    m_panel.minimizePanel();

    const dravo::store::TStoreOpenParameters ignored[] { {},
        dravo::store::TStoreOpenParameters::atCategoryType(dravo::store::ExperienceBoostCategoryType) };
    for (const auto &parameters : ignored)
        m_panel.onStoreDeeplinkChanged(parameters);
    EXPECT_FALSE(m_panel.highlightMaximizeButton());
}

TEST_F(PremiumPanelTest, ToggleAndTutorialModeFollowTheAccount)
{
    setPremiumDays(false, -1);
    m_panel.connectToGameSession(m_pSession);
    emit m_pHandler->newPremiumFeatureList({ 3 });
    ASSERT_TRUE(m_panel.isPanelVisible());
    // Even where the toggle cannot hide the panel, it still ends the highlight that the feature
    // list started.
    toggle();
    EXPECT_FALSE(m_panel.highlightMaximizeButton());
    EXPECT_TRUE(m_panel.isPanelVisible()) << "a free account without end time cannot hide it";

    setPremiumDays(true, 30);
    toggle();
    EXPECT_FALSE(m_panel.isPanelVisible());
    // Maximizing while hidden must not carry over: the toggle brings the panel back minimized.
    m_panel.maximizePanel();
    toggle();
    EXPECT_TRUE(m_panel.isPanelVisible());
    EXPECT_FALSE(m_panel.isMaximized());

    m_panel.handleGameAction(std::make_shared<dravo::input::TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_FALSE(m_panel.isPanelVisible());
    // Leaving tutorial mode applies the remaining-days rule afresh and does not restore the
    // earlier visibility, so the panel that was open before stays hidden with thirty days left.
    m_panel.handleGameAction(std::make_shared<dravo::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(m_panel.isPanelVisible()) << "thirty days left: the rule does not hold";
    setPremiumDays(true, 2);
    m_panel.handleGameAction(std::make_shared<dravo::input::TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_TRUE(m_panel.isPanelVisible());
}

TEST_F(PremiumPanelTest, TheReminderTakesTheRemainingDaysForTheNextList)
{
    setPremiumDays(true, 2);
    m_panel.connectToGameSession(m_pSession);
    emit m_pHandler->newPremiumFeatureList({ dravo::game::PremiumTimeReminderFeature });
    ASSERT_EQ(m_panel.premiumMessages().size(), 1);
    // The text is copied out before the second list arrives, because that list replaces the rows.
    // Two days give the plural text id and one day the singular.
    const QString twoDays = m_panel.premiumMessages()[0]->property("message").toString();
    setPremiumDays(true, 1);
    emit m_pHandler->newPremiumFeatureList({ dravo::game::PremiumTimeReminderFeature });
    EXPECT_EQ(twoDays, "premium_time_expires_plural|2|%2|%3");
    EXPECT_EQ(m_panel.premiumMessages()[0]->property("message").toString(), "premium_time_expires|1|%2|%3");
}

} // namespace
