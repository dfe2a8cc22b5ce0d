/*
 * Drives the damage input widget's controller without a view and checks its lists, its texts and
 * its context menu. Hits go into the session's analyser with explicit times, updateForFrame moves
 * the analyser on, and the widget's sorted models and strings are read back. The fixture has bound
 * the widget to the session by the time a test body runs. The last test unbinds it again with a
 * null session.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/TDamageInputWidgetController.h"
#include "input/gameactions/ClipboardGameActions.h"

namespace {

using dravo::cyclopedia::TDamageInputWidgetController;
using dravo::cyclopedia::TDamageSourceModel;
using dravo::cyclopedia::TDamageTypedModel;

// Reads the role from column 0 top to bottom, so comparing the result checks the order of the rows
// as well as their contents.
std::vector<QString> column(const QAbstractItemModel &model, int role)
{
    std::vector<QString> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.push_back(model.index(row, 0).data(role).toString());
    return values;
}

class DamageInputWidgetTest : public TAnalyticsWidgetRig {
protected:
    DamageInputWidgetTest()
    {
        m_Widget.initializeWidget(m_pSession);
        watchActions(m_Widget);
        // With session values shown old hits go on counting; the test of the recent mode turns
        // this off itself.
        m_pDamageInput->setShowSessionValues(true);
    }

    TDamageInputWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(DamageInputWidgetTest, SourcesAndTypesAreListedByDamageAndASourceOpensItsTypes)
{
    // By source the damage is rat 50, wolf 30 + 20 = 50 and the nameless hit 10; by type it is 50
    // + 10 = 60, 30 and 20. The nameless hit has to turn up as something.
    m_pDamageInput->addDamageTaken(30, 1, QStringLiteral("wolf"), Start);
    m_pDamageInput->addDamageTaken(50, 0, QStringLiteral("rat"), Start + 100);
    m_pDamageInput->addDamageTaken(20, 2, QStringLiteral("wolf"), Start + 200);
    m_pDamageInput->addDamageTaken(10, 0, QString(), Start + 300);
    m_pDamageInput->updateForFrame(Start + 500);
    EXPECT_EQ(m_Widget.totalDamageString(), QStringLiteral("110"));
    EXPECT_EQ(column(m_Widget.sortedSources(), TDamageSourceModel::SourceNameRole),
        (std::vector<QString> {
            QStringLiteral("rat"), QStringLiteral("wolf"), QStringLiteral("something") }));
    EXPECT_EQ(column(m_Widget.sortedTypes(), TDamageTypedModel::TypeNameRole),
        (std::vector<QString> { QStringLiteral("damagetype_physical"), QStringLiteral("damagetype_fire"),
            QStringLiteral("damagetype_earth") }));
    EXPECT_EQ(m_Widget.sortedDetail().rowCount(), 0);

    QSignalSpy selection(&m_Widget, &TDamageInputWidgetController::detailedDamageSourceChanged);
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("wolf"));
    EXPECT_EQ(m_Widget.detailedDamageSource(), QStringLiteral("wolf"));
    // The shares are of the wolf's own 50, not of the total of 110: 30 gives 60.0 and 20 gives
    // 40.0.
    EXPECT_EQ(column(m_Widget.sortedDetail(), TDamageTypedModel::PercentageRole),
        (std::vector<QString> { QStringLiteral("60.0"), QStringLiteral("40.0") }));
    // Type 0 is new for the wolf, so the open detail list must grow from two rows to three.
    m_pDamageInput->addDamageTaken(5, 0, QStringLiteral("wolf"), Start + 600);
    m_pDamageInput->updateForFrame(Start + 1000);
    EXPECT_EQ(m_Widget.detailedDamageSource(), QStringLiteral("wolf")) << "the choice outlives new hits";
    EXPECT_EQ(m_Widget.sortedDetail().rowCount(), 3);

    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("wolf"));
    EXPECT_TRUE(m_Widget.detailedDamageSource().isEmpty()) << "a second click lets go";
    EXPECT_EQ(m_Widget.sortedDetail().rowCount(), 0);
    // Choosing and letting go make two changes; further signals in between are tolerated.
    EXPECT_GE(selection.count(), 2);
}

TEST_F(DamageInputWidgetTest, TheRecentModeDropsASourceThatHasNotHitLately)
{
    m_pDamageInput->addDamageTaken(30, 1, QStringLiteral("wolf"), Start);
    m_pDamageInput->updateForFrame(Start + 500);
    // The choice is made while the wolf is still listed, as the test is about losing it.
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("wolf"));
    m_pDamageInput->updateForFrame(Start + 400000);
    m_pDamageInput->setShowSessionValues(false);
    EXPECT_TRUE(m_Widget.detailedDamageSource().isEmpty());
    EXPECT_EQ(m_Widget.sortedSources().rowCount(), 0);
    EXPECT_EQ(m_Widget.totalDamageString(), QStringLiteral("0"));
    ASSERT_EQ(m_Widget.damageGraphModel().size(), 60);
    EXPECT_FLOAT_EQ(m_Widget.damageGraphModel().first().value<QVector2D>().x(), -4.0F);
}

TEST_F(DamageInputWidgetTest, TheClipboardTextOfAQuietSessionSaysThereIsNoData)
{
    m_Widget.onShowContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { QStringLiteral("damageinput_reset"),
            QStringLiteral("damageinput_show_recent_values"), QStringLiteral("-"),
            QStringLiteral("damageinput_show_graph"), QStringLiteral("damageinput_show_types_list"),
            QStringLiteral("damageinput_show_sources_list"), QStringLiteral("-"),
            QStringLiteral("copy_to_clipboard") }));
    QSignalSpy configuration(&m_Widget, &TDamageInputWidgetController::widgetConfigurationChanged);
    // The entry's signal is emitted by hand in place of a click.
    emit menuEntry(QStringLiteral("damageinput_show_types_list"))->toggled(false);
    EXPECT_FALSE(m_Widget.showDamageTypeList());
    EXPECT_EQ(configuration.count(), 1);
    emit menuEntry(QStringLiteral("copy_to_clipboard"))->triggered();
    ASSERT_EQ(m_Actions.size(), 1U);
    auto pCopy = std::dynamic_pointer_cast<dravo::input::TGameActionCopyTrustedTextToClipboard>(m_Actions[0]);
    ASSERT_NE(pCopy, nullptr);
    // The type section is still in the text although its list was hidden above.
    EXPECT_EQ(pCopy->getText(),
        QStringLiteral(
            "damageinput_summary_caption\ndamageinput_total 0\ndamageinput_maximum 0\n"
            "damageinput_damagetype_caption\ndamageinput_nodata\ndamageinput_damagesource_caption\n"
            "damageinput_nodata"));
}

TEST_F(DamageInputWidgetTest, WithoutSessionTheTextsAreUnknownAndChoicesIgnored)
{
    // The hit comes first, so the empty answers below are due to the missing session and not to a
    // lack of damage.
    m_pDamageInput->addDamageTaken(30, 1, QStringLiteral("wolf"), Start);
    m_Widget.initializeWidget(nullptr);
    EXPECT_EQ(m_Widget.totalDamageString(), QStringLiteral("dummy_unknown"));
    EXPECT_FALSE(m_Widget.showDamageGraph());
    m_Widget.onDamageSourceDetailsRequested(QStringLiteral("wolf"));
    EXPECT_TRUE(m_Widget.detailedDamageSource().isEmpty());
    EXPECT_TRUE(m_Widget.buildClipboardText().isEmpty());
}

} // namespace
