/*
 * Feeds tracked items and drops into the item tracking storage and checks what the loot tracker's
 * controller shows of them. The controller holds one object per shown item, and the tests read
 * these through shownTypes() and shown(). Answers from the dialog and the menu are imitated by
 * emitting their signals. Items are tracked before initializeWidget(), which builds the list;
 * after that a change of the list rebuilds it, whereas a change of premium or a drop does not.
 */
#include "AnalyticsWidgetRig.h"
#include "cyclopedia/view/analytics/TLootTrackerWidgetController.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"

#include <QQuickItem>
#include <QTest>

namespace {

using dravo::cyclopedia::TDroppedLoot;
using dravo::cyclopedia::TItemTrackingStorage;
using dravo::cyclopedia::TLootTrackerWidgetController;
using dravo::cyclopedia::TQmlDroppedLoot;
using dravo::cyclopedia::TQmlTrackedItem;

class LootTrackerWidgetTest : public TAnalyticsWidgetRig {
protected:
    // m_Widget is a member of this class, so it exists by the time the constructor body hands it
    // to the rig. The actions it publishes then gather in m_Actions.
    LootTrackerWidgetTest() { watchActions(m_Widget); }

    // Tracks the types in the order given; the storage puts the newest first.
    void track(std::initializer_list<std::uint16_t> types)
    {
        for (const std::uint16_t type : types)
            ASSERT_TRUE(m_pItemTracking->trackItem(type, false, true)) << type;
    }

    void drop(std::uint16_t type, std::uint32_t count, const QString &monster, std::uint32_t time)
    {
        // A fresh id for each call keeps two drops of one item distinct, and the caller's time
        // gives them their order.
        m_pItemTracking->processLootDrops(
            { TDroppedLoot { QUuid::createUuid(), type, count, monster, nullptr, Start + 60000, time } });
    }

    std::vector<std::uint16_t> shownTypes() const
    {
        std::vector<std::uint16_t> types;
        for (QObject *pObject : m_Widget.trackedItems())
            types.push_back(static_cast<TQmlTrackedItem *>(pObject)->objectType());
        return types;
    }

    TQmlTrackedItem *shown(std::size_t row) const
    {
        // value() gives a null pointer for a row beyond the list and qobject_cast passes it on, so
        // the caller has to know that the row exists.
        return qobject_cast<TQmlTrackedItem *>(m_Widget.trackedItems().value(static_cast<int>(row)));
    }

    int flashes() const { return m_Widget.widgetQuickItem()->property("flashCount").toInt(); }

    TLootTrackerWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(LootTrackerWidgetTest, ShowsTheFirstItemsWithinThePremiumLimitAndReplacesEveryObjectOnRebuild)
{
    track({ 101, 102, 103, 104, 105, 106, 107, 108 });
    setPremium(false);
    m_Widget.initializeWidget(m_pSession);
    EXPECT_EQ(shownTypes(), (std::vector<std::uint16_t> { 108, 107, 106, 105, 104 }));
    EXPECT_EQ(shown(0)->objectID(), 108U);
    EXPECT_EQ(shown(0)->appearanceTypeID(), 108);

    // A change of premium alone does not rebuild; the next change of the list does.
    setPremium(true);
    EXPECT_EQ(shownTypes().size(), 5U);
    // A QPointer turns null when its object is destroyed, so the test can watch the old entry go
    // without keeping it alive.
    QPointer<QObject> pOld = shown(0);
    QSignalSpy changed(&m_Widget, &TLootTrackerWidgetController::trackedItemsChanged);
    const QMetaObject::Connection seen =
        QObject::connect(&m_Widget, &TLootTrackerWidgetController::trackedItemsChanged,
            [&] { EXPECT_FALSE(pOld.isNull()) << "the old objects go only after QML saw the new list"; });
    // A new threshold adds no item but counts as a change of the list. The step from 5 to 8 rows
    // therefore comes from the premium limit alone.
    m_pItemTracking->setAutoTrackAboveValue(5000);
    // The handler demands that the old object still lives; cut off here, it cannot fail on an
    // emission after that object has gone.
    QObject::disconnect(seen);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shownTypes().size(), 8U);
    EXPECT_NE(shown(0), pOld.data());
    EXPECT_TRUE(QTest::qWaitFor([&] { return pOld.isNull(); }));
}

TEST_F(LootTrackerWidgetTest, ADropCountsOnItsItemListsItNewestFirstAndFlashesTheWidget)
{
    track({ Rope, Sword });
    m_Widget.initializeWidget(m_pSession);
    TQmlTrackedItem *pRope = shown(1);
    ASSERT_EQ(pRope->objectType(), Rope);
    EXPECT_EQ(pRope->itemValueString(), QStringLiteral("100"));
    QSignalSpy counted(pRope, &TQmlTrackedItem::dropCountChanged);

    drop(Rope, 2, QStringLiteral("rat"), 1700000000);
    drop(Rope, 1250, QStringLiteral("<b>wolf</b>"), 1700000060);
    EXPECT_EQ(counted.count(), 2);
    // The storage moves the item with a drop to the front only at the next rebuild.
    EXPECT_EQ(shown(1), pRope);
    // The pieces of both drops add up, 2 + 1250 = 1252, while dropCountChanged came once per drop.
    EXPECT_EQ(pRope->dropCount(), 1252) << "the pieces count";
    // The storage announces its recent drops together, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pRope->lootDrops().size() == 2; }));
    const auto *pNewest = static_cast<TQmlDroppedLoot *>(pRope->lootDrops().front());
    EXPECT_EQ(pNewest->monsterName(), QStringLiteral("<b>wolf</b>"));
    // The string may hold variants of different length separated by 0x9c, as Qt's text items take
    // them; section 0 is the first.
    EXPECT_EQ(pNewest->dropCountString().section(QChar(0x9c), 0, 0), QStringLiteral("1,250"));
    EXPECT_EQ(pNewest->creatureOutfitId(), 0U);
    EXPECT_EQ(pNewest->creatureHeadColor(), QColor(Qt::black));
    EXPECT_TRUE(shown(0)->lootDrops().isEmpty()) << "the sword's list holds no rope";
    EXPECT_EQ(flashes(), 2);
}

TEST_F(LootTrackerWidgetTest, ADropOfAnItemBeyondTheShownOnesFlashesButChangesNoEntry)
{
    setPremium(true);
    // Newest first the list runs from 106 to 101, and the limit of five cuts off 101, the item
    // that drops below.
    track({ 101, 102, 103, 104, 105, 106 });
    setPremium(false);
    m_Widget.initializeWidget(m_pSession);
    ASSERT_EQ(shownTypes().size(), 5U);
    // With premium back a sixth row would fit, so an unchanged list shows that the drop itself
    // rebuilds nothing.
    setPremium(true);
    QSignalSpy changed(&m_Widget, &TLootTrackerWidgetController::trackedItemsChanged);
    drop(101, 1, QStringLiteral("rat"), 1700000000);
    EXPECT_EQ(changed.count(), 0);
    for (std::size_t row = 0; row < 5; ++row)
        EXPECT_EQ(shown(row)->dropCount(), 0) << row;
    EXPECT_EQ(flashes(), 1);
}

TEST_F(LootTrackerWidgetTest, TheThresholdDialogTakesOnlyCounts)
{
    m_Widget.initializeWidget(m_pSession);
    m_Widget.requestConfigurationMenu();
    EXPECT_EQ(m_Widget.autoTrackValueDialog().enteredText(), QStringLiteral("0"));

    QSignalSpy saved(m_pItemTracking.get(), &TItemTrackingStorage::configurationChangedFromUserInput);
    struct Case {
        const char *entered;
        std::uint32_t stored;
        int announcements;
    };
    // The rows share one storage and one spy, so their order matters: 1500 is stored and
    // announced, the same value again is not announced, "many" and "-5" leave 1500 in place, and 0
    // is a valid count that brings the second announcement.
    for (const Case &c : { Case { "1500", 1500, 1 }, Case { "1500", 1500, 1 }, Case { "many", 1500, 1 },
             Case { "-5", 1500, 1 }, Case { "0", 0, 2 } }) {
        emit m_Widget.autoTrackValueDialog().textEntered(QString::fromLatin1(c.entered));
        EXPECT_EQ(m_pItemTracking->getAutoTrackAboveValue(), c.stored) << c.entered;
        EXPECT_EQ(saved.count(), c.announcements) << c.entered;
    }
    m_Widget.requestConfigurationMenu();
    EXPECT_EQ(m_Widget.autoTrackValueDialog().enteredText(), QStringLiteral("0"));
}

// The header's menu button asks for the threshold as the stored value; the
// lens help covers the content.
TEST_F(LootTrackerWidgetTest, TheHeadersMenuButtonAsksForTheThreshold)
{
    m_Widget.initializeWidget(m_pSession);
    m_Widget.requestConfigurationMenu();
    emit m_Widget.autoTrackValueDialog().textEntered(QStringLiteral("1500"));
    clickHeaderMenuButton(m_Widget.widgetQuickItem());
    // A fatal assertion inside a helper ends the helper and not the test, so the test has to ask
    // for it and stop here.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_Widget.autoTrackValueDialog().enteredText(), QStringLiteral("1500"));
    EXPECT_EQ(lenshelpOver(m_Widget.widgetQuickItem(), "lootTrackerLenshelp"),
        std::make_pair(
            QStringLiteral("loottracker_lenshelp_caption"), QStringLiteral("loottracker_lenshelp")));
}

TEST_F(LootTrackerWidgetTest, TheMenuRemovesOneItemOrAllWithTheirDrops)
{
    track({ Rope, Sword, Potion });
    m_Widget.initializeWidget(m_pSession);
    drop(Rope, 1, QStringLiteral("rat"), 1700000000);

    m_Widget.requestContextMenu(Sword);
    ASSERT_EQ(menuTexts(),
        (std::vector<QString> { "loottracker_remove_tracked", "loottracker_remove_all_tracked" }));
    emit menuEntry("loottracker_remove_tracked")->triggered();
    // By tracking order Potion would come before Rope. Removing the sword rebuilt the list, and
    // only then did the drop move Rope to the front.
    EXPECT_EQ(shownTypes(), (std::vector<std::uint16_t> { Rope, Potion }));

    std::vector<QString> order;
    QObject::connect(m_pItemTracking.get(), &TItemTrackingStorage::configurationChangedFromUserInput,
        [&] { order.push_back("tracked"); });
    QObject::connect(m_pItemTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved,
        [&] { order.push_back("drops"); });
    // The recorders were connected after the first removal, so they hold what this one command
    // announces: the emptied list first, then the drops.
    m_Widget.requestContextMenu(Rope);
    emit menuEntry("loottracker_remove_all_tracked")->triggered();
    EXPECT_TRUE(m_Widget.trackedItems().isEmpty());
    EXPECT_TRUE(m_pItemTracking->getRecentLootDrops().empty());
    EXPECT_EQ(order, (std::vector<QString> { "tracked", "drops" }));
}

TEST_F(LootTrackerWidgetTest, WithoutSessionOnlyTheCyclopediaOpens)
{
    track({ Rope });
    m_Widget.initializeWidget(nullptr);
    m_Widget.requestContextMenu(Rope);
    m_Widget.requestConfigurationMenu();
    // Without a session the entered number must not reach the storage, whose threshold stays 0.
    emit m_Widget.autoTrackValueDialog().textEntered(QStringLiteral("100"));
    EXPECT_TRUE(m_Menu.entryItems().empty());
    EXPECT_EQ(m_pItemTracking->getAutoTrackAboveValue(), 0U);
    EXPECT_TRUE(m_Widget.trackedItems().isEmpty());

    m_Widget.requestOpenItemInfoDialog();
    ASSERT_EQ(m_Actions.size(), 1U);
    const auto pOpen = std::dynamic_pointer_cast<dravo::input::TGameActionOpenCyclopedia>(m_Actions.front());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getActionType(), dravo::input::EGameActionType::OpenCyclopedia);
    EXPECT_EQ(pOpen->getValue().page, 0);
}

} // namespace
