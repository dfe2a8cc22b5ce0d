/*
 * Runs the experience progress widget against a mocked session, a hand-moved clock and real player
 * data, and checks its texts, gauge, graph and menus. Experience enters through the progress
 * storage m_pProgress, while level, total experience and level percent are set on the player data,
 * so a gain never alters what the next level still needs. The fixture connects clock, player and
 * premium before a test starts; a test then changes one of them and reads the widget's getters,
 * signals, menu entries or published actions. Time stands still unless a test adds to the clock,
 * which makes rates and update intervals exact.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/TProgressWidgetController.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/FeatureGameActions.h"
#include "shared/textformatting/NumberFormatting.h"
#include "support/Eventually.h"

#include <cmath>

namespace {

using dravo::cyclopedia::TProgressWidgetController;

// A clock that moves only when the test moves it.
class TProgressTestClock : public ::shared::IClockService {
public:
    ::shared::TMilliseconds now = 1700000000000;

    ::shared::TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    // The count is kept in milliseconds, so a factor of 1,000,000 gives nanoseconds; 1.7e12
    // becomes 1.7e18, which still fits a signed 64-bit integer.
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }
};

class ProgressWidgetTest : public TAnalyticsWidgetRig {
protected:
    // The mock answers are set before initializeWidget, so whatever the widget asks of the session
    // while it opens already gets this clock and this player.
    ProgressWidgetTest()
    {
        ON_CALL(*m_pSession, getClockService()).WillByDefault(testing::Return(m_pClock));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayer));
        m_pPlayer->setLevel(1);
        // Premium is handed to the widget directly, apart from the session.
        m_Widget.connectToPremiumTimeStorage(m_pPremium);
        m_Widget.initializeWidget(m_pSession);
        watchActions(m_Widget);
    }

    // Gains experience now and lets the clock run on for the rate to see it.
    void gain(std::int64_t points)
    {
        // The storage is brought up to the present moment first, then told of the gain, then
        // updated again one second later. Each call therefore leaves the clock 1000 ms further on,
        // which tests that count milliseconds must allow for.
        m_pProgress->updateForFrame(m_pClock->now);
        m_pProgress->onExperienceGained(points, points, m_pClock->now);
        m_pClock->now += 1000;
        m_pProgress->updateForFrame(m_pClock->now);
    }

    std::shared_ptr<TProgressTestClock> m_pClock = std::make_shared<TProgressTestClock>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    // Declared last, so the widget is destroyed before the clock and the player it was opened
    // with. The window comes from the base class and outlives it too.
    TProgressWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(ProgressWidgetTest, TheNextLevelNeedsWhatTheLevelTableAsksLessTheExperience)
{
    struct Case {
        std::uint16_t level;
        std::uint64_t experience;
        const char *needed;
    };
    // Level 8 starts at 4200 experience: 4100 leaves 100, exactly 4200 leaves 0, and 90000 stays
    // at 0 where an unsigned subtraction would wrap round. The level 1000 figure is larger than 32
    // bits can hold, so it fails if the sum is ever narrowed.
    for (const Case &c : { Case { 1, 0, "100" }, Case { 2, 0, "200" }, Case { 7, 4100, "100" },
             Case { 7, 4200, "0" }, Case { 7, 90000, "0" }, Case { 1000, 0, "16,616,800,000" } }) {
        m_pPlayer->setLevel(c.level);
        m_pPlayer->setExperience(c.experience);
        EXPECT_EQ(m_Widget.experiencePointsNeededForNextLevel(), QLatin1String(c.needed)) << c.level;
    }
    m_pPlayer->setLevelPercent(37);
    EXPECT_DOUBLE_EQ(m_Widget.playerLevelProgress(), 0.37);
}

// The content's tooltip gives every figure in full, one per line.
TEST_F(ProgressWidgetTest, TheTooltipGivesEveryFigureInFull)
{
    m_pPlayer->setLevel(7);
    m_pPlayer->setExperience(4100);
    m_pPlayer->setLevelPercent(37);
    // The gain shows up in the first line only. The needed experience still comes from the 4100
    // set on the player, 4200 - 4100 = 100, and the last line from the percent, 100 - 37 = 63.
    gain(1500000);
    ASSERT_NE(m_Widget.widgetQuickItem(), nullptr);
    QVariant text;
    // A QML function is called by name and hands its result back as a QVariant; the call returns
    // false if the view has no such function.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(m_Widget.widgetQuickItem(), "tooltipText", Q_RETURN_ARG(QVariant, text)));
    const QStringList lines = text.toString().split(QLatin1Char('\n'));
    // Fatal, because the lines are indexed below. The count of five includes the target line.
    ASSERT_EQ(lines.size(), 5) << text.toString().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("progress_xp_gain 1,500,000"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("progress_xp_per_hour_current ")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QLatin1String("progress_xp_per_hour_target "))) << "the gauge is shown";
    EXPECT_EQ(lines[3], QStringLiteral("100 needed"));
    EXPECT_EQ(lines[4], QStringLiteral("63% to go"));
}

// The gauge says what its figures are, the experience per hour against the
// target, with none of them left out: it drew a bare " / 0" beside nothing
// that said what it was.
TEST_F(ProgressWidgetTest, TheGaugeNamesItsFigures)
{
    gain(3600);
    ASSERT_TRUE(m_Widget.isGaugeVisible());
    const auto *pText = m_Widget.widgetQuickItem()->findChild<QQuickItem *>(QStringLiteral("gaugeText"));
    ASSERT_NE(pText, nullptr);
    // The expected text is built from the widget's own values, so the test fixes label, order,
    // rounding down and separators without repeating how the rate is worked out.
    const QString expected = QStringLiteral("progress_xp_per_hour_short %1 / %2")
                                 .arg(dravo::shared::formatNumberWithThousandSeparators(
                                     static_cast<qint64>(std::floor(m_Widget.xpGaugeValue()))))
                                 .arg(m_Widget.xpGaugeTargetValueString());
    // The text belongs to the view and may follow the controller with a delay, so it is polled
    // rather than read once.
    EXPECT_EVENTUALLY_EQ(pText->property("text").toString().toStdString(), expected.toStdString());
}

TEST_F(ProgressWidgetTest, TheTimeToTheNextLevelIsShownOnlyWhileExperienceComesAndWithinReach)
{
    EXPECT_EQ(m_Widget.timeToNextLevel(), QStringLiteral("-")) << "no experience per minute yet";
    m_pPlayer->setLevel(1);
    gain(900000);
    EXPECT_GT(m_Widget.xpGaugeValue(), 0.0);
    EXPECT_NE(m_Widget.timeToNextLevel(), QStringLiteral("-"));
    // The string may carry shorter variants after U+009C, the separator by which Qt Quick picks a
    // text that fits. The part before the first one is the full figure.
    EXPECT_EQ(m_Widget.accumulatedXpString().section(QChar(0x9c), 0, 0), QStringLiteral("900,000"));

    // The rate is still above zero here, so the dash can only come from the distance. The limit of
    // 5,999 minutes is 99 hours and 59 minutes.
    m_pPlayer->setLevel(60000);
    EXPECT_EQ(m_Widget.timeToNextLevel(), QStringLiteral("-")) << "more than 5,999 minutes away";
}

TEST_F(
    ProgressWidgetTest, StorageChangesReachTheTextsOnceASecondTheGaugeEveryFiftyMsAndTheGraphEveryTenSeconds)
{
    QSignalSpy texts(&m_Widget, &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy gauge(&m_Widget, &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy graph(&m_Widget, &TProgressWidgetController::experienceDataChangedForGraph);
    // Announces a change without any gain, so only the time since the last update decides which
    // signals go out.
    const auto change = [this](::shared::TMilliseconds after) {
        m_pClock->now += after;
        emit m_pProgress->experienceDataChanged();
    };
    // After opening, the changes fall at 1000, 1500, 1510, 2110 and 12110 ms. The texts follow at
    // 1000 and 2110, the gauge skips 1510 because only 10 ms have passed, and the graph waits
    // until 12110.
    change(1000);
    change(500);
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(gauge.count(), 2);
    change(10);
    EXPECT_EQ(gauge.count(), 2);
    change(600);
    EXPECT_EQ(texts.count(), 2);
    EXPECT_EQ(graph.count(), 0) << "the graph was filled when the widget opened";
    change(10000);
    EXPECT_EQ(graph.count(), 1);
    // A reset refills the graph at once.
    m_pProgress->reset();
    // The clock has not moved since the last refill, so this second signal shows that a reset does
    // not wait for the ten seconds.
    EXPECT_EQ(graph.count(), 2);
    EXPECT_EQ(m_Widget.xpHistory().size(), TProgressWidgetController::GraphPointCount);
    EXPECT_EQ(m_Widget.xpHistory().front().value<QVector2D>().x(), -60.0F);
}

TEST_F(ProgressWidgetTest, WithoutPremiumGaugeAndGraphStayHiddenAndTheirEntriesLeadToTheStore)
{
    struct Case {
        bool premium;
        std::vector<QString> menu;
    };
    for (const Case &c :
        { Case { true, { "progress_set_gauge_target", "progress_show_gauge", "progress_show_graph" } },
            Case { false, { "progress_show_gauge", "progress_show_graph" } } }) {
        setPremium(c.premium);
        m_Actions.clear();
        EXPECT_EQ(m_Widget.isGaugeVisible(), c.premium);
        EXPECT_EQ(m_Widget.isGraphVisible(), c.premium);
        m_Widget.onShowXPGaugeContextMenu();
        // Copied before the graph's menu is opened, since menuTexts shows the latest menu only.
        std::vector<QString> shown = menuTexts();
        m_Widget.onShowXPGraphContextMenu();
        shown.push_back(menuTexts().front());
        EXPECT_EQ(shown, c.menu) << c.premium;
        // Without premium the entry carries a text in its shortcut column; with premium that
        // column is empty.
        EXPECT_EQ(menuEntry("progress_show_graph")->shortcutString().isEmpty(), c.premium);

        emit menuEntry("progress_show_graph")->toggled(false);
        // With premium the toggle is stored and the wish becomes false. Without it the wish stays
        // true and one action is published instead.
        EXPECT_EQ(m_pProgress->getDesiredXPGraphVisible(), !c.premium) << c.premium;
        EXPECT_EQ(m_Actions.size(), c.premium ? 0U : 1U);
        if (!c.premium) {
            EXPECT_TRUE(std::dynamic_pointer_cast<dravo::input::TGameActionOpenStore>(m_Actions.front()));
        }
        // Puts the wish back, so the next case starts from a visible graph.
        m_pProgress->setDesiredXPGraphVisible(true);
    }
}

TEST_F(ProgressWidgetTest, TheGaugeTargetIsEnteredPerHourAndStoredPerSecond)
{
    struct Case {
        const char *entered;
        double perHour;
        const char *prefilled;
    };
    // 360000 per hour is stored as 100 per second. Entries below 1 and text that is no number end
    // up as 1 per hour. The prefilled text has six significant digits, so 1500000 comes back in
    // exponent form.
    for (const Case &c : { Case { "360000", 360000, "360000" }, Case { "1500000", 1500000, "1.5e+06" },
             Case { "0.5", 1, "1" }, Case { "-10", 1, "1" }, Case { "lots", 1, "1" } }) {
        emit m_Widget.gaugeTargetDialog().textEntered(QString::fromLatin1(c.entered));
        EXPECT_DOUBLE_EQ(m_pProgress->getExperienceGaugeTargetValue() * 3600.0, c.perHour) << c.entered;
        // The menu is opened anew and its entry triggered, because that is what fills the dialog
        // with the stored target.
        m_Widget.onShowXPGaugeContextMenu();
        emit menuEntry("progress_set_gauge_target")->triggered();
        EXPECT_EQ(m_Widget.gaugeTargetDialog().enteredText(), QLatin1String(c.prefilled)) << c.entered;
    }
    EXPECT_EQ(m_Widget.xpGaugeTargetValueString(), QStringLiteral("1"));
}

TEST_F(ProgressWidgetTest, TheMainMenuResetsAndSwitchesTheBaseExperienceRows)
{
    gain(500);
    m_Widget.onShowContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { "progress_reset", "-", "progress_show_base_xp", "-",
            "progress_set_gauge_target", "progress_show_gauge", "progress_show_graph" }));
    QSignalSpy options(&m_Widget, &TProgressWidgetController::optionsChanged);
    emit menuEntry("progress_show_base_xp")->toggled(true);
    EXPECT_TRUE(m_Widget.showBaseXp());
    EXPECT_EQ(options.count(), 1);
    emit menuEntry("progress_reset")->triggered();
    EXPECT_EQ(m_Widget.accumulatedXpString(), QStringLiteral("0"));
}

// The header's menu button opens the same menu as a right click on the
// content; the lens help covers the whole content.
TEST_F(ProgressWidgetTest, TheHeadersMenuButtonOpensTheMenuAndTheLensHelpCoversTheContent)
{
    EXPECT_TRUE(menuTexts().empty());
    clickHeaderMenuButton(m_Widget.widgetQuickItem());
    // A fatal assertion inside the helper only leaves the helper, so the test has to ask for it
    // and stop here itself.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(menuTexts().empty());
    EXPECT_EQ(menuTexts().front(), QStringLiteral("progress_reset"));
    EXPECT_EQ(lenshelpOver(m_Widget.widgetQuickItem(), "progressLenshelp"),
        std::make_pair(QStringLiteral("progress_lenshelp_caption"), QStringLiteral("progress_lenshelp")));
}

TEST_F(ProgressWidgetTest, WithoutSessionTheValuesAreTheFallbacksAndMenusStayShut)
{
    // Something is gained first, so the zeros below show that the widget lets go of the old
    // session's values.
    gain(500);
    m_Widget.initializeWidget(nullptr);
    EXPECT_FALSE(m_Widget.isGaugeVisible());
    EXPECT_EQ(m_Widget.xpGaugeTargetValue(), 0.0);
    EXPECT_EQ(m_Widget.xpGaugeTargetValueString(), QString());
    EXPECT_EQ(m_Widget.accumulatedXpString(), QStringLiteral("0"));
    EXPECT_EQ(m_Widget.experiencePointsNeededForNextLevel(), QStringLiteral("0"));
    EXPECT_EQ(m_Widget.timeToNextLevel(), QStringLiteral("-"));
    // The graph keeps its full number of points even with nothing to draw.
    EXPECT_EQ(m_Widget.xpHistory().size(), TProgressWidgetController::GraphPointCount);
    m_Widget.onShowContextMenu();
    EXPECT_TRUE(m_Menu.entryItems().empty());
}

} // namespace
