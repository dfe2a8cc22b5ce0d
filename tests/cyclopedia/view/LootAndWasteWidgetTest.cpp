/*
 * Tests two widgets of one controller class, one for loot and one for waste, that share a single
 * storage of gains and losses. Items go into the storage, and the tests read the widgets' figures,
 * grid models, menus, gauges and graph history. The figures follow at once, while the grid rows
 * follow later, which is why row counts are awaited and values are compared directly. Menu choices
 * are made by emitting the signals of the entries by hand.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/TLootAndWasteWidgetController.h"
#include "input/gameactions/FeatureGameActions.h"
#include "support/Eventually.h"
#include "support/LogCapture.h"
#include "support/TestText.h"

namespace {

using dravo::cyclopedia::TLootAndWasteWidgetController;
using dravo::cyclopedia::TQmlGainWasteModel;

class LootAndWasteWidgetTest : public TAnalyticsWidgetRig {
protected:
    LootAndWasteWidgetTest()
    {
        // Both widgets get the same session and premium storage, so a test can change one side and
        // check that the other stays as it was.
        for (TLootAndWasteWidgetController *pWidget : { &m_Loot, &m_Waste }) {
            pWidget->initializeWidget(m_pSession);
            pWidget->connectToPremiumTimeStorage(m_pPremium);
            watchActions(*pWidget);
        }
        m_pGainWaste->updateForFrame(Start);
    }

    // A view's delegates are items of the scene, not QObject children.
    static QQuickItem *sceneItem(QQuickItem *pItem, const QString &name)
    {
        // Checks the item itself before its children and goes depth first, so the first match in
        // child order wins. A null item comes back as null, which lets callers poll before the
        // scene is built.
        if (pItem == nullptr || pItem->objectName() == name)
            return pItem;
        for (QQuickItem *pChild : pItem->childItems()) {
            if (QQuickItem *pFound = sceneItem(pChild, name))
                return pFound;
        }
        return nullptr;
    }

    QVariant row(const TLootAndWasteWidgetController &widget, int row, int role) const
    {
        return widget.model().data(widget.model().index(row), role);
    }

    // m_Window belongs to the base class and so exists before these members are built and outlives
    // them.
    TLootAndWasteWidgetController m_Loot { TLootAndWasteWidgetController::Loot, m_Window.rootItem(),
        m_Window.engine() };
    TLootAndWasteWidgetController m_Waste { TLootAndWasteWidgetController::Waste, m_Window.rootItem(),
        m_Window.engine() };
};

TEST_F(LootAndWasteWidgetTest, EachSideShowsOnlyItsOwnItemsAndResetsAlone)
{
    QSignalSpy lootValues(&m_Loot, &TLootAndWasteWidgetController::gainWasteValueChanged);
    m_pGainWaste->addLootedItem(nullptr, 5, Rope, QStringLiteral("rope"));
    m_pGainWaste->addWastedItem(nullptr, 3, Potion, {});
    // The value string holds several forms of one number, separated by U+009C, Qt's mark for texts
    // of different length. The first section is the full one: 5 ropes at 100 each give 500, and 3
    // potions at 50 give 150.
    EXPECT_EQ(m_Loot.gainWasteValueString().section(QChar(0x9c), 0, 0), QStringLiteral("500"));
    EXPECT_EQ(m_Waste.gainWasteValueString().section(QChar(0x9c), 0, 0), QStringLiteral("150"));
    EXPECT_GE(lootValues.count(), 1);
    EXPECT_EVENTUALLY_EQ(m_Loot.model().rowCount(), 1);
    EXPECT_EVENTUALLY_EQ(m_Waste.model().rowCount(), 1);
    EXPECT_EQ(row(m_Waste, 0, TQmlGainWasteModel::AppearanceIdRole).toInt(), Potion);

    m_Loot.requestConfigurationContextMenu();
    // Stops the test if the entry is missing, since the next line dereferences it.
    ASSERT_NE(menuEntry(QStringLiteral("loot_reset")), nullptr);
    emit menuEntry(QStringLiteral("loot_reset"))->triggered();
    EXPECT_EQ(m_Loot.gainWasteValueString(), QStringLiteral("0"));
    EXPECT_EVENTUALLY_EQ(m_Loot.model().rowCount(), 0);
    EXPECT_EQ(m_Waste.gainWasteValueString().section(QChar(0x9c), 0, 0), QStringLiteral("150"));
    EXPECT_EQ(m_Waste.model().rowCount(), 1);
    // With no loot left the graph's upper end is 1 and not 0, so the axis keeps a height.
    EXPECT_DOUBLE_EQ(m_Loot.gainWasteGraphMaxY(), 1.0);
}

TEST_F(LootAndWasteWidgetTest, TheGridMergesRowsByTypeAndCapsTheStackNumber)
{
    m_pGainWaste->addLootedItem(nullptr, 300, Sword, QStringLiteral("sword"));
    EXPECT_EVENTUALLY_EQ(m_Loot.model().rowCount(), 1);
    // The numeric count stops at 255, while the text below still gives the full 300.
    EXPECT_EQ(row(m_Loot, 0, TQmlGainWasteModel::ItemCountRole).toInt(), 255);
    // The forms run from digits to thousands to millions. Whole division makes 300 into 0k and
    // 0kk, so a short form is of no use for a small count.
    EXPECT_EQ(row(m_Loot, 0, TQmlGainWasteModel::ItemCountStringRole).toString(),
        QStringLiteral("300\u009c300\u009c0k\u009c0kk"));
    EXPECT_EQ(row(m_Loot, 0, TQmlGainWasteModel::ItemValueForCountStringRole).toString(),
        QStringLiteral("300,000"));

    // A smaller type goes in before the sword, which keeps its row.
    QSignalSpy inserted(&m_Loot.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&m_Loot.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&m_Loot.model(), &QAbstractItemModel::modelReset);
    // Twenty separate additions without a wait between them have to end up as one row with a count
    // of 20.
    for (int i = 0; i < 20; ++i)
        m_pGainWaste->addLootedItem(nullptr, 1, Rope, QStringLiteral("rope"));
    EXPECT_EVENTUALLY_EQ(m_Loot.model().rowCount(), 2);
    ASSERT_EQ(inserted.count(), 1) << "a burst of loot rebuilds the grid once";
    // Argument 1 of rowsInserted is the first new row: the rope goes in at 0 and the sword moves
    // to 1.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    // No removal and no reset means that the view can keep the sword's delegate instead of
    // building the grid anew.
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(row(m_Loot, 0, TQmlGainWasteModel::ItemCountRole).toInt(), 20);
    EXPECT_EQ(row(m_Loot, 1, TQmlGainWasteModel::ItemNameRole).toString(), QStringLiteral("sword"));
}

// A slot shows the first of a count's forms that fits it: a small count in
// digits, not in thousands; a huge one in its shortest form, whose width lies
// near the slot's, where choosing the tight font must not depend on itself.
TEST_F(LootAndWasteWidgetTest, TheGridsSlotShowsTheFirstCountFormThatFits)
{
    // Capturing starts before the widget gets its parent and size, so warnings from the layouts
    // that follow are caught.
    const TLogCapture log;
    // Shown, as wide as a sidebar.
    m_Loot.widgetQuickItem()->setParentItem(m_Window.rootItem());
    m_Loot.widgetQuickItem()->setSize({ 176, 250 });
    // 100000000 is too wide for the slot in digits and has to fall through to millions, 100kk. For
    // 1 and 300 the digits fit and must win over 0k.
    const std::pair<int, const char *> cases[] = { { 1, "1" }, { 300, "300" }, { 100000000, "100kk" } };
    for (const auto &entry : cases) {
        // Named apart: the waits below capture them, which a structured binding cannot be.
        const int count = entry.first;
        const char *const shown = entry.second;
        SCOPED_TRACE(count);
        // Each round begins with a reset, because counts of one type add up: without it the second
        // case would show 301 instead of 300.
        m_Loot.requestConfigurationContextMenu();
        ASSERT_NE(menuEntry(QStringLiteral("loot_reset")), nullptr);
        emit menuEntry(QStringLiteral("loot_reset"))->triggered();
        m_pGainWaste->addLootedItem(nullptr, count, Sword, QStringLiteral("sword"));
        // Looked up anew on each poll, since the delegate appears only after the grid has been
        // rebuilt. The null check comes first in the condition, so the property is not read from a
        // missing item.
        const QQuickItem *pSlot = nullptr;
        EXPECT_EVENTUALLY(
            (pSlot = sceneItem(m_Loot.widgetQuickItem(), QStringLiteral("lootSlot0"))) != nullptr &&
            pSlot->property("slotText").toString() == QLatin1String(shown));
        // A wait that runs out does not end the test, so the pointer is checked before it is used.
        ASSERT_NE(pSlot, nullptr);
        // Compared once more so that a failure prints the text the slot really shows.
        EXPECT_EQ(pSlot->property("slotText").toString(), QLatin1String(shown));
        EXPECT_EQ(pSlot->property("objectAppearanceInstanceTypeId").toInt(), Sword);
    }
    // QML reports a binding that depends on itself as a warning and carries on, so the log is the
    // place to notice it.
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("Binding loop")).isEmpty())
        << dravo::test::text(log.warnings().join(QLatin1Char('\n')));
}

TEST_F(LootAndWasteWidgetTest, GaugeTargetsAreStoredAsEnteredAndShownTruncated)
{
    QSignalSpy options(&m_Loot, &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged);
    // The accessor returns a const reference, but emitting the dialog's signal needs a mutable
    // object. The emit stands in for a user confirming the text.
    emit const_cast<dravo::gamewindow::TGenericEnterTextDialogController &>(m_Loot.gaugeTargetDialog())
        .textEntered(QStringLiteral("1500.7"));
    EXPECT_DOUBLE_EQ(m_pGainWaste->getGainGaugeTarget(), 1500.7);
    EXPECT_DOUBLE_EQ(m_Waste.gaugeTargetValue(), m_pGainWaste->getWasteGaugeTarget());
    // The fraction is cut off and not rounded: 1500.7 reads 1,500, not 1,501, while the storage
    // keeps 1500.7.
    EXPECT_EQ(m_Loot.gaugeTargetValueString().section(QChar(0x9c), 0, 0), QStringLiteral("1,500"));
    EXPECT_EQ(options.count(), 1);

    // Text that is not a number leaves the old target in place and announces no change, so the
    // signal count stays at 1.
    emit const_cast<dravo::gamewindow::TGenericEnterTextDialogController &>(m_Loot.gaugeTargetDialog())
        .textEntered(QStringLiteral("many"));
    EXPECT_DOUBLE_EQ(m_pGainWaste->getGainGaugeTarget(), 1500.7);
    EXPECT_EQ(options.count(), 1);
}

TEST_F(LootAndWasteWidgetTest, WithoutPremiumTheGaugeStaysHiddenAndItsEntryOpensTheStore)
{
    m_pGainWaste->setGainGaugeVisible(true);
    EXPECT_TRUE(m_Loot.isGaugeVisible());
    QSignalSpy options(&m_Loot, &TLootAndWasteWidgetController::characterBasedWidgetOptionsChanged);
    // Losing premium hides the gauge and is announced once, but the stored wish to show it stays,
    // as the check after the toggle confirms.
    setPremium(false);
    EXPECT_EQ(options.count(), 1);
    EXPECT_FALSE(m_Loot.isGaugeVisible());

    m_Loot.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(),
        (std::vector<QString> { QStringLiteral("loot_reset"), QStringLiteral("-"),
            QStringLiteral("loot_show_gauge"), QStringLiteral("loot_show_graph") }));
    dravo::gamewindow::TContextMenuEntryItem *pGauge = menuEntry(QStringLiteral("loot_show_gauge"));
    EXPECT_EQ(pGauge->shortcutString(), QStringLiteral("context_premium_feature"));
    // Without premium the toggle does not reach the storage. The flag stays true, and a single
    // action to open the store is sent instead.
    emit pGauge->toggled(false);
    EXPECT_TRUE(m_pGainWaste->getGainGaugeVisible());
    ASSERT_EQ(m_Actions.size(), 1U);
    EXPECT_EQ(m_Actions[0]->getActionType(), dravo::input::TGameActionOpenStore::ActionType);
}

TEST_F(LootAndWasteWidgetTest, WithoutSessionEveryFigureIsZeroAndMenusStayClosed)
{
    // Put in while the session is still connected, so the zeros below come from detaching and not
    // from an empty storage.
    m_pGainWaste->addLootedItem(nullptr, 5, Rope, QStringLiteral("rope"));
    m_Loot.initializeWidget(nullptr);
    EXPECT_EQ(m_Loot.gainWasteValueString(), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(m_Loot.gainWastePerHour(), 0.0);
    EXPECT_FALSE(m_Loot.isGaugeVisible());
    EXPECT_FALSE(m_Loot.isGraphVisible());
    m_Loot.requestConfigurationContextMenu();
    m_Loot.requestGaugeContextMenu();
    // Neither of the two menu requests may add an entry while there is no session.
    EXPECT_TRUE(m_Menu.entryItems().empty());
    // The storage lives on and takes more loot. A widget still listening to it would show a value
    // here.
    m_pGainWaste->addLootedItem(nullptr, 5, Rope, QStringLiteral("rope"));
    EXPECT_EQ(m_Loot.gainWasteValueString(), QStringLiteral("0")) << "the old session's storage is left";
}

TEST_F(LootAndWasteWidgetTest, HistoryHoldsSixtyMinutesEndingBeforeNow)
{
    m_pGainWaste->addLootedItem(nullptr, 2, Sword, QStringLiteral("sword"));
    const QVariantList history = m_Loot.gainWasteHistory();
    // One point per minute: x runs from -60 to -1, so the 60 points stop one short of 0, which is
    // now.
    ASSERT_EQ(history.size(), 60);
    EXPECT_FLOAT_EQ(history.first().value<QVector2D>().x(), -60.0F);
    EXPECT_FLOAT_EQ(history.last().value<QVector2D>().x(), -1.0F);
    // Loot just added already counts in the newest point, and the graph's upper end has to reach
    // at least as high.
    EXPECT_GT(history.last().value<QVector2D>().y(), 0.0F);
    EXPECT_GE(m_Loot.gainWasteGraphMaxY(), history.last().value<QVector2D>().y());
    EXPECT_TRUE(m_Waste.isGaugeMirrored());
    EXPECT_FALSE(m_Loot.isGaugeMirrored());
}

} // namespace
