// The channel storage opens, reopens, closes and removes channels and sends
// each kind of line to its channel, with the client's own lines stamped by
// the session's clock.
#include "chat/channel/TChatChannel.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "creatures/creature/TCreature.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactions/UserInterfaceSound.h"
#include "inputhandling/providers/IOwnPrivateChatChannel.h"
#include "network/ManualClock.h"
#include "support/LogCapture.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using namespace dravo::chat;
using dravo::test::text;

// The time passed in with server lines. It lies far from the manual clock's, which starts at
// 1000000 ms, so an entry's time tells which of the two stamped it.
const QDateTime Time = QDateTime::fromMSecsSinceEpoch(1700000000000);
const QColor Yellow(0xf0, 0xf0, 0x00);

// Holds a storage with a manual clock, a player creature and a record of the sounds played. The
// storage does not know the player until a test calls knowThePlayer(), since some results depend
// on that.
class ChatChannelStorageTest : public testing::Test {
protected:
    ChatChannelStorageTest()
    {
        // The sound player is one global hook and not part of the storage, so the fixture takes it
        // over for the length of a test.
        dravo::input::setUserInterfaceSoundPlayer(
            [this](int soundId, const std::shared_ptr<TChatChannelIdentifierBase> &pSource) {
                // A sound without a source channel is recorded with kind -1, which keeps it apart
                // from the real kinds that begin at 0.
                m_Sounds.emplace_back(soundId, pSource ? pSource->getKind() : -1);
            });
        m_pPlayer->setName(QStringLiteral("Mira Stonehand"));
    }
    // The hook captured this fixture; left in place, it would write to a destroyed object at the
    // next sound.
    ~ChatChannelStorageTest() override { dravo::input::setUserInterfaceSoundPlayer({}); }

    // Channels are found by equality of identifiers, not by pointer, so the tests can make a new
    // identifier for each lookup. The result is null if no such channel is listed.
    std::shared_ptr<TChatChannel> channel(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
    {
        return m_Storage.getChatChannel(pIdentifier);
    }
    // Id and name must both match: a channel opened as 42 "Trade" is not found under 42 with
    // another name.
    std::shared_ptr<TChatChannel> serverChannel(const QString &name, std::uint16_t channelId) const
    {
        return channel(std::make_shared<TChannelIDChatChannelIdentifier>(name, channelId));
    }
    // Walks the entry ids from the first to the one after the last. Ids need not begin at 0, as
    // they go on counting after a channel is cleared, so a loop over the number of entries would
    // not do.
    static std::vector<QString> textsOf(const TChatChannel &chatChannel)
    {
        std::vector<QString> texts;
        for (TChatEntryID id = chatChannel.getFirstEntryId(); id != chatChannel.getAfterLastEntryId(); ++id)
            texts.push_back(chatChannel.getEntry(id).text);
        return texts;
    }
    std::vector<QString> localTexts() const { return textsOf(*m_Storage.getLocalChatChannel()); }
    std::vector<QString> serverLogTexts() const { return textsOf(*m_Storage.getServerLogChannel()); }
    void knowThePlayer() { m_Storage.onPlayerCreatureAddedToCreatureStorage(m_pPlayer); }

    // Shared with the entry factory below, so moving this clock changes the time of the client's
    // next line. It must stay above the storage, whose initialiser uses it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TChatChannelStorage m_Storage { 1000, std::make_shared<TClientChatEntryFactory>(m_pClock) };
    std::shared_ptr<dravo::creatures::TCreature> m_pPlayer = std::make_shared<dravo::creatures::TCreature>();
    // Sound ids with the kind of their source channel.
    std::vector<std::pair<int, int>> m_Sounds;
};

TEST_F(ChatChannelStorageTest, StartsWithTheLocalChatAndTheServerLogWhichStay)
{
    QSignalSpy removed(&m_Storage, &TChatChannelStorage::chatChannelRemoved);
    const auto identifiers = m_Storage.getChatChannelIdentifiers();
    ASSERT_EQ(identifiers.size(), 2u);
    EXPECT_EQ(identifiers[0]->getKind(), static_cast<int>(EChatChannelIdentifierKind::LOCAL_CHAT));
    EXPECT_EQ(identifiers[1]->getKind(), static_cast<int>(EChatChannelIdentifierKind::SERVER_LOG));

    // Both are closed through new but equal identifiers. The storage finds them and still keeps
    // them, without a signal.
    m_Storage.closeChatChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_Storage.closeChatChannel(std::make_shared<TServerLogChannelIdentifier>());

    EXPECT_EQ(m_Storage.getNumberOfChannels(), 2u);
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ChatChannelStorageTest, TheHelpChannelIsIntroducedOnceWithTheTimeItOpened)
{
    QSignalSpy opened(&m_Storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(&m_Storage, &TChatChannelStorage::chatChannelReopend);
    // The time passed here is not the one the introduction gets: that line is the client's own and
    // is stamped by the manual clock.
    m_Storage.openServerChannel(7, THelpChannelIdentifier().getDisplayText(), false, {}, {}, Time);
    // One minute later, so the two introductions must bear different times: 1000000 ms for help
    // and 1060000 ms for the channel opened next.
    m_pClock->now += 60000;
    m_Storage.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, Time);
    // Help is already open. This only signals that it reopened and must not add a second
    // introduction.
    m_Storage.openChatChannel(std::make_shared<THelpChannelIdentifier>(), true);

    const auto pHelp = channel(std::make_shared<THelpChannelIdentifier>());
    ASSERT_NE(pHelp, nullptr);
    ASSERT_EQ(pHelp->getNumberOfEntries(), 1u);
    const TChatEntry introduction = pHelp->getEntry(0);
    EXPECT_EQ(text(introduction.text), "chat_help_channel_introduction");
    EXPECT_EQ(introduction.kind, EChatEntryKind::PLAIN);
    EXPECT_EQ(introduction.color, QColor(0xf0, 0xf0, 0xf0));
    EXPECT_EQ(introduction.time, QDateTime::fromMSecsSinceEpoch(1000000));
    // The advertising introduction goes by the id 5, not by the name: the other tests open a
    // "Trade" with id 42, which gets no introduction.
    const auto pAdvertising = serverChannel(QStringLiteral("Trade"), 5);
    ASSERT_NE(pAdvertising, nullptr);
    EXPECT_EQ(textsOf(*pAdvertising), std::vector<QString> { "chat_advertising_channel_introduction" });
    EXPECT_EQ(pAdvertising->getEntry(0).time, QDateTime::fromMSecsSinceEpoch(1060000));
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(reopened.count(), 1);
}

TEST_F(ChatChannelStorageTest, TheServerOpensChannelsWithTheirParticipantsAndItsOwnChannel)
{
    // Two names in the first list lead to one line about the participants. The second channel has
    // a name only in the other list and stays empty.
    m_Storage.openServerChannel(42, QStringLiteral("Tom's Channel"), false,
        { QStringLiteral("Tom"), QStringLiteral("Ann") }, {}, Time);
    m_Storage.openServerChannel(
        300, QStringLiteral("Mira's Channel"), true, {}, { QStringLiteral("Bob") }, Time);

    const auto pTom = serverChannel(QStringLiteral("Tom's Channel"), 42);
    ASSERT_NE(pTom, nullptr);
    ASSERT_EQ(pTom->getNumberOfEntries(), 1u);
    EXPECT_EQ(text(pTom->getEntry(0).text), "chat_channel_participants");
    EXPECT_FALSE(pTom->isOwnChannel());
    EXPECT_EQ(serverChannel(QStringLiteral("Mira's Channel"), 300)->getNumberOfEntries(), 0u);
    // Channel 300 was opened with the flag for the player's own channel, which is what makes it
    // the own private one; Tom's was not.
    ASSERT_NE(m_Storage.getOwnPrivateChannelIdentifier(), nullptr);
    EXPECT_EQ(m_Storage.getOwnPrivateChannelIdentifier()->getChannelId(), 300);
}

TEST_F(ChatChannelStorageTest, AChannelTheServerClosesKeepsItsLinesWithAClosingLine)
{
    m_Storage.openServerChannel(42, QStringLiteral("Trade"), false, {}, {}, Time);
    m_Storage.openServerChannel(25000, QStringLiteral("Team"), false, {}, {}, Time);
    m_Storage.addChannelMessage(
        Time, Yellow, 42, QStringLiteral("selling"), QStringLiteral("Tom"), 20, false, 9);
    const auto pTrade = serverChannel(QStringLiteral("Trade"), 42);
    // Attached after the channel was opened, so it counts only the closing. The reopening at the
    // end happens after the count is read.
    QSignalSpy closed(pTrade.get(), &TChatChannel::isClosedChanged);

    m_Storage.closeServerChannel(42);
    // Closing twice must add neither a second signal nor a second closing line.
    m_Storage.closeServerChannel(42);
    m_Storage.closeServerChannel(25000);
    // The channel is still listed but closed, and the three calls treat that differently: a
    // player's message is dropped, a text goes to the server log instead, and the variant that
    // asks for an open channel drops it as well.
    m_Storage.addChannelMessage(
        Time, Yellow, 42, QStringLiteral("dropped"), QStringLiteral("Tom"), 20, false, 10);
    m_Storage.addChannelText(Time, Yellow, 42, QStringLiteral("to the log"));
    m_Storage.addChannelTextIfOpen(Time, Yellow, 42, QStringLiteral("dropped too"));

    EXPECT_TRUE(pTrade->isClosed());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(textsOf(*pTrade), (std::vector<QString> { "selling", "chat_channel_closed_message" }));
    EXPECT_EQ(pTrade->getEntry(1).color, QColor(0xf8, 0x60, 0x60));
    // The team finder channel, id 25000 here, has a closing text of its own.
    EXPECT_EQ(textsOf(*serverChannel(QStringLiteral("Team"), 25000)),
        std::vector<QString> { "chat_team_finder_channel_closed_message" });
    EXPECT_EQ(serverLogTexts(), std::vector<QString> { "to the log" });

    // Reopened, it keeps the old lines and the closing line.
    m_Storage.openServerChannel(42, QStringLiteral("Trade"), false, {}, {}, Time);
    EXPECT_FALSE(pTrade->isClosed());
    // The very same object comes back, so whoever held on to the channel while it was closed goes
    // on seeing its lines.
    EXPECT_EQ(serverChannel(QStringLiteral("Trade"), 42), pTrade);
    EXPECT_EQ(pTrade->getNumberOfEntries(), 2u);
}

TEST_F(ChatChannelStorageTest, APrivateMessageGoesToTheConversationOfExactlyThatName)
{
    knowThePlayer();
    // The first name selects the conversation, the later one is the speaker. No conversation with
    // Tom is open yet and an incoming message does not open one, so this line lands in the local
    // chat.
    m_Storage.addPrivateMessageEntry(
        Time, Yellow, QStringLiteral("Tom"), QStringLiteral("one"), QStringLiteral("Tom"), 30, true, 5);
    // With false the conversation opens in the background and is not activated.
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), false);
    m_Storage.addPrivateMessageEntry(
        Time, Yellow, QStringLiteral("Tom"), QStringLiteral("two"), QStringLiteral("Tom"), 30, true, 6);
    // Conversations are told apart by letter case, so "TOM" does not reach the one with "Tom" and
    // falls back to the local chat.
    m_Storage.addPrivateMessageEntry(
        Time, Yellow, QStringLiteral("TOM"), QStringLiteral("three"), QStringLiteral("TOM"), 30, true, 7);
    // The player's own line to Tom. The speaker is recognised as the player in spite of the
    // different letter case, unlike the name of a conversation.
    m_Storage.addPrivateMessageEntry(Time, Yellow, QStringLiteral("Tom"), QStringLiteral("mine"),
        QStringLiteral("mira STONEHAND"), 50, false, 0);

    const auto pConversation =
        channel(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Tom")));
    ASSERT_NE(pConversation, nullptr);
    EXPECT_FALSE(pConversation->isActivatedOnOpen());
    EXPECT_EQ(textsOf(*pConversation), (std::vector<QString> { "two", "mine" }));
    const TChatEntry statement = pConversation->getEntry(0);
    EXPECT_EQ(statement.kind, EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(statement.speakerLevel, 30);
    EXPECT_TRUE(statement.traded);
    EXPECT_EQ(statement.statementId, 6u);
    EXPECT_EQ(localTexts(), (std::vector<QString> { "one", "three" }));
    const int local = static_cast<int>(EChatChannelIdentifierKind::LOCAL_CHAT);
    const int conversation = static_cast<int>(EChatChannelIdentifierKind::MESSAGE_TO);
    // Line by line: "one" in the local chat plays 2783, "two" in the conversation 2782, "three" in
    // the local chat 2783 again, and "mine" nothing.
    EXPECT_EQ(m_Sounds,
        (std::vector<std::pair<int, int>> { { 2783, local }, { 2782, conversation }, { 2783, local } }))
        << "the player's own line comes without a sound";

    // Opened again, a conversation comes forward.
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), false);
    // False was passed again, yet the flag is now set: the argument counts only when the
    // conversation is first opened.
    EXPECT_TRUE(pConversation->isActivatedOnOpen());
}

TEST_F(ChatChannelStorageTest, LocalChatStatementsCarryTheirLevelOrNoStatementAtAll)
{
    m_Storage.addLocalChatEntry(Time, Yellow, QStringLiteral("hi"), QStringLiteral("Tom"), 20, true, 11);
    // Level 0 marks a speaker that is not a player. The entry is then a named line without a
    // statement, so the id 12 and the traded flag given here must come back as 0 and false.
    m_Storage.addLocalChatEntry(Time, Yellow, QStringLiteral("squeak"), QStringLiteral("Rat"), 0, true, 12);

    const TChatEntry player = m_Storage.getLocalChatChannel()->getEntry(0);
    EXPECT_EQ(player.kind, EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(player.statementId, 11u);
    const TChatEntry creature = m_Storage.getLocalChatChannel()->getEntry(1);
    EXPECT_EQ(creature.kind, EChatEntryKind::NAMED);
    EXPECT_EQ(creature.speakerName, QStringLiteral("Rat"));
    EXPECT_EQ(creature.statementId, 0u);
    EXPECT_EQ(creature.speakerLevel, 0);
    EXPECT_FALSE(creature.traded);
    EXPECT_EQ(creature.time, Time);
    EXPECT_EQ(creature.color, Yellow);
}

TEST_F(ChatChannelStorageTest, SystemMessagesReachTheServerLogAndEverySubscribedChannel)
{
    m_Storage.openServerChannel(42, QStringLiteral("Trade"), false, {}, {}, Time);
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), true);
    // Trade and the local chat subscribe to the server log, the conversation with Tom does not,
    // which makes it the one that must stay empty.
    serverChannel(QStringLiteral("Trade"), 42)->setServerLogSubscribed(true);
    m_Storage.getLocalChatChannel()->setServerLogSubscribed(true);
    std::vector<int> announcedKinds;
    QObject::connect(&m_Storage, &TChatChannelStorage::entryAddedToChatChannel,
        [&announcedKinds](const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) {
            announcedKinds.push_back(pIdentifier->getKind());
        });

    m_Storage.addSystemMessage(Time, Yellow, QStringLiteral("Server save."));
    m_Storage.addServerLogStatement(
        Time, Yellow, QStringLiteral("Hello all."), QStringLiteral("GM"), 1, false, 3);

    // Each message is announced once per channel that takes it: 0 is the local chat, 1 the server
    // log and 3 the server channel. Two messages give the same three twice.
    EXPECT_EQ(announcedKinds, (std::vector<int> { 0, 1, 3, 0, 1, 3 })) << "in the order of the list";
    EXPECT_EQ(textsOf(*serverChannel(QStringLiteral("Trade"), 42)),
        (std::vector<QString> { "Server save.", "Hello all." }));
    // The second message had a speaker with a level, so it is stored as a named statement and not
    // as a plain system line.
    EXPECT_EQ(m_Storage.getServerLogChannel()->getEntry(1).kind, EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(channel(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Tom")))
                  ->getNumberOfEntries(),
        0u);
}

TEST_F(ChatChannelStorageTest, LootGoesToTheLootChannelWhileItIsOpen)
{
    QSignalSpy removed(&m_Storage, &TChatChannelStorage::chatChannelRemoved);
    m_Storage.openChatChannel(std::make_shared<TLootChannelIdentifier>(), true);
    // The loot markup is passed in as it stands; what matters here is the channel it reaches and
    // that the entry is of the loot kind.
    m_Storage.addLootMessage(Time, Yellow, QStringLiteral("Loot of a rat: {#aaaaaa|cheese}"));
    ASSERT_NE(m_Storage.getLootChannel(), nullptr);
    EXPECT_EQ(m_Storage.getLootChannel()->getEntry(0).kind, EChatEntryKind::LOOT);
    EXPECT_TRUE(serverLogTexts().empty());

    m_Storage.closeChatChannel(std::make_shared<TLootChannelIdentifier>());
    // With the loot channel gone the line falls back to the server log and keeps its loot kind
    // there.
    m_Storage.addLootMessage(Time, Yellow, QStringLiteral("Loot of a bat: nothing"));

    EXPECT_EQ(m_Storage.getLootChannel(), nullptr);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(serverLogTexts(), std::vector<QString> { "Loot of a bat: nothing" });
    EXPECT_EQ(m_Storage.getServerLogChannel()->getEntry(0).kind, EChatEntryKind::LOOT);
}

TEST_F(ChatChannelStorageTest, EveryNpcLineBringsTheConversationForward)
{
    QSignalSpy opened(&m_Storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(&m_Storage, &TChatChannelStorage::chatChannelReopend);
    m_Storage.addNpcMessage(Time, Yellow, QStringLiteral("Welcome!"), QStringLiteral("Alma"));
    const auto pNpc = channel(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    // Only marks the channel as closed; it stays listed. The next line must therefore reopen this
    // one and not create another, which gives one opened and one reopened signal.
    pNpc->setClosed(true);
    // The player's side of the talk, with a level. It goes to the same channel as the NPC's line,
    // which has none.
    m_Storage.addNpcChatEntry(Time, Yellow, QStringLiteral("trade"), QStringLiteral("Mira Stonehand"), 50);

    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(reopened.count(), 1);
    EXPECT_FALSE(pNpc->isClosed());
    EXPECT_EQ(pNpc->getEntry(0).kind, EChatEntryKind::NAMED);
    EXPECT_EQ(pNpc->getEntry(1).kind, EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(pNpc->getEntry(1).speakerLevel, 50);
    // One sound for the NPC's line, from kind 2, the NPC channel. The player's own line is silent
    // even though the storage was never told who the player is.
    EXPECT_EQ(m_Sounds, (std::vector<std::pair<int, int>> { { 2782, 2 } }));
}

TEST_F(ChatChannelStorageTest, ChannelMessagesOfThePlayerComeWithoutASound)
{
    m_Storage.openServerChannel(42, QStringLiteral("Trade"), false, {}, {}, Time);
    // Spoken by the player, but the storage has not been given the creature yet, so the line
    // sounds like one of a stranger.
    m_Storage.addChannelMessage(
        Time, Yellow, 42, QStringLiteral("a"), QStringLiteral("Mira Stonehand"), 5, false, 1);
    knowThePlayer();
    m_Storage.addChannelMessage(
        Time, Yellow, 42, QStringLiteral("b"), QStringLiteral("MIRA STONEHAND"), 5, false, 2);
    EXPECT_EQ(m_Sounds.size(), 1u) << "until the player is known every speaker is another";
}

TEST_F(ChatChannelStorageTest, RemovingAChannelTellsItWhileItIsStillListed)
{
    m_Storage.openServerChannel(42, QStringLiteral("Trade"), false, {}, {}, Time);
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), true);
    std::vector<bool> listedWhenTold;
    QObject::connect(&m_Storage, &TChatChannelStorage::chatChannelRemoved,
        [&](const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) {
            // Looks the channel up from inside the signal. The slot runs during the removal, so a
            // listener can still reach the channel it is told about; if the signal came after the
            // erasing, this would record false.
            listedWhenTold.push_back(m_Storage.getChatChannel(pIdentifier) != nullptr);
        });

    m_Storage.closeChatChannel(
        std::make_shared<TChannelIDChatChannelIdentifier>(QStringLiteral("Trade"), 42));
    // The channel is gone by now, so the second call finds nothing and must not signal again.
    m_Storage.closeChatChannel(
        std::make_shared<TChannelIDChatChannelIdentifier>(QStringLiteral("Trade"), 42));

    EXPECT_EQ(listedWhenTold, std::vector<bool> { true });
    const auto identifiers = m_Storage.getChatChannelIdentifiers();
    // The local chat, the server log and the conversation are left, in the order they were opened.
    ASSERT_EQ(identifiers.size(), 3u);
    EXPECT_EQ(identifiers[2]->getDisplayText(), QStringLiteral("Tom"));
}

TEST_F(ChatChannelStorageTest, ClearingAndMarkersReachEveryChannel)
{
    m_Storage.addNpcMessage(Time, Yellow, QStringLiteral("Ask me for a {trade}."), QStringLiteral("Alma"));
    m_Storage.addSystemMessage(Time, Yellow, QStringLiteral("Server save."));
    const auto pNpc = channel(std::make_shared<TNpcChatChannelIdentifier>());
    // The keyword matches the word that the NPC's line sets in braces, and the marker is placed on
    // the NPC channel.
    m_Storage.setNpcKeywordTutorialMarker(3, QStringLiteral("trade"));
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->getTutorialMarker()->markerId, 3);

    // Watches a channel other than the one that was given the marker, to show that the removal
    // reaches the whole list and not only the NPC channel.
    QSignalSpy markers(m_Storage.getLocalChatChannel().get(), &TChatChannel::tutorialMarkerChanged);
    m_Storage.removeAllTutorialMarkers();
    m_Storage.clearAllChannels();

    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(markers.count(), 1);
    for (const auto &pIdentifier : m_Storage.getChatChannelIdentifiers())
        EXPECT_EQ(channel(pIdentifier)->getNumberOfEntries(), 0u) << text(pIdentifier->getDisplayText());
    // The log's one line had id 0. Clearing does not start the numbering again, so an id that a
    // view remembers cannot come to mean a newer line.
    EXPECT_EQ(m_Storage.getServerLogChannel()->getFirstEntryId(), 1u);
}

// A server may open channels without end; the storage keeps to a number no
// real server reaches and refuses the ones beyond it, the first with a log
// line, while the channels it has keep working and a removed one makes room.
TEST_F(ChatChannelStorageTest, ChannelsBeyondTheMaximumAreRefusedWithALogLine)
{
    // Two channels exist from the start, so the loop opens 298 more with the ids 100 to 397 and
    // leaves channelId at 398, the first one not in use. They all share one name and differ by id
    // alone.
    std::uint16_t channelId = 100;
    while (m_Storage.getNumberOfChannels() < TChatChannelStorage::MaximumNumberOfChannels)
        m_Storage.openServerChannel(channelId++, QStringLiteral("Room"), false, {}, {}, Time);
    ASSERT_EQ(m_Storage.getNumberOfChannels(), 300u);
    // The spies and the log capture begin only when the storage is full, so the filling does not
    // count.
    QSignalSpy opened(&m_Storage, &TChatChannelStorage::newChatChannelOpened);
    QSignalSpy reopened(&m_Storage, &TChatChannelStorage::chatChannelReopend);
    TLogCapture log;

    m_Storage.openServerChannel(
        channelId, QStringLiteral("Room"), false, { QStringLiteral("Tom") }, {}, Time);
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), true);
    // An NPC's line would normally open its channel. At the limit that is refused too, and the
    // line is lost.
    m_Storage.addNpcMessage(Time, Yellow, QStringLiteral("Welcome!"), QStringLiteral("Alma"));
    m_Storage.addChannelMessage(
        Time, Yellow, channelId, QStringLiteral("lost"), QStringLiteral("Tom"), 5, false, 1);

    EXPECT_EQ(m_Storage.getNumberOfChannels(), 300u);
    EXPECT_EQ(opened.count(), 0);
    ASSERT_EQ(log.warnings().size(), 1) << text(log.warnings().join(QLatin1Char('\n')));
    EXPECT_TRUE(log.warnings().at(0).contains(QStringLiteral("300 channels are open already, 1 refused")))
        << text(log.warnings().at(0));
    // A flood of them writes a line at the tenth and the hundredth.
    for (int more = 0; more < 97; ++more)
        m_Storage.openPrivateConversation(QStringLiteral("Stranger %1").arg(more), true);
    // The three refused openings above and these 97 make 100, and lines are written at 1, 10 and
    // 100.
    ASSERT_EQ(log.warnings().size(), 3) << text(log.warnings().join(QLatin1Char('\n')));
    EXPECT_TRUE(log.warnings().at(1).contains(QStringLiteral("10 refused"))) << text(log.warnings().at(1));
    EXPECT_TRUE(log.warnings().at(2).contains(QStringLiteral("100 refused"))) << text(log.warnings().at(2));
    EXPECT_EQ(serverChannel(QStringLiteral("Room"), channelId), nullptr);
    EXPECT_EQ(channel(std::make_shared<TNpcChatChannelIdentifier>()), nullptr);

    // An open channel still reopens and takes its lines.
    m_Storage.openServerChannel(100, QStringLiteral("Room"), false, {}, {}, Time);
    EXPECT_EQ(reopened.count(), 1);
    m_Storage.addChannelMessage(
        Time, Yellow, 100, QStringLiteral("kept"), QStringLiteral("Tom"), 5, false, 2);
    EXPECT_EQ(textsOf(*serverChannel(QStringLiteral("Room"), 100)),
        std::vector<QString> { QStringLiteral("kept") });

    // Removing a channel brings the number down to 299, so one more fits. This is the only new
    // channel counted since the storage was full.
    m_Storage.closeChatChannel(
        std::make_shared<TChannelIDChatChannelIdentifier>(QStringLiteral("Room"), 100));
    m_Storage.openPrivateConversation(QStringLiteral("Tom"), true);
    EXPECT_NE(channel(std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Tom"))), nullptr);
    EXPECT_EQ(opened.count(), 1);
}

// One sequence of channels the server opens and the id that should then count as the player's own.
struct TOwnChannelRow {
    const char *description;
    std::vector<std::pair<std::uint16_t, bool>> channels; // id, owned by the player
    int expectedChannelId; // -1: none
};

// Builds its own storage instead of using the fixture above, as it needs neither sounds nor a
// player.
class OwnPrivateChannelTest : public testing::TestWithParam<TOwnChannelRow> { };

TEST_P(OwnPrivateChannelTest, IsTheFirstOwnedChannelAmongThePrivateIds)
{
    const TOwnChannelRow &row = GetParam();
    auto pStorage = std::make_shared<TChatChannelStorage>(
        1000, std::make_shared<TClientChatEntryFactory>(std::make_shared<TManualClock>()));
    // Opened in the order of the row, since the first match wins. An id that appears twice is a
    // reopening and not a second channel.
    for (const auto &[channelId, own] : row.channels)
        pStorage->openServerChannel(channelId, QStringLiteral("Channel"), own, {}, {}, Time);

    // The context menus reach the storage through the interface.
    const std::shared_ptr<dravo::input::IOwnPrivateChatChannel> pLookup = pStorage;
    // The interface returns a more general identifier, so the cast is needed to read the id. No
    // own channel gives null, and the cast keeps it null.
    const auto pIdentifier =
        std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pLookup->getOwnPrivateChannel());
    if (row.expectedChannelId < 0) {
        EXPECT_EQ(pIdentifier, nullptr) << row.description;
    } else {
        ASSERT_NE(pIdentifier, nullptr) << row.description;
        EXPECT_EQ(pIdentifier->getChannelId(), row.expectedChannelId) << row.description;
    }
}

// The private ids run from 10 to 9999, both included, so 9 and 10000 are refused although the
// player owns them. With 300 not owned and both 400 and 500 owned, 400 is chosen. In the last row
// the second opening of 400 takes the ownership away again, so the flag follows the latest
// opening.
INSTANTIATE_TEST_SUITE_P(Cases, OwnPrivateChannelTest,
    testing::Values(TOwnChannelRow { "no channel", {}, -1 },
        TOwnChannelRow { "owned below the private ids", { { 9, true } }, -1 },
        TOwnChannelRow { "lowest private id", { { 10, true } }, 10 },
        TOwnChannelRow { "highest private id", { { 9999, true } }, 9999 },
        TOwnChannelRow { "owned above the private ids", { { 10000, true } }, -1 },
        TOwnChannelRow { "not owned", { { 500, false } }, -1 },
        TOwnChannelRow { "the first owned one", { { 300, false }, { 400, true }, { 500, true } }, 400 },
        TOwnChannelRow { "reopened as not owned", { { 400, true }, { 400, false } }, -1 }));

} // namespace
