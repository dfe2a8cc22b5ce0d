// The quest tracker over a real storage: the sorted entries, the highlight
// of five seconds after an update, its menus and its stored size.
#include "QuestLogViewRig.h"
#include "input/gameactions/GameActionType.h"
#include "questlog/view/TQuestTrackerWidgetController.h"
#include "support/Eventually.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <functional>

namespace {

using dravo::input::TTrackedQuestflagsChange;
using dravo::questlog::TQuestTrackerInfo;
using dravo::questlog::TQuestTrackerWidgetController;
using dravo::questlog::TTrackedQuestFlag;

// Puts the tracker's controller on top of the rig. Time passes only when a test sets m_pClock and
// calls triggerUpdate, which stands for a frame, so the highlight is tested to the millisecond
// without waiting.
class QuestTrackerWidgetTest : public TQuestLogViewRig {
protected:
    QuestTrackerWidgetTest()
    {
        // Loaded before the actions are watched, so nothing the loading might cause is counted
        // among them.
        m_pConfiguration->loadConfigurationForCharacter(7);
        watchActions(m_Widget);
    }

    std::vector<QString> column(const char *property) const
    {
        std::vector<QString> values;
        for (const QObject *pRecord : m_Widget.questTrackerList())
            values.push_back(pRecord->property(property).toString());
        return values;
    }
    // The row must exist, as at() does not check it in a release build, and the cast relies on the
    // list holding TQuestTrackerInfo records.
    TQuestTrackerInfo *record(int row) const
    {
        return static_cast<TQuestTrackerInfo *>(m_Widget.questTrackerList().at(row));
    }
    std::vector<QString> menuTexts() const
    {
        std::vector<QString> texts;
        for (const dravo::gamewindow::TContextMenuEntryItem *pEntry : m_Menu.entryItems())
            texts.push_back(pEntry->text());
        return texts;
    }

    TQuestTrackerWidgetController m_Widget { m_Window.rootItem(), m_Window.engine() };
};

TEST_F(QuestTrackerWidgetTest, EntriesAreSortedByQuestLineThenPart)
{
    m_Widget.initializeWidget(m_pSession);
    m_pStorage->setTrackedQuestFlags(
        { { 1, "B", "x", "b-x", 0 }, { 2, "A", "b", "a-b", 0 }, { 3, "A", "a", "a-a", 0 } });
    // Flag 4 was not tracked before, so the update adds it. Its quest line name is empty, which
    // sorts before "A" and leaves nothing in front of the slash in its tooltip.
    m_pStorage->addOrUpdateTrackedQuestFlag({ 4, QString(), "fresh", "new", 0 });
    EXPECT_EQ(column("description"), (std::vector<QString> { "new", "a-a", "a-b", "b-x" }));
    EXPECT_EQ(column("tooltip"), (std::vector<QString> { " / fresh", "A / a", "A / b", "B / x" }));
    // Row 1 is "A / a", the flag delivered last of the three.
    EXPECT_EQ(record(1)->questflagID(), 3);
}

TEST_F(QuestTrackerWidgetTest, AnUpdateIsHighlightedForFiveSecondsThenTheFramesDoNoWork)
{
    m_Widget.initializeWidget(m_pSession);
    m_pClock->now = 100000;
    // Stamped 95001 on a clock at 100000, so the update is 4999 milliseconds old when it arrives
    // and still counts as new.
    m_pStorage->addOrUpdateTrackedQuestFlag({ 1, QString(), "a", "first", 100000 - 4999 });
    ASSERT_EQ(m_Widget.questTrackerList().size(), 1);
    EXPECT_TRUE(record(0)->updated());
    // The spy is tied to this one record, so triggerUpdate has to change it in place; a rebuilt
    // list would leave the spy silent.
    QSignalSpy changed(record(0), &TQuestTrackerInfo::updatedChanged);
    m_pClock->now = 100001;
    m_Widget.triggerUpdate();
    // At 100001 the age is exactly 5000, which still belongs to the highlight. It ends at 100002,
    // with an age of 5001.
    EXPECT_EQ(changed.count(), 0);
    m_pClock->now = 100002;
    m_Widget.triggerUpdate();
    EXPECT_FALSE(record(0)->updated());
    EXPECT_EQ(changed.count(), 1);
    // Nothing highlighted: a step back of the clock is not even looked at.
    m_pClock->now = 99000;
    // At 99000 the age would be 3999 again, so a fresh comparison would switch the highlight back
    // on.
    m_Widget.triggerUpdate();
    EXPECT_FALSE(record(0)->updated());
}

TEST_F(QuestTrackerWidgetTest, TwoUpdatesEndTheirHighlightsEachOnItsOwn)
{
    m_Widget.initializeWidget(m_pSession);
    m_pClock->now = 10000;
    m_pStorage->addOrUpdateTrackedQuestFlag({ 1, QString(), "a", "", 10000 });
    m_pClock->now = 13000;
    m_pStorage->addOrUpdateTrackedQuestFlag({ 2, QString(), "b", "", 13000 });
    m_pClock->now = 15001;
    m_Widget.triggerUpdate();
    // At 15001 the first update is 5001 old and the second 2001, so only row 0 goes dark. The end
    // of one must not stop the watch over the other, which ends at 18001.
    EXPECT_FALSE(record(0)->updated());
    EXPECT_TRUE(record(1)->updated());
    m_pClock->now = 18001;
    m_Widget.triggerUpdate();
    EXPECT_FALSE(record(1)->updated());
}

TEST_F(QuestTrackerWidgetTest, TheMenusAskForChangesWithoutMakingThem)
{
    m_Widget.onShowContextMenuForQuestflag(5);
    EXPECT_TRUE(m_Menu.entryItems().empty()) << "no session, no menu";
    m_Widget.initializeWidget(m_pSession);
    m_Widget.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), (std::vector<QString> { "quest_tracker_track_new", "quest_tracker_remove_all" }));
    // Nothing is tracked yet, and the entry still publishes a request to stop, with an empty set.
    emit m_Menu.entryItems().at(1)->triggered();
    m_pStorage->setTrackedQuestFlags({ { 3, "A", "a", "", 0 }, { 9, "B", "b", "", 0 } });
    m_Widget.requestConfigurationContextMenu();
    emit m_Menu.entryItems().at(1)->triggered();
    emit m_Menu.entryItems().at(0)->triggered();
    // The id is cut to 16 bits: 65545 becomes 9, the flag the published action names below.
    m_Widget.onShowContextMenuForQuestflag(65536 + 9);
    EXPECT_EQ(menuTexts(), (std::vector<QString> { "quest_tracker_remove_tracked" }));
    emit m_Menu.entryItems().at(0)->triggered();

    // Four entries were triggered, hence four actions, in that order: remove all twice, open the
    // quest log, remove flag 9.
    ASSERT_EQ(m_Actions.size(), 4u);
    EXPECT_TRUE(trackingChange(0).questflagIDs.empty());
    EXPECT_EQ(trackingChange(0).changeMode, TTrackedQuestflagsChange::StopTracking);
    EXPECT_EQ(trackingChange(1).questflagIDs, (std::vector<std::uint16_t> { 3, 9 }));
    EXPECT_EQ(m_Actions[2]->getActionType(), dravo::input::EGameActionType::ShowQuestLog);
    EXPECT_EQ(trackingChange(3).questflagIDs, (std::vector<std::uint16_t> { 9 }));
    // Both flags are still stored after the requests to remove them; they would go with the
    // server's report.
    EXPECT_EQ(m_pStorage->trackedQuestFlags().size(), 2u);
}

TEST_F(QuestTrackerWidgetTest, TheRowsShowTheTextsAsPlainText)
{
    m_Widget.initializeWidget(m_pSession);
    m_pStorage->setTrackedQuestFlags({ { 3, "A", "a", "<b>bold</b>", 0 } });
    QQuickItem *pItem = m_Widget.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    // Without a place in the window and a height, the list would have no visible rows to create
    // delegates for.
    pItem->setParentItem(m_Window.rootItem());
    pItem->setSize(QSizeF(176, 200));
    // Delegates are items of the list, not QObject children of the widget.
    const std::function<QQuickItem *(QQuickItem *)> find = [&find](QQuickItem *pParent) -> QQuickItem * {
        if (pParent->objectName() == QLatin1String("questTrackerText_0"))
            return pParent;
        // Goes depth first through the visual children. The lambda calls itself through the
        // captured std::function, so that needs its type written out.
        for (QQuickItem *pChild : pParent->childItems()) {
            if (QQuickItem *pFound = find(pChild))
                return pFound;
        }
        return nullptr;
    };
    QQuickItem *pText = nullptr;
    // The delegates may appear some turns of the event loop later, so the search is repeated until
    // it finds the row.
    EXPECT_EVENTUALLY((pText = find(pItem)) != nullptr);
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->property("text").toString(), QStringLiteral("<b>bold</b>"));
    // 0 is Text.PlainText. The text property returns the same string in any format, so this check
    // is what shows that the tags are not rendered as bold.
    EXPECT_EQ(pText->property("textFormat").toInt(), 0);
}

TEST_F(QuestTrackerWidgetTest, TheSizeIsStoredAndBroughtBack)
{
    m_Widget.initializeWidget(m_pSession);
    // Changed in the options after the widget was initialized: the item has to follow them while
    // it is in use.
    m_pSidebarOptions->setQuestTrackerWidgetOptions({ 140, false });
    QQuickItem *pItem = m_Widget.widgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 140);
    EXPECT_FALSE(pItem->property("maximized").toBool());
    // A second controller on the same session starts from the options alone, so the height of 140
    // must come from there and not from the first widget.
    TQuestTrackerWidgetController reopened { m_Window.rootItem(), m_Window.engine() };
    reopened.initializeWidget(m_pSession);
    EXPECT_EQ(reopened.widgetQuickItem()->property("initialContentHeight").toInt(), 140);
}

} // namespace
