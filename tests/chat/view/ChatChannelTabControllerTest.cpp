// The console's tab bar on a real channel storage: which tab is current as
// channels come and go, and how a tab flashes on a new line.
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/view/tabs/TChatChannelTabController.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "network/ManualClock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using dravo::chat::EChatChannelTabHighlight;
using dravo::chat::TChatChannelIdentifierBase;
using dravo::chat::TChatChannelStorage;
using dravo::chat::TChatChannelTabController;
using dravo::chat::TChatChannelTabRenderInfo;
using dravo::chat::TMessageToChatChannelIdentifier;

// The storage brings two channels of its own, local chat at row 0 and the server log at row 1, so
// the first conversation a test opens is row 2.
class ChatChannelTabControllerTest : public ::testing::Test {
protected:
    // The storage is attached before new tabs are made current, so its own channels are already in
    // and each test starts with row 0 current.
    ChatChannelTabControllerTest()
    {
        m_Tabs.setChatChannelStorage(m_pStorage);
        m_Tabs.setMakeNewTabsCurrent(true);
    }

    // Opens a private conversation, which adds a tab at the end, and returns its identifier so
    // that a test can close that channel again.
    std::shared_ptr<TChatChannelIdentifierBase> conversation(const char *name)
    {
        auto pIdentifier = std::make_shared<TMessageToChatChannelIdentifier>(QString::fromLatin1(name));
        m_pStorage->openChatChannel(pIdentifier, true);
        return pIdentifier;
    }
    QString name(int row) const
    {
        return m_Tabs.data(m_Tabs.index(row), TChatChannelTabController::ChannelNameRole).toString();
    }
    // Asks the tab object itself, not the model's highlight role, so dataChanged is checked
    // separately where it matters.
    EChatChannelTabHighlight highlight(int row) const { return m_Tabs.getTab(row)->getHighlight(); }
    // Stores a private message of the partner; it lands in the tab of the conversation with the
    // same name.
    void addLine(const QString &partner)
    {
        m_pStorage->addPrivateMessageEntry(
            QDateTime::currentDateTime(), Qt::white, partner, QStringLiteral("hi"), partner, 10, false, 0);
    }

    // Declared before the storage, whose entry factory takes the clock when it is built.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TChatChannelStorage> m_pStorage = std::make_shared<TChatChannelStorage>(
        100, std::make_shared<dravo::chat::TClientChatEntryFactory>(m_pClock));
    TChatChannelTabController m_Tabs;
    QAbstractItemModelTester m_Tester { &m_Tabs, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

TEST_F(ChatChannelTabControllerTest, TheStorageChannelsAreTabsWithTheFirstCurrent)
{
    ASSERT_EQ(m_Tabs.rowCount(), 2) << "local chat and server log";
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    EXPECT_EQ(highlight(0), EChatChannelTabHighlight::CURRENT);
    EXPECT_EQ(highlight(1), EChatChannelTabHighlight::NONE);
    conversation("Tomas");
    EXPECT_EQ(m_Tabs.rowCount(), 3);
    EXPECT_EQ(name(2), QStringLiteral("Tomas"));
    EXPECT_EQ(m_Tabs.currentRowId(), 2);
    // The tab that loses the mark goes back to plain, not to "new entry".
    EXPECT_EQ(highlight(0), EChatChannelTabHighlight::NONE);
}

// A tab lays its name out whole: a server's name as long as the protocol
// allows shows its start only.
TEST_F(ChatChannelTabControllerTest, ALongChannelNameIsShortenedInItsTab)
{
    m_pStorage->openChatChannel(
        std::make_shared<TMessageToChatChannelIdentifier>(QString(65000, QLatin1Char('n'))), true);
    ASSERT_EQ(m_Tabs.rowCount(), 3);
    // The first 1000 characters and the ellipsis, 1001 in all.
    EXPECT_EQ(name(2), QString(1000, QLatin1Char('n')) + QChar(0x2026));
}

TEST_F(ChatChannelTabControllerTest, ChannelsOpenedRightAfterTheSessionStartsStayInTheBackground)
{
    // The tab is still added, at row 2; it just does not take the mark from row 0.
    m_Tabs.setMakeNewTabsCurrent(false);
    conversation("Tomas");
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
}

TEST_F(ChatChannelTabControllerTest, RemovingTabsKeepsTheRightTabCurrent)
{
    const auto pTomas = conversation("Tomas");
    QSignalSpy current(&m_Tabs, &TChatChannelTabController::currentChatChannelChanged);
    // Row 2 was both current and last, so the mark goes to the row before it, and the change is
    // announced once.
    m_pStorage->closeChatChannel(pTomas);
    EXPECT_EQ(m_Tabs.currentRowId(), 1) << "the new last tab";
    ASSERT_EQ(current.count(), 1);

    const auto pAlma = conversation("Alma");
    conversation("Bert");
    // Rows are now 2 for Alma and 3 for Bert.
    m_Tabs.onMakeChannelWithRowIdCurrent(3);
    // Closing a tab in front of the current one moves Bert from row 3 to 2. The current row has to
    // follow the tab, not keep its number.
    m_pStorage->closeChatChannel(pAlma);
    EXPECT_EQ(m_Tabs.currentRowId(), 2);
    EXPECT_EQ(name(2), QStringLiteral("Bert"));
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::CURRENT);
}

TEST_F(ChatChannelTabControllerTest, NextAndPreviousWrapAround)
{
    conversation("Tomas");
    // With three tabs and row 2 current, next goes past the end to 0, and previous from 0 goes
    // back to 2.
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    m_Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_Tabs.currentRowId(), 2);
}

TEST_F(ChatChannelTabControllerTest, ALineInABackgroundTabFlashesItThenMarksItNew)
{
    conversation("Tomas");
    // Opening the conversation made it current, so row 0 takes the mark back first: only a
    // background tab flashes. The spy comes after this and does not count the switch.
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    QSignalSpy changed(&m_Tabs, &QAbstractItemModel::dataChanged);
    addLine(QStringLiteral("Tomas"));
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::FLASH_NEW_ENTRY);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(),
        QVector<int> { TChatChannelTabController::TabHighlightRole });
    addLine(QStringLiteral("Tomas"));
    EXPECT_EQ(changed.count(), 1) << "still flashing, nothing new to show";
    EXPECT_TRUE(m_Tabs.getTab(2)->isFlashTimerActive());

    // The flash ends on a real timer, as nothing moves the manual clock here, so the test has to
    // run the event loop. wait() returns as soon as the signal comes and gives false after five
    // seconds without one.
    QSignalSpy tabChanged(m_Tabs.getTab(2).get(), &TChatChannelTabRenderInfo::tabHighlightChanged);
    ASSERT_TRUE(tabChanged.wait(5000));
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::NEW_ENTRY);

    m_Tabs.onMakeChannelWithRowIdCurrent(2);
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::CURRENT);
}

TEST_F(ChatChannelTabControllerTest, ALineInTheCurrentTabOnlyRestartsItsTimer)
{
    conversation("Tomas");
    // The current tab keeps its mark while the timer runs underneath.
    addLine(QStringLiteral("Tomas"));
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::CURRENT);
    EXPECT_TRUE(m_Tabs.getTab(2)->isFlashTimerActive());
    // Leaving the tab has to stop the timer along with the mark, so that no flash ends later on a
    // tab that shows none.
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    EXPECT_EQ(highlight(2), EChatChannelTabHighlight::NONE);
    EXPECT_FALSE(m_Tabs.getTab(2)->isFlashTimerActive()) << "a tab that lost the mark stays plain";
}

TEST_F(ChatChannelTabControllerTest, ScrollButtonsShowTheNewsOfHiddenTabs)
{
    conversation("A");
    conversation("B");
    conversation("C");
    // Rows: 0 local chat, 1 server log, 2 A, 3 B, 4 C.
    m_Tabs.onMakeChannelWithRowIdCurrent(4);
    QSignalSpy left(&m_Tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    // Ten hidden tabs are more than the five that exist, so the count must not lead past the last
    // row.
    m_Tabs.setNumberOfHiddenTabs(10, 0);
    EXPECT_EQ(left.count(), 1);
    // Two hidden on the left means rows 0 and 1; A at row 2 flashes, but the button ignores it.
    m_Tabs.setNumberOfHiddenTabs(2, 0);
    addLine(QStringLiteral("A"));
    EXPECT_EQ(m_Tabs.leftButtonHighlight(), 0u) << "tab 2 is in view";
    m_Tabs.getTab(1)->setHighlight(EChatChannelTabHighlight::NEW_ENTRY);
    EXPECT_EQ(m_Tabs.leftButtonHighlight(), 3u);
    // Row 1 still has its new entry, yet the button goes from 3 to 2: a flash in one hidden tab
    // outranks a new entry in another.
    m_Tabs.getTab(0)->setHighlight(EChatChannelTabHighlight::FLASH_NEW_ENTRY);
    EXPECT_EQ(m_Tabs.leftButtonHighlight(), 2u);
    EXPECT_EQ(m_Tabs.rightButtonHighlight(), 0u);
}

TEST_F(ChatChannelTabControllerTest, AMovedTabTakesTheCurrentMarkAlone)
{
    conversation("A");
    conversation("B");
    m_Tabs.onMakeChannelWithRowIdCurrent(1);
    // B moves from row 3 to 0 and becomes current, although the server log held the mark before.
    // The log slides to row 2 and must lose it, which the count over all rows checks.
    m_Tabs.moveTab(3, 0);
    EXPECT_EQ(name(0), QStringLiteral("B"));
    EXPECT_EQ(m_Tabs.currentRowId(), 0);
    int current = 0;
    for (int row = 0; row < m_Tabs.rowCount(); ++row)
        current += highlight(row) == EChatChannelTabHighlight::CURRENT ? 1 : 0;
    EXPECT_EQ(current, 1);
}

TEST_F(ChatChannelTabControllerTest, ResetEmptiesTheBarAndDetachesIt)
{
    QSignalSpy current(&m_Tabs, &TChatChannelTabController::currentChatChannelChanged);
    m_Tabs.resetTabs();
    EXPECT_EQ(m_Tabs.rowCount(), 0);
    EXPECT_EQ(m_Tabs.currentRowId(), -1);
    ASSERT_EQ(current.count(), 1);
    // With no tab left the signal carries a null identifier, so receivers have to expect one.
    EXPECT_FALSE(current.at(0).at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>());
    // The storage still opens the channel, but the bar no longer listens to it.
    conversation("Tomas");
    EXPECT_EQ(m_Tabs.rowCount(), 0);
}

} // namespace
