// A channel holds its newest lines under consecutive ids, announces the range
// it holds after every change, keeps its flags and one keyword marker.
#include "chat/channel/TChatChannel.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactions/UserInterfaceSound.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace dravo::chat;

TChatEntry line(const QString &text)
{
    TChatEntry entry;
    entry.text = text;
    return entry;
}

using TRange = std::pair<TChatEntryID, TChatEntryID>;

std::vector<TRange> rangesOf(const QSignalSpy &spy)
{
    std::vector<TRange> ranges;
    for (const QList<QVariant> &arguments : spy)
        ranges.emplace_back(arguments.at(0).value<TChatEntryID>(), arguments.at(1).value<TChatEntryID>());
    return ranges;
}

class ChatChannelTest : public testing::Test {
protected:
    void fill(int count)
    {
        for (int index = 0; index < count; ++index)
            m_Channel.addEntry(line(QStringLiteral("line %1").arg(index)));
    }

    std::shared_ptr<TChatChannelIdentifierBase> m_pIdentifier =
        std::make_shared<TChannelIDChatChannelIdentifier>(QStringLiteral("Trade"), 42);
    // Declared after the identifier it is built from and before the spy that watches it, since
    // members are built in this order. The limit of five lines lets a sixth push out the first.
    TChatChannel m_Channel { 5, m_pIdentifier };
    QSignalSpy m_Ranges { &m_Channel, &TChatChannel::idRangeChanged };
};

TEST_F(ChatChannelTest, AtItsLimitTheOldestLineMakesRoomOneAtATime)
{
    EXPECT_EQ(m_Channel.getFirstEntryId(), 0u);
    EXPECT_EQ(m_Channel.getAfterLastEntryId(), 0u);
    QSignalSpy added(&m_Channel, &TChatChannel::chatEntryAdded);

    fill(6);

    // The sixth line moves both ends in one announcement: { 0, 5 } is followed by { 1, 6 }, with
    // no step between for the line that left.
    EXPECT_EQ(rangesOf(m_Ranges),
        (std::vector<TRange> { { 0, 1 }, { 0, 2 }, { 0, 3 }, { 0, 4 }, { 0, 5 }, { 1, 6 } }));
    EXPECT_EQ(m_Channel.getNumberOfEntries(), 5u);
    EXPECT_EQ(m_Channel.getEntry(1).text, QStringLiteral("line 1"));
    EXPECT_EQ(m_Channel.getEntry(5).text, QStringLiteral("line 5"));
    ASSERT_EQ(added.count(), 6);
    EXPECT_EQ(added.at(0).at(0).value<std::shared_ptr<TChatChannelIdentifierBase>>(), m_pIdentifier);
}

// Lines as long as the protocol allows fill the channel's characters long
// before its lines: the oldest make room, the newest always stays, and what
// was cleared or removed no longer counts.
TEST_F(ChatChannelTest, BeyondItsCharactersTheOldestLinesMakeRoom)
{
    // A limit of 1000 lines leaves the decision to the characters; it must not fall below fitting
    // + 1, the most lines this test expects to be held.
    TChatChannel channel(1000, m_pIdentifier);
    TChatEntry longLine = line(QString(60000, QLatin1Char('w')));
    // The speaker's name counts as well as the text: 60000 + 5000 characters make the 65000 that
    // fitting divides by.
    longLine.speakerName = QString(5000, QLatin1Char('S'));
    const int fitting = static_cast<int>(TChatChannel::MaximumStoredCharacters / 65000);
    for (int index = 0; index < fitting + 5; ++index)
        channel.addEntry(longLine);
    EXPECT_EQ(channel.getNumberOfEntries(), std::uint32_t(fitting));
    EXPECT_EQ(channel.getFirstEntryId(), 5u);

    // One character over the whole allowance: every earlier line leaves, and although that is
    // still not enough, the line itself is kept uncut.
    const TChatEntry huge = line(QString(int(TChatChannel::MaximumStoredCharacters) + 1, QLatin1Char('h')));
    channel.addEntry(huge);
    EXPECT_EQ(channel.getNumberOfEntries(), 1u);
    EXPECT_EQ(channel.getEntry(channel.getFirstEntryId()).text.size(), huge.text.size());

    channel.clearEntries();
    for (int index = 0; index < fitting; ++index)
        channel.addEntry(longLine);
    // Had the removed line stayed in the count, the next one would push out another and leave
    // fitting - 1.
    channel.removeOldestEntry();
    channel.addEntry(longLine);
    EXPECT_EQ(channel.getNumberOfEntries(), std::uint32_t(fitting));
    // The five characters go into the remainder of the division by 65000, so no line has to leave.
    channel.addEntry(line(QStringLiteral("short")));
    EXPECT_EQ(channel.getNumberOfEntries(), std::uint32_t(fitting + 1));
}

TEST_F(ChatChannelTest, ClearingKeepsTheIdsGoingAndRemovingFromNothingIsSilent)
{
    fill(10);
    m_Ranges.clear();

    m_Channel.clearEntries();
    m_Channel.removeOldestEntry();
    m_Channel.clearEntries();
    m_Channel.addEntry(line(QStringLiteral("after")));
    m_Channel.addEntry(line(QStringLiteral("later")));
    m_Channel.removeOldestEntry();

    // Six calls, five announcements: removing from the empty channel says nothing, while clearing
    // it a second time repeats { 10, 10 }. The new lines get ids 10 and 11, not 0 and 1.
    EXPECT_EQ(rangesOf(m_Ranges),
        (std::vector<TRange> { { 10, 10 }, { 10, 10 }, { 10, 11 }, { 10, 12 }, { 11, 12 } }));
    EXPECT_EQ(m_Channel.getEntry(11).text, QStringLiteral("later"));
}

TEST_F(ChatChannelTest, TheMarkerGoesToTheNewestLineWithTheKeywordAndLeavesWithIt)
{
    fill(3);
    m_Channel.addEntry(line(QStringLiteral("ask for a {trade}")));
    m_Channel.addEntry(line(QStringLiteral("or another {trade}?")));
    QSignalSpy markers(&m_Channel, &TChatChannel::tutorialMarkerChanged);

    EXPECT_FALSE(m_Channel.setKeywordTutorialMarker(7, QStringLiteral("quest")));
    EXPECT_EQ(markers.count(), 0);
    EXPECT_TRUE(m_Channel.setKeywordTutorialMarker(7, QStringLiteral("trade")));
    ASSERT_NE(m_Channel.getTutorialMarker(), nullptr);
    EXPECT_EQ(m_Channel.getTutorialMarker()->entryId, 4u);
    EXPECT_EQ(m_Channel.getTutorialMarker()->markerId, 7);
    // A keyword that occurs nowhere keeps the marker there is.
    EXPECT_TRUE(m_Channel.setKeywordTutorialMarker(8, QStringLiteral("quest")));
    EXPECT_EQ(m_Channel.getTutorialMarker()->markerId, 7);
    // Two signals for the two calls that returned true, although one of them left the marker as it
    // was.
    EXPECT_EQ(markers.count(), 2);

    // The marked line leaves with the fifth line after it; the marker goes
    // before the new range is announced.
    std::vector<QString> order;
    QObject::connect(&m_Channel, &TChatChannel::tutorialMarkerChanged, [&] { order.push_back("marker"); });
    QObject::connect(&m_Channel, &TChatChannel::idRangeChanged, [&] { order.push_back("range"); });
    fill(4);
    EXPECT_NE(m_Channel.getTutorialMarker(), nullptr);
    order.clear();
    fill(1);
    EXPECT_EQ(m_Channel.getTutorialMarker(), nullptr);
    EXPECT_EQ(order, (std::vector<QString> { "marker", "range" }));
}

TEST_F(ChatChannelTest, AnEmptyChannelTakesNoMarkerAndRemovingOneAlwaysTells)
{
    QSignalSpy markers(&m_Channel, &TChatChannel::tutorialMarkerChanged);
    EXPECT_FALSE(m_Channel.setKeywordTutorialMarker(1, QStringLiteral("trade")));
    // There is no marker to remove, yet the signal comes; the single count also shows that the
    // refused call before it was silent.
    m_Channel.removeTutorialMarker();
    EXPECT_EQ(markers.count(), 1);
}

TEST_F(ChatChannelTest, FlagsSignalOnlyTheirChanges)
{
    QSignalSpy closed(&m_Channel, &TChatChannel::isClosedChanged);
    QSignalSpy subscription(&m_Channel, &TChatChannel::serverLogSubscriptionChanged);
    m_Channel.setClosed(true);
    m_Channel.setClosed(true);
    m_Channel.setServerLogSubscribed(false);
    m_Channel.setServerLogSubscribed(true);
    m_Channel.setServerLogSubscribed(true);
    m_Channel.setMuted(true);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(subscription.count(), 1);
    EXPECT_TRUE(m_Channel.showsServerMessages());
    EXPECT_TRUE(m_Channel.isMuted());
    EXPECT_TRUE(m_Channel.isActivatedOnOpen());

    TChatChannel serverLog(5, std::make_shared<TServerLogChannelIdentifier>());
    serverLog.setServerLogSubscribed(false);
    EXPECT_TRUE(serverLog.showsServerMessages()) << "the server log always shows them";
}

TEST_F(ChatChannelTest, ALineWithSoundNamesItsChannelAsTheSoundsSource)
{
    std::vector<std::pair<int, std::shared_ptr<TChatChannelIdentifierBase>>> played;
    dravo::input::setUserInterfaceSoundPlayer(
        [&played](int soundId, const std::shared_ptr<TChatChannelIdentifierBase> &pSource) {
            played.emplace_back(soundId, pSource);
        });
    m_Channel.addEntryWithSound(line(QStringLiteral("hi")), 2782);
    // The lambda refers to the local played, so the player must not keep it beyond this test. It
    // is taken back before ASSERT_EQ, which can leave the test early.
    dravo::input::setUserInterfaceSoundPlayer({});

    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].first, 2782);
    EXPECT_EQ(played[0].second, m_pIdentifier);
    EXPECT_EQ(m_Channel.getNumberOfEntries(), 1u);
}

} // namespace
