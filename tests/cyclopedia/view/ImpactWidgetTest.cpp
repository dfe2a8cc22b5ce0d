/*
 * Exercises the impact analyser's two sorted damage lists and the widget controller that feeds on
 * them. The model tests fill a source model by hand and read the rows back through its sorting
 * proxy. The widget tests add damage to the rig's impact storage, let frames or the event loop
 * run, and then read the controller's lists, strings and graph points. Menu and premium checks
 * look at the actions the widget asks for, which the rig records.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/DamageListModels.h"
#include "cyclopedia/view/analytics/TImpactWidgetController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "support/Eventually.h"

namespace {

using dravo::cyclopedia::TDamageSourceModel;
using dravo::cyclopedia::TDamageWithSource;
using dravo::cyclopedia::TImpactWidgetController;
using dravo::cyclopedia::TSortedDamageSourceModel;
using dravo::cyclopedia::TSortedTypedDamageModel;
using dravo::cyclopedia::TTypedDamage;
using dravo::cyclopedia::TTypedDamageModel;

// Qt keeps several length variants of one text in a single string, parted by U+009C. The part
// before the first separator is returned, and a text without one comes back whole.
QString firstVariant(const QString &text)
{
    return text.section(QChar(0x9c), 0, 0);
}

// Reads the types in the order the proxy shows them, not the order in which the source model holds
// them.
std::vector<int> proxyTypes(const QAbstractItemModel &proxy)
{
    std::vector<int> types;
    for (int row = 0; row < proxy.rowCount(); ++row)
        types.push_back(proxy.index(row, 0).data(TTypedDamageModel::TypeRole).toInt());
    return types;
}

TEST(DamageListModelsTest, ValuesSortLargestFirstAndTiesByIdentifier)
{
    TSortedTypedDamageModel proxy;
    // The widgets hand the types in ascending order.
    proxy.model().setItems({ { 0, 50, 0.25 }, { 1, 100, 0.5 }, { 3, 50, 0.25 } });
    // 100 leads, and the tie at 50 is settled by the lower type, so 0 stands before 3.
    EXPECT_EQ(proxyTypes(proxy), (std::vector<int> { 1, 0, 3 }));
    // The model takes a fraction and shows a percentage with one decimal: 0.5 reads "50.0", and
    // 0.3333 below reads "33.3".
    EXPECT_EQ(proxy.index(0, 0).data(TTypedDamageModel::PercentageRole).toString(), QStringLiteral("50.0"));
    EXPECT_EQ(proxy.index(0, 0).data(TTypedDamageModel::TypeNameRole).toString(),
        QStringLiteral("damagetype_fire"));

    // One changed value signals that row alone, and the proxy moves it.
    QSignalSpy changed(&proxy.model(), &QAbstractItemModel::dataChanged);
    // Guards that a list with the same types is updated in place. A model that rebuilt its rows
    // would end in the same order but insert rows on the way.
    QSignalSpy inserted(&proxy.model(), &QAbstractItemModel::rowsInserted);
    proxy.model().setItems({ { 0, 50, 0.25 }, { 1, 100, 0.5 }, { 3, 500, 0.3333 } });
    ASSERT_EQ(changed.count(), 1);
    // The signal comes from the source model, so its row is 2 there, although the proxy shows type
    // 3 first.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>().row(), 2) << "type 3 is the last row by type";
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(proxyTypes(proxy), (std::vector<int> { 3, 1, 0 }));
    EXPECT_EQ(proxy.index(0, 0).data(TTypedDamageModel::PercentageRole).toString(), QStringLiteral("33.3"));

    proxy.model().setItems({ { 0, 50, 0.25 }, { 1, 100, 0.5 }, { 3, 500, 0.3333 } });
    EXPECT_EQ(changed.count(), 1) << "the same list again signals nothing";
    QSignalSpy removed(&proxy.model(), &QAbstractItemModel::rowsRemoved);
    // The three rows must go as one block, with one removal signal for the whole range.
    proxy.model().setItems({});
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(proxy.rowCount(), 0);
}

TEST(DamageListModelsTest, SourcesWithEqualDamageFollowTheirNames)
{
    // The bear's share of 1.0 is the largest but its damage of 10 the smallest, so its last place
    // shows that damage decides the order and not the percentage.
    TSortedDamageSourceModel proxy;
    proxy.model().setItems({ { QStringLiteral("bear"), 10, 1.0 }, { QStringLiteral("rat"), 20, 0.4 },
        { QStringLiteral("wolf"), 20, 0.4 } });
    std::vector<QString> names;
    for (int row = 0; row < proxy.rowCount(); ++row)
        names.push_back(proxy.index(row, 0).data(TDamageSourceModel::SourceNameRole).toString());
    EXPECT_EQ(names,
        (std::vector<QString> { QStringLiteral("rat"), QStringLiteral("wolf"), QStringLiteral("bear") }));
    EXPECT_EQ(proxy.index(2, 0).data(TDamageSourceModel::PercentageRole).toString(), QStringLiteral("100.0"));
    // A role the model does not serve has to give an invalid variant, not an empty text or a zero.
    EXPECT_FALSE(proxy.index(0, 0).data(262).isValid());
}

// Joins a widget controller to the rig's session and premium storage. The controller is a member
// of the derived class, so the rig's window exists before it is built and outlives it.
class ImpactWidgetTest : public TAnalyticsWidgetRig {
protected:
    ImpactWidgetTest()
    {
        m_Widget.initializeWidget(m_pSession);
        m_Widget.connectToPremiumTimeStorage(m_pPremium);
        watchActions(m_Widget);
        // One frame at Start sets the time from which the tests count their hits and frames.
        m_pImpact->updateForFrame(Start);
    }

    TImpactWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(ImpactWidgetTest, DamageByTypeLeavesOutUnseenTypesAndRebuildsOncePerTurn)
{
    QSignalSpy damage(&m_Widget, &TImpactWidgetController::damageValuesChanged);
    m_pImpact->setShowSessionValues(true);
    m_pImpact->addDamageDealt(300, 1, Start + 10);
    m_pImpact->addDamageDealt(100, 4, Start + 20);
    m_pImpact->addDamageDealt(100, 4, Start + 30);
    // The list is not rebuilt inside addDamageDealt but later from the event loop, so the test has
    // to wait before it counts the signals.
    EXPECT_EVENTUALLY_EQ(m_Widget.sortedTypedDamage().rowCount(), 2);
    EXPECT_EQ(damage.count(), 1) << "three hits in one turn rebuild the list once";
    EXPECT_EQ(proxyTypes(m_Widget.sortedTypedDamage()), (std::vector<int> { 1, 4 }));
    // Type 1 did 300 of 300 + 100 + 100 = 500, which is 60 percent; the two hits of type 4 share
    // one row with 200.
    EXPECT_EQ(m_Widget.sortedTypedDamage().index(0, 0).data(TTypedDamageModel::PercentageRole).toString(),
        QStringLiteral("60.0"));
    EXPECT_EQ(firstVariant(m_Widget.damageSumString()), QStringLiteral("500"));
    EXPECT_EQ(firstVariant(m_Widget.damageAllTimeMaxString()), QStringLiteral("300"));
}

TEST_F(ImpactWidgetTest, TargetsAreWholeNumbersAndNeverNegative)
{
    m_Widget.onDpsTargetValueSelected(QStringLiteral("1500"));
    EXPECT_DOUBLE_EQ(m_pImpact->getDpsGaugeTargetValue(), 1500.0);
    EXPECT_EQ(firstVariant(m_Widget.dpsTargetValueString()), QStringLiteral("1,500"));
    // Text that is no number is refused as a whole and leaves the target of 1500 in place.
    m_Widget.onDpsTargetValueSelected(QStringLiteral("fast"));
    EXPECT_DOUBLE_EQ(m_pImpact->getDpsGaugeTargetValue(), 1500.0);
    m_Widget.onHpsTargetValueSelected(QStringLiteral("-5"));
    EXPECT_LT(m_pImpact->getHpsGaugeTargetValue(), 1.0) << "a negative target is taken as nothing";
}

TEST_F(ImpactWidgetTest, WithoutPremiumTheGaugeMenuOnlyOffersTheStore)
{
    setPremium(false);
    m_Widget.onShowDpsGaugeContextMenu();
    ASSERT_EQ(menuTexts(), (std::vector<QString> { QStringLiteral("impact_show_dps_gauge") }));
    dravo::gamewindow::TContextMenuEntryItem *pEntry = menuEntry(QStringLiteral("impact_show_dps_gauge"));
    EXPECT_FALSE(pEntry->checked());
    EXPECT_EQ(pEntry->shortcutString(), QStringLiteral("context_premium_feature"));
    // The wish is read first so that the check holds whatever value it starts with.
    const bool before = m_pImpact->getDesiredDpsGaugeVisible();
    // Emitting the signal by hand stands for the player's click. Without premium time the click
    // must leave the wish alone and produce a single action that opens the store.
    emit pEntry->toggled(true);
    EXPECT_EQ(m_pImpact->getDesiredDpsGaugeVisible(), before);
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_EQ(m_Actions[0]->getActionType(), dravo::input::TGameActionOpenStore::ActionType);
    EXPECT_FALSE(m_Widget.isDpsGaugeVisible());

    setPremium(true);
    m_Widget.onShowContextMenu();
    // The order and the separators belong to the expectation, so an entry that moves to another
    // group fails here too.
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { QStringLiteral("impact_reset"), QStringLiteral("impact_reset_all_time"),
            QStringLiteral("impact_show_session_values"), QStringLiteral("-"),
            QStringLiteral("impact_set_dps_target"), QStringLiteral("impact_show_dps_gauge"),
            QStringLiteral("impact_show_dps_graph"), QStringLiteral("-"),
            QStringLiteral("impact_show_damage_types"), QStringLiteral("-"),
            QStringLiteral("impact_set_hps_target"), QStringLiteral("impact_show_hps_gauge"),
            QStringLiteral("impact_show_hps_graph") }));
}

TEST_F(ImpactWidgetTest, GraphPointsSpanTheModesTimeAxis)
{
    m_pImpact->setShowSessionValues(false);
    m_pImpact->addDamageDealt(1000, 0, Start + 100);
    // Seventeen frames, half a second apart, give the graph its data; the damage alone would not
    // move the time on.
    for (::shared::TMilliseconds t = Start; t <= Start + 8000; t += 500)
        m_pImpact->updateForFrame(t);
    QVariantList points = m_Widget.dpsGraphData();
    ASSERT_EQ(points.size(), 60);
    EXPECT_FLOAT_EQ(points.first().value<QVector2D>().x(), -4.0F);
    // The axis keeps a height of at least 1, so a view that divides by it does not meet zero.
    EXPECT_GE(m_Widget.dpsGraphMaxY(), 1.0);

    m_pImpact->setShowSessionValues(true);
    // The frames reach only 40 seconds past Start, yet the session graph must have its 60 points,
    // one unit apart from -60 to -1.
    for (::shared::TMilliseconds t = Start + 8000; t <= Start + 40000; t += 500)
        m_pImpact->updateForFrame(t);
    points = m_Widget.dpsGraphData();
    ASSERT_EQ(points.size(), 60);
    EXPECT_FLOAT_EQ(points.first().value<QVector2D>().x(), -60.0F);
    EXPECT_FLOAT_EQ(points.last().value<QVector2D>().x(), -1.0F);
}

TEST_F(ImpactWidgetTest, WithoutSessionTheFiguresReadZero)
{
    // The storage holds damage before the session is taken away, so the zeros below show that the
    // widget drops its figures, not that there were none.
    m_pImpact->addDamageDealt(1000, 0, Start + 100);
    m_Widget.initializeWidget(nullptr);
    EXPECT_EQ(m_Widget.damageSumString(), QStringLiteral("0"));
    EXPECT_EQ(m_Widget.maxDpsString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(m_Widget.damagePerSecond(), 0.0);
    EXPECT_FALSE(m_Widget.isDpsGaugeVisible());
    EXPECT_TRUE(m_Widget.dpsGraphData().isEmpty());
    // A target chosen without a session must be harmless and ask for nothing; the single action
    // counted below comes from the graph wish.
    m_Widget.onDpsTargetValueSelected(QStringLiteral("77"));
    m_Widget.setDesiredIsDpsGraphVisible(true);
    ASSERT_EQ(m_Actions.size(), 1U) << "without a storage the wish opens the store";
}

} // namespace
