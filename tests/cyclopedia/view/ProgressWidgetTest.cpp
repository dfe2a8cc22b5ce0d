#include "AnalyticsWidgetRig.h"
#include "cyclopedia/analytics/TExperienceChangeTracker.h"
#include "cyclopedia/view/analytics/TProgressWidgetController.h"
#include "game/player/TPlayerData.h"
#include "input/gameactions/FeatureGameActions.h"
#include "network/ManualClock.h"

#include <QVector2D>

#include <cmath>

namespace {

using dravo::cyclopedia::TProgressWidgetController;

QString progressFirstVariant(const QString &text)
{
    return text.section(QChar(0x9c), 0, 0);
}

class ProgressWidgetTest : public TAnalyticsWidgetRig {
protected:
    ProgressWidgetTest()
    {
        ON_CALL(*m_pSession, getClockService()).WillByDefault(testing::Return(m_pClock));
        ON_CALL(*m_pSession, getPlayerData()).WillByDefault(testing::Return(m_pPlayer));
        m_pPlayer->setLevel(7);
        m_pPlayer->setExperience(4200 - 1200);
        m_Widget.initializeWidget(m_pSession);
        m_Widget.connectToPremiumTimeStorage(m_pPremium);
        watchActions(m_Widget);
    }

    // Gains a steady amount each second for a minute, so the rate is positive.
    void gainSteadily(std::int64_t perSecond)
    {
        for (int second = 0; second < 60; ++second) {
            m_pClock->now += 1000;
            m_pProgress->onExperienceGained(perSecond, perSecond, m_pClock->now);
        }
        m_pClock->now += 1000;
        m_pProgress->updateForFrame(m_pClock->now);
    }

    double perMinute() const { return m_pProgress->getActualExperienceTracker()->experiencePerMinute(); }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<dravo::game::TPlayerData> m_pPlayer = std::make_shared<dravo::game::TPlayerData>();
    TProgressWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST(ProgressWidgetWithoutSessionTest, TheFiguresReadZeroAndTheGraphKeepsItsHour)
{
    TSidebarTestWindow window;
    TProgressWidgetController widget(window.rootItem(), window.engine());
    for (const QString &text :
        { widget.accumulatedXpString(), widget.xpPerHourString(), widget.baseAccumulatedXpString(),
            widget.baseXpPerHourString(), widget.experiencePointsNeededForNextLevel() })
        EXPECT_EQ(text, QStringLiteral("0"));
    EXPECT_EQ(widget.timeToNextLevel(), QStringLiteral("-"));
    EXPECT_TRUE(widget.xpGaugeTargetValueString().isNull());
    EXPECT_FALSE(widget.isGaugeVisible());
    EXPECT_FALSE(widget.isGraphVisible());
    EXPECT_DOUBLE_EQ(widget.playerLevelProgress(), 0.0);
    const QVariantList history = widget.xpHistory();
    ASSERT_EQ(history.size(), TProgressWidgetController::GraphPoints);
    EXPECT_EQ(history.front().value<QVector2D>(), QVector2D(-60, 0));
    EXPECT_EQ(history.back().value<QVector2D>(), QVector2D(-1, 0));
    EXPECT_DOUBLE_EQ(widget.xpGraphMaxY(), 1.0);
}

TEST_F(ProgressWidgetTest, ExperienceToTheNextLevelFollowsTheLevelTable)
{
    struct Case {
        std::uint16_t level;
        dravo::game::TExperiencePoints experience;
        std::int64_t missing;
    };
    // Level 65535 has no next level in 16 bits; a huge experience has passed any level.
    for (const Case &c : { Case { 1, 0, 100 }, Case { 2, 150, 50 }, Case { 7, 4200, 0 }, Case { 7, 5000, 0 },
             Case { 7, 0, 4200 }, Case { 65535, 0, 0 }, Case { 20, ~0ULL, 0 } }) {
        SCOPED_TRACE(c.level);
        m_pPlayer->setLevel(c.level);
        m_pPlayer->setExperience(c.experience);
        EXPECT_EQ(m_Widget.getExperienceToNextLevel(), c.missing);
    }
    m_pPlayer->setLevel(200);
    m_pPlayer->setExperience(0);
    EXPECT_EQ(m_Widget.experiencePointsNeededForNextLevel(), QStringLiteral("131,360,000"));
    m_pPlayer->setLevelPercent(45);
    EXPECT_DOUBLE_EQ(m_Widget.playerLevelProgress(), 0.45);
}

TEST_F(ProgressWidgetTest, TimeToTheNextLevelNeedsAGainAndAnEstimateBelowAHundredHours)
{
    EXPECT_EQ(m_Widget.timeToNextLevel(), QStringLiteral("-")) << "nothing gained yet";
    gainSteadily(100);
    ASSERT_GT(perMinute(), 10.0);
    // Level 200 needs 131,360,000 in all; the missing part takes a little
    // longer than the minutes given at the current rate.
    m_pPlayer->setLevel(200);
    struct Case {
        double minutes;
        const char *shown;
    };
    for (const Case &c : { Case { 30.5, "30m" }, Case { 59.5, "59m" }, Case { 60.2, "1h 0m" },
             Case { 5998.5, "99h 58m" }, Case { 5999.5, "99h 59m" }, Case { 6000.2, "-" } }) {
        SCOPED_TRACE(c.minutes);
        const auto missing = static_cast<dravo::game::TExperiencePoints>(std::ceil(c.minutes * perMinute()));
        m_pPlayer->setExperience(131360000 - missing);
        EXPECT_EQ(m_Widget.timeToNextLevel(), QString::fromLatin1(c.shown));
    }
}

TEST_F(ProgressWidgetTest, GaugeTargetsArePerHourAndAtLeastOne)
{
    m_pProgress->setExperienceGaugeTargetValue(2.5);
    EXPECT_DOUBLE_EQ(m_Widget.xpGaugeTargetValue(), 9000.0);
    EXPECT_EQ(m_Widget.xpGaugeTargetValueString(), QStringLiteral("9,000"));

    struct Case {
        const char *entered;
        double perSecond;
    };
    for (const Case &c : { Case { "360000", 100.0 }, Case { "0.5", 1.0 / 3600 }, Case { "-10", 1.0 / 3600 },
             Case { "lots", 1.0 / 3600 } }) {
        SCOPED_TRACE(c.entered);
        m_Widget.onXPGaugeTargetValueSelected(QString::fromLatin1(c.entered));
        EXPECT_DOUBLE_EQ(m_pProgress->getExperienceGaugeTargetValue(), c.perSecond);
    }
}

TEST_F(ProgressWidgetTest, WithoutPremiumGaugeAndGraphStayHiddenAndTheirTogglesOpenTheStore)
{
    m_pProgress->setDesiredExperienceGaugeVisible(true);
    m_pProgress->setDesiredXPGraphVisible(true);
    EXPECT_TRUE(m_Widget.isGaugeVisible());
    QSignalSpy options(&m_Widget, &TProgressWidgetController::optionsChanged);
    setPremium(false);
    EXPECT_GE(options.count(), 1);
    EXPECT_FALSE(m_Widget.isGaugeVisible());
    EXPECT_FALSE(m_Widget.isGraphVisible());

    m_Widget.onShowContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { QStringLiteral("progress_reset"), QStringLiteral("-"),
            QStringLiteral("progress_show_base_xp"), QStringLiteral("-"),
            QStringLiteral("progress_show_gauge"), QStringLiteral("progress_show_graph") }));
    dravo::gamewindow::TContextMenuEntryItem *pGraph = menuEntry(QStringLiteral("progress_show_graph"));
    EXPECT_FALSE(pGraph->checked());
    EXPECT_EQ(pGraph->shortcutString(), QStringLiteral("context_premium_feature"));
    emit pGraph->toggled(false);
    EXPECT_TRUE(m_pProgress->getDesiredXPGraphVisible());
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_EQ(m_Actions[0]->getActionType(), dravo::input::TGameActionOpenStore::ActionType);

    setPremium(true);
    m_Widget.onShowXPGaugeContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> {
            QStringLiteral("progress_set_gauge_target"), QStringLiteral("progress_show_gauge") }));
    dravo::gamewindow::TContextMenuEntryItem *pGauge = menuEntry(QStringLiteral("progress_show_gauge"));
    EXPECT_TRUE(pGauge->checked());
    EXPECT_TRUE(pGauge->shortcutString().isEmpty());
    emit pGauge->toggled(false);
    EXPECT_FALSE(m_pProgress->getDesiredExperienceGaugeVisible());
    EXPECT_FALSE(m_Widget.isGaugeVisible());
}

TEST_F(ProgressWidgetTest, TheMenuTogglesBaseExperienceAndResetsTheCounters)
{
    gainSteadily(5);
    ASSERT_NE(progressFirstVariant(m_Widget.accumulatedXpString()), QStringLiteral("0"));
    QSignalSpy graph(&m_Widget, &TProgressWidgetController::experienceDataChangedForGraph);
    m_Widget.onShowContextMenu();
    emit menuEntry(QStringLiteral("progress_show_base_xp"))->toggled(true);
    EXPECT_TRUE(m_Widget.showBaseXp());
    emit menuEntry(QStringLiteral("progress_reset"))->triggered();
    EXPECT_EQ(progressFirstVariant(m_Widget.accumulatedXpString()), QStringLiteral("0"));
    EXPECT_GE(graph.count(), 1) << "a reset refills the graph at once";
}

TEST_F(ProgressWidgetTest, StorageChangesReachTextsGaugeAndGraphAtTheirOwnPace)
{
    QSignalSpy texts(&m_Widget, &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy gauge(&m_Widget, &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy graph(&m_Widget, &TProgressWidgetController::experienceDataChangedForGraph);
    // Initialising emitted each once at the clock's time; these follow.
    m_pClock->now += 500;
    emit m_pProgress->experienceDataChanged();
    m_pClock->now += 500;
    emit m_pProgress->experienceDataChanged();
    EXPECT_EQ(texts.count(), 1) << "a second after the first emission";
    EXPECT_EQ(gauge.count(), 2);
    EXPECT_EQ(graph.count(), 0);
    m_pClock->now += 9000;
    emit m_pProgress->experienceDataChanged();
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(texts.count(), 2);
}

} // namespace
