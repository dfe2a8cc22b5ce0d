// The server's chat messages, as bytes read by the client's translator and
// handed out by the message queue, end up in channels, on the map and in
// the list of channels the player may open.
#include "ProtocolRig.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatProtocolMessageHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "creatures/creature/TCreature.h"
#include "cyclopedia/itemprices/TItemPriceStorage.h"
#include "effects/storage/TEffectStorage.h"
#include "effects/storage/TNumericalEffect.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "network/ManualClock.h"
#include "shared/urltools/TDravoUrlTools.h"
#include "shared/valuetypes/ProtocolValues.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <vector>

namespace dravo {
namespace {
using chat::EChatChannelIdentifierKind;
using chat::TChatChannel;
using chat::TChatChannelStorage;
using chat::TChatProtocolMessageHandler;
using config::EClientOption;
using dravo::test::text;
using protocol::TProtocolMessageQueue;

// The bytes of one message, opcode first, as the game server writes them.
std::string position(unsigned x, unsigned y, unsigned z)
{
    // Five bytes: two each for x and y, one for z.
    return uintHex(x, 2) + uintHex(y, 2) + uintHex(z, 1);
}

// Builds a talk message. The argument where holds whatever bytes the mode expects between the mode
// and the words: a position for speech on the map, a channel id for channel talk, nothing for a
// private message. A wrong choice makes the reader take part of the words for an address or the
// other way round.
std::string talk(const std::string &speaker, int mode, const std::string &where, const std::string &words,
    std::uint32_t statementId = 0, unsigned level = 0, bool traded = false)
{
    // The traded byte is written only with a statement id other than 0. For id 77 it stands
    // between the name and the level; for id 0 the level follows the name at once, and a traded
    // argument of true has no effect.
    return "aa" + uintHex(statementId, 4) + textHex(speaker) + (statementId != 0 ? uintHex(traded, 1) : "") +
        uintHex(level, 2) + uintHex(static_cast<unsigned>(mode), 1) + where + textHex(words);
}

std::string here()
{
    return position(103, 100, 7);
}

std::string inChannel(unsigned channelId)
{
    return uintHex(channelId, 2);
}

// Builds a server message. The argument between goes after the mode and before the words, and its
// layout depends on the mode: a channel id for modes 6 and 34, a position with values and colours
// for the number modes, and nothing for the others used here.
std::string message(int mode, const std::string &words, const std::string &between = {})
{
    return "b4" + uintHex(static_cast<unsigned>(mode), 1) + between + textHex(words);
}

// The two-byte count is written even for an empty list, so a message with two name lists always
// carries both counts.
std::string names(const std::vector<std::string> &list)
{
    std::string hex = uintHex(list.size(), 2);
    for (const std::string &name : list)
        hex += textHex(name);
    return hex;
}

// Runs the whole path of a chat message. The rig turns hex into bytes, the translator reads them,
// the queue emits a signal for the message, and the handler writes to the channels, the texts over
// the map and the effects. The tests then read those storages directly. The handler has no black
// list until useWhiteBlacklist gives it one.
class ChatProtocolHandlerTest : public testing::Test {
protected:
    ChatProtocolHandlerTest()
    {
        // Some tests let this name speak in other letter case to check that the player's own words
        // are still recognised.
        m_pPlayer->setName(QStringLiteral("Mira Stonehand"));
        // The player's own price counts with premium time.
        m_pItemPrices->setCustomSalePricesEnabled(true);
        // Gives item 123 a value, which decides the colour of its name in loot messages. Item 999,
        // used beside it, has no price set.
        m_pItemPrices->setCustomSalePrice(123, 50);
        m_Handler.onPlayerCreatureAddedToCreatureStorage(m_pPlayer);
        using Queue = TProtocolMessageQueue;
        using Handler = TChatProtocolMessageHandler;
        // The queue and the handler belong to the test's thread, so these default connections call
        // the handler directly while the signal is emitted. That is why a test can check the
        // result right after a delivery without running an event loop. A message whose signal is
        // not connected here would be read and then reach nothing.
        QObject::connect(&m_Rig.queue, &Queue::receivedTalkMessage, &m_Handler, &Handler::handleTalkMessage);
        QObject::connect(
            &m_Rig.queue, &Queue::receivedMessageMessage, &m_Handler, &Handler::handleMessageMessage);
        QObject::connect(
            &m_Rig.queue, &Queue::receivedOpenChannelMessage, &m_Handler, &Handler::handleOpenChannelMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedOpenOwnChannelMessage, &m_Handler,
            &Handler::handleOpenOwnChannelMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedCloseChannelMessage, &m_Handler,
            &Handler::handleCloseChannelMessage);
        QObject::connect(
            &m_Rig.queue, &Queue::receivedChannelsMessage, &m_Handler, &Handler::handleChannelsMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedPrivateChannelMessage, &m_Handler,
            &Handler::handlePrivateChannelMessage);
        QObject::connect(&m_Rig.queue, &Queue::receivedChannelEventMessage, &m_Handler,
            &Handler::handleChannelEventMessage);
    }

    // The option is stored first and the handler told afterwards, so it finds the new value when
    // it looks. The call also makes the handler take up any option that was set directly before
    // it.
    void setOption(EClientOption option, bool value)
    {
        m_pOptions->setBoolOption(option, value);
        m_Handler.onChatProtocolMessageHandlerOptionsChanged();
    }
    // Walks the ids from the first up to, but not including, the one after the last. A null
    // channel gives an empty list, so a missing channel and one without lines look the same; tests
    // that care about the difference check the pointer as well.
    static std::vector<QString> textsOf(const std::shared_ptr<TChatChannel> &pChannel)
    {
        std::vector<QString> texts;
        if (!pChannel)
            return texts;
        for (chat::TChatEntryID id = pChannel->getFirstEntryId(); id != pChannel->getAfterLastEntryId(); ++id)
            texts.push_back(pChannel->getEntry(id).text);
        return texts;
    }
    std::vector<QString> localTexts() const { return textsOf(m_pChannels->getLocalChatChannel()); }
    std::vector<QString> serverLogTexts() const { return textsOf(m_pChannels->getServerLogChannel()); }
    std::shared_ptr<TChatChannel> npcChannel() const
    {
        return m_pChannels->getChatChannel(std::make_shared<chat::TNpcChatChannelIdentifier>());
    }
    // Gives null when no conversation with that name exists. The identifier is made just for the
    // lookup, so it is matched by its content.
    std::shared_ptr<TChatChannel> conversation(const QString &name) const
    {
        return m_pChannels->getChatChannel(std::make_shared<chat::TMessageToChatChannelIdentifier>(name));
    }
    std::shared_ptr<TChatChannel> serverChannel(std::uint16_t channelId) const
    {
        return m_pChannels->getOpenServerChannel(channelId);
    }
    // Puts the lines of all speech bubbles into one list in bubble order, which loses where one
    // bubble ends and the next begins. Bubbles of NPCs are counted and read separately and do not
    // appear here.
    std::vector<QString> bubbleLines() const
    {
        std::vector<QString> lines;
        for (std::size_t index = 0; index < m_pTexts->getNumberOfSpeechBubbles(); ++index) {
            for (const chat::TSpeechBubbleLine &line : m_pTexts->getSpeechBubble(index)->getLines())
                lines.push_back(line.text);
        }
        return lines;
    }
    // The handler and the test share the returned list, so names and filters changed later apply
    // to the next message without another call.
    std::shared_ptr<chat::TWhiteBlacklist> useWhiteBlacklist()
    {
        auto pList = std::make_shared<chat::TWhiteBlacklist>();
        m_Handler.setWhiteBlacklist(pList);
        return pList;
    }

    TProtocolRig m_Rig;
    // The texts, the channel entries and the handler share this clock, so time stands still until
    // a test moves it. It has to be declared before the members that take it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<TChatChannelStorage> m_pChannels = std::make_shared<TChatChannelStorage>(
        1000, std::make_shared<chat::TClientChatEntryFactory>(m_pClock));
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<effects::TEffectStorage> m_pEffects = std::make_shared<effects::TEffectStorage>(100);
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPrices =
        std::make_shared<cyclopedia::TItemPriceStorage>();
    std::shared_ptr<creatures::TCreature> m_pPlayer = std::make_shared<creatures::TCreature>();
    // Must stay the last member: its initialiser uses the pointers above. As members are destroyed
    // in reverse order, the handler also goes before the rig, and its QObject destructor removes
    // the connections from the queue.
    TChatProtocolMessageHandler m_Handler { m_pEffects, m_pTexts, m_pChannels, m_pItemPrices, m_pClock,
        m_pOptions, std::make_shared<dravo::shared::TDravoUrlTools>(), m_pPlayer };
};

// Four modes of nearby speech: modes 1, 53 and 3 reach both the local chat and the map, while mode
// 36 gives a bubble only.
TEST_F(ChatProtocolHandlerTest, WordsAroundThePlayerReachTheLocalChatAndHangOverTheSpeaker)
{
    m_Rig.deliver(talk("Tom", 1, here(), "hello", 77, 20, true));
    // Sent without a statement id or level, which is why its entry below is plain, with no speaker
    // shown as a player.
    m_Rig.deliver(talk("Rat", 53, position(104, 100, 7), "Squeak!"));
    m_Rig.deliver(talk("Rat", 36, position(104, 100, 7), "Hiss"));
    m_Rig.deliver(talk("Tom", 3, here(), "watch out", 78, 20));

    // Hiss is missing here but present among the bubbles. The words of mode 3 are turned to upper
    // case before they reach either place.
    EXPECT_EQ(localTexts(), (std::vector<QString> { "hello", "Squeak!", "WATCH OUT" }));
    const chat::TChatEntry statement = m_pChannels->getLocalChatChannel()->getEntry(0);
    EXPECT_EQ(statement.kind, chat::EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(statement.statementId, 77u);
    EXPECT_EQ(statement.speakerLevel, 20);
    EXPECT_TRUE(statement.traded);
    EXPECT_EQ(statement.color, QColor(0xf0, 0xf0, 0x00));
    EXPECT_EQ(statement.time, QDateTime::fromMSecsSinceEpoch(m_pClock->now)) << "the session's clock";
    const chat::TChatEntry squeak = m_pChannels->getLocalChatChannel()->getEntry(1);
    EXPECT_EQ(squeak.kind, chat::EChatEntryKind::PLAIN);
    EXPECT_EQ(squeak.color, QColor(0xff, 0x66, 0x00));
    EXPECT_EQ(bubbleLines(), (std::vector<QString> { "hello", "Squeak!", "Hiss", "WATCH OUT" }));
    EXPECT_EQ(m_pTexts->getSpeechBubble(1)->getPosition(), worldmap::TWorldMapCoordinate(104, 100, 7));
}

// Mode 10 comes with the speaker's position, mode 11 without one. Both go to the NPC channel.
TEST_F(ChatProtocolHandlerTest, ACharactersWordsReachItsChannelAndItsBubble)
{
    m_Rig.deliver(talk("Alma", 10, position(102, 100, 7), "Hello, {trade} with me?"));
    m_Rig.deliver(talk("Alma", 11, "", "Or ask for a {quest}."));

    // The channel keeps the braces around the keywords, whereas the bubble replaces them with
    // coloured markup, so the two texts must not be compared with each other.
    EXPECT_EQ(
        textsOf(npcChannel()), (std::vector<QString> { "Hello, {trade} with me?", "Or ask for a {quest}." }));
    EXPECT_EQ(npcChannel()->getEntry(0).kind, chat::EChatEntryKind::NAMED);
    EXPECT_EQ(npcChannel()->getEntry(0).speakerName, QStringLiteral("Alma"));
    ASSERT_EQ(m_pTexts->getNumberOfNpcSpeechBubbles(), 1u);
    const chat::TNpcSpeechBubble &bubble = m_pTexts->getNpcSpeechBubble(0);
    EXPECT_EQ(bubble.getPosition(), worldmap::TWorldMapCoordinate(102, 100, 7));
    EXPECT_TRUE(bubble.getCurrentText().contains(QStringLiteral(">trade</font>")));
    // The second text has no position of its own. It joins the bubble that is already there and
    // waits behind the first instead of opening another.
    EXPECT_EQ(bubble.getNumberOfWaitingTexts(), 1u);

    // With the map's messages off, the words still reach the channel.
    setOption(EClientOption::gameWindowShowMessages, false);
    // This would be the second bubble if the map's messages were on. The channel grows to three
    // entries while the bubble count stays at one.
    m_Rig.deliver(talk("Bo", 10, position(101, 100, 7), "Hi."));
    EXPECT_EQ(npcChannel()->getNumberOfEntries(), 3u);
    EXPECT_EQ(m_pTexts->getNumberOfNpcSpeechBubbles(), 1u);
}

// Tom's spell is the counter-check: with the same mode and the same option off, it still gets its
// bubble, so the option touches the player's own spells alone.
TEST_F(ChatProtocolHandlerTest, OwnSpellsWithoutTheirOptionGiveALineAndNoBubble)
{
    setOption(EClientOption::gameWindowShowOwnSpells, false);
    // Written in capitals, while the player is called Mira Stonehand, so the comparison of names
    // has to ignore case.
    m_Rig.deliver(talk("MIRA STONEHAND", 9, here(), "exura"));
    m_Rig.deliver(talk("Tom", 9, here(), "exori"));
    EXPECT_EQ(localTexts(), (std::vector<QString> { "exura", "exori" }));
    EXPECT_EQ(bubbleLines(), std::vector<QString> { "exori" });
}

TEST_F(ChatProtocolHandlerTest, APrivateMessageOpensItsConversationBeforeItsLineArrives)
{
    // With this option a private message from a new speaker makes the handler publish an action
    // that opens the conversation.
    setOption(EClientOption::openNewPrivateMessagesInNewTab, true);
    std::vector<std::size_t> linesWhenPublished;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    // The lambda captures local variables by reference. That holds because the signal is emitted
    // during the deliveries below, while those variables still exist.
    QObject::connect(&m_Handler, &TChatProtocolMessageHandler::publishGameAction,
        [&](const std::shared_ptr<input::IGameAction> &pAction) {
            published.push_back(pAction);
            // Notes how many lines the conversation has at the moment the action is published. A
            // count of 0 shows that the opening is announced before the first line is added.
            linesWhenPublished.push_back(textsOf(conversation(QStringLiteral("Tom"))).size());
        });

    // The first message opens the conversation and the second finds it open, so exactly one action
    // is published for the two.
    m_Rig.deliver(talk("Tom", 4, "", "psst", 12, 30));
    m_Rig.deliver(talk("Tom", 4, "", "again", 13, 30));
    // A private message under the player's own name opens no conversation and lands in the local
    // chat.
    m_Rig.deliver(talk("mira stonehand", 4, "", "note to self", 14, 50));

    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getActionType(), input::TGameActionOpenMessageToChatChannel::ActionType);
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionChatChannel>(published[0]);
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getIdentifier()->getDisplayText(), QStringLiteral("Tom"));
    EXPECT_EQ(linesWhenPublished, std::vector<std::size_t> { 0 });
    ASSERT_NE(conversation(QStringLiteral("Tom")), nullptr);
    // A conversation opened by an incoming message does not ask to be brought to the front; one
    // that the server opens with its own message does.
    EXPECT_FALSE(conversation(QStringLiteral("Tom"))->isActivatedOnOpen());
    EXPECT_EQ(textsOf(conversation(QStringLiteral("Tom"))), (std::vector<QString> { "psst", "again" }));
    EXPECT_EQ(conversation(QStringLiteral("mira stonehand")), nullptr);
    EXPECT_EQ(localTexts(), std::vector<QString> { "note to self" });
    // The second message does not replace the first on the map. The clock has not moved, so the
    // first is still the one on show.
    EXPECT_EQ(m_pTexts->getPrivateMessages().getCurrentText(), QStringLiteral("Tom:\npsst"));
}

TEST_F(ChatProtocolHandlerTest, ChannelTalkReachesOnlyAnOpenChannel)
{
    // The two name lists follow the caption. The filled first list gives the channel its opening
    // line about participants; a channel opened with two empty lists starts without one.
    m_Rig.deliver("ac" + inChannel(42) + textHex("Trade") + names({ "Tom", "Ann" }) + names({}));
    m_Rig.deliver(talk("Tom", 7, inChannel(42), "selling", 5, 20));
    m_Rig.deliver(talk("Ann", 8, inChannel(42), "buying", 6, 21));
    m_Rig.deliver(talk("GM", 14, inChannel(42), "behave", 7, 1));
    // Channel 43 was never opened. Its words are dropped rather than diverted to the server log,
    // which is checked to be empty.
    m_Rig.deliver(talk("Tom", 7, inChannel(43), "lost", 8, 20));

    EXPECT_EQ(textsOf(serverChannel(42)),
        (std::vector<QString> { "chat_channel_participants", "selling", "buying", "behave" }));
    // Entry 2 is the line of mode 8, because the participants line takes entry 0 and the first
    // talk takes entry 1.
    EXPECT_EQ(serverChannel(42)->getEntry(2).color, QColor(0xf0, 0xb4, 0x00));
    EXPECT_TRUE(serverLogTexts().empty());
}

TEST_F(ChatProtocolHandlerTest, TheServerOpensClosesAndListsChannels)
{
    // The spy has to exist before the list is delivered, since it records only what is emitted
    // after its creation.
    QSignalSpy listed(&m_Handler, &TChatProtocolMessageHandler::currentlyAvailableChannels);
    // The byte after the opcode is the number of channels that follow. Id 65535 is no ordinary
    // channel: it marks the offer to open a private channel of one's own and gets its own kind of
    // identifier.
    m_Rig.deliver("ab"
                  "02" +
        inChannel(7) + textHex("Help") + inChannel(65535) + textHex("Private Chat Channel"));
    m_Rig.deliver("b2" + inChannel(300) + textHex("Mira's Channel") + names({}) + names({ "Tom" }));
    m_Rig.deliver("ad" + textHex("Ann"));
    m_Rig.deliver("b3" + inChannel(300));

    ASSERT_EQ(listed.count(), 1);
    const auto channels = listed.at(0).at(0).value<chat::TChatChannelIdentifierList>();
    // The server sent two channels. The handler adds the NPC chat and the loot channel after them,
    // which makes four.
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[0]->getKind(), static_cast<int>(EChatChannelIdentifierKind::CHANNEL_ID));
    EXPECT_EQ(
        std::dynamic_pointer_cast<chat::TChannelIDChatChannelIdentifier>(channels[0])->getChannelId(), 7);
    EXPECT_EQ(channels[0]->getDisplayText(), QStringLiteral("Help"));
    EXPECT_EQ(
        channels[1]->getKind(), static_cast<int>(EChatChannelIdentifierKind::OWN_PRIVATE_CHANNEL_TO_OPEN));
    EXPECT_EQ(channels[1]->getDisplayText(), QStringLiteral("Private Chat Channel"));
    EXPECT_EQ(channels[2]->getKind(), static_cast<int>(EChatChannelIdentifierKind::NPC_CHAT));
    EXPECT_EQ(channels[3]->getKind(), static_cast<int>(EChatChannelIdentifierKind::LOOT));

    // Closing does not remove the channel from the storage, so it can still be looked up here by
    // caption and id and its last line read.
    const auto pOwn = m_pChannels->getChatChannel(
        std::make_shared<chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Mira's Channel"), 300));
    ASSERT_NE(pOwn, nullptr);
    EXPECT_TRUE(pOwn->isOwnChannel());
    EXPECT_TRUE(pOwn->isClosed());
    EXPECT_EQ(textsOf(pOwn), std::vector<QString> { "chat_channel_closed_message" }) << "its last line";
    ASSERT_NE(conversation(QStringLiteral("Ann")), nullptr);
    EXPECT_TRUE(conversation(QStringLiteral("Ann"))->isActivatedOnOpen());
}

// Event 0 is entering and event 1 leaving. Events 2 to 4 are valid and pass without a line, and 5
// is refused while the message is being read.
TEST_F(ChatProtocolHandlerTest, PlayersEnteringAndLeavingAreToldInOpenChannelsOnly)
{
    // Both name lists are empty, so no participants line precedes the lines that this test counts.
    m_Rig.deliver("ac" + inChannel(10001) + textHex("Guild") + names({}) + names({}));
    m_Rig.deliver("f3" + inChannel(10001) + textHex("Tom") + "00");
    m_Rig.deliver("f3" + inChannel(10001) + textHex("Ann") + "01");
    // Channel 10002 is not open, so Bob's arrival is told nowhere.
    m_Rig.deliver("f3" + inChannel(10002) + textHex("Bob") + "00");
    for (const char *otherEvent : { "02", "03", "04" })
        m_Rig.deliver("f3" + inChannel(10001) + textHex("Eve") + otherEvent);
    // Switched off only after the first events, so Tom and Ann are still told and Zed is not.
    setOption(EClientOption::consoleShowJoinLeaveMessages, false);
    m_Rig.deliver("f3" + inChannel(10001) + textHex("Zed") + "00");

    // The player's name is put directly in front of the text key, which is why the two run
    // together without a space.
    EXPECT_EQ(textsOf(serverChannel(10001)),
        (std::vector<QString> { "Tomchat_user_entered_channel", "Annchat_user_left_channel" }));
    EXPECT_EQ(serverChannel(10001)->getEntry(0).color, QColor(0xf0, 0xf0, 0xf0));
    EXPECT_EQ(m_Rig.refusal("f3" + inChannel(10001) + textHex("Eve") + "05"),
        "EChannelEvent 5 couldn't be converted");
    EXPECT_TRUE(serverLogTexts().empty());
}

TEST_F(ChatProtocolHandlerTest, NoModeOrAnIgnoredSpeakerChangesNothing)
{
    // Modes 41 and 45 cannot be converted, so reading fails before the handler is called and no
    // text is stored.
    EXPECT_EQ(m_Rig.refusal(talk("Tom", 41, "", "words")), "EChatmessageMode 41 couldn't be converted");
    EXPECT_EQ(m_Rig.refusal(message(45, "words")), "EChatmessageMode 45 couldn't be converted");
    EXPECT_TRUE(localTexts().empty());
    EXPECT_TRUE(serverLogTexts().empty());

    const auto pList = useWhiteBlacklist();
    // Listed in lower case while the speaker is written Tom, so the match must ignore case.
    pList->addToBlacklist(QStringLiteral("tom"), false);
    QSignalSpy filtered(pList.get(), &chat::TWhiteBlacklist::messageFiltered);
    m_Rig.deliver(talk("Tom", 1, here(), "blocked"));
    // Channel 42 is not open, yet the message counts as filtered: the speaker is checked before
    // the channel is looked for.
    m_Rig.deliver(talk("Tom", 7, inChannel(42), "blocked"));
    // Mode 13 is not subject to the list. The words of the same speaker reach the server log,
    // which leaves two filtered messages out of three.
    m_Rig.deliver(talk("Tom", 13, "", "a statement is heard"));
    EXPECT_EQ(filtered.count(), 2);
    EXPECT_TRUE(localTexts().empty());
    EXPECT_EQ(serverLogTexts(), std::vector<QString> { "a statement is heard" });
}

// A yell from a name on the black list is kept out while the filter is on.
TEST_F(ChatProtocolHandlerTest, YellsAndPrivateMessagesFollowTheirFilters)
{
    // The four names and modes cover each rule: Grim is on the black list, Bob's yell and Bob's
    // private message meet the two general filters, and Ann passes through the white list.
    const auto pList = useWhiteBlacklist();
    pList->addToBlacklist(QStringLiteral("Grim"), true);
    pList->addToWhitelist(QStringLiteral("Ann"), false);
    pList->setIgnoreYelling(true);
    pList->setIgnorePrivateMessages(true);
    QSignalSpy filtered(pList.get(), &chat::TWhiteBlacklist::messageFiltered);

    m_Rig.deliver(talk("Grim", 3, here(), "hey", 1, 10));
    m_Rig.deliver(talk("Bob", 3, here(), "hey", 2, 10));
    m_Rig.deliver(talk("Bob", 4, "", "psst", 3, 10));
    m_Rig.deliver(talk("Ann", 3, here(), "hi all", 4, 10));
    // Grim's yell, Bob's yell and Bob's private message make three. Only Ann's yell remains, in
    // upper case as yells are.
    EXPECT_EQ(filtered.count(), 3);
    EXPECT_EQ(localTexts(), std::vector<QString> { "HI ALL" });
    EXPECT_EQ(bubbleLines(), std::vector<QString> { "HI ALL" });

    // With the black list inactive Grim is expected to be heard, although ignoring yells was never
    // switched back, and the number of filtered messages stays at three.
    pList->setBlacklistActive(false);
    m_Rig.deliver(talk("Grim", 3, here(), "heard now", 5, 10));
    EXPECT_EQ(localTexts(), (std::vector<QString> { "HI ALL", "HEARD NOW" }));
    EXPECT_EQ(filtered.count(), 3);
}

// One server message mode with the single option that is set for it, whether a line reaches the
// server log, and where the text appears over the map. The name ends up in the test's name and
// must be unique.
struct TServerMessageRow {
    const char *name;
    int mode;
    EClientOption option;
    bool optionValue;
    bool inServerLog;
    // The place over the map: 0 status line, 1 middle, 2 beneath the middle, -1 none.
    int place;
};

class ServerMessageModeTest : public ChatProtocolHandlerTest,
                              public testing::WithParamInterface<TServerMessageRow> { };

TEST_P(ServerMessageModeTest, ReachesTheServerLogAndTheMapAsItsOptionsSay)
{
    const TServerMessageRow &row = GetParam();
    // Only the row's option is set; the others keep the defaults of a new options object, so a
    // change of a default can alter the outcome of a row.
    setOption(row.option, row.optionValue);
    // Mode 34 has a channel id in front of its words. Without these bytes the start of the text
    // would be read as the id.
    const std::string between = row.mode == 34 ? inChannel(42) : std::string();
    m_Rig.deliver(message(row.mode, "Something happened.", between));

    EXPECT_EQ(serverLogTexts().size(), row.inServerLog ? 1u : 0u);
    // The order of this array has to follow the numbering of the row's place, because the loop
    // compares the index with it.
    const bool shown[] = { m_pTexts->getStatusLine().visible,
        m_pTexts->getMessageInMiddleOfWorldMap().visible,
        m_pTexts->getMessagesBeneathMiddleOfWorldMap().isVisible() };
    // Checks the other places as well, so a message shown in two places fails. With -1 no index
    // matches and all three must be hidden.
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(shown[place], place == row.place) << "place " << place;
}

// Some rows show that an option has no say over a mode. Mode 17 loses its log line when event
// messages are off, yet mode 18 keeps its own; with info messages off, mode 22 is not logged but
// mode 44 is. Mode 34 is logged although channel 42 is not open. Mode 40 can be read, unlike 45,
// but appears nowhere.
INSTANTIATE_TEST_SUITE_P(Modes, ServerMessageModeTest,
    testing::Values(
        TServerMessageRow { "StatusEvent", 17, EClientOption::consoleShowEventMessages, true, true, 0 },
        TServerMessageRow {
            "StatusEventUnlogged", 17, EClientOption::consoleShowEventMessages, false, false, 0 },
        TServerMessageRow { "StatusOnly", 21, EClientOption::consoleShowInfoMessages, true, false, 0 },
        TServerMessageRow { "StatusOnly54", 54, EClientOption::consoleShowInfoMessages, true, false, 0 },
        TServerMessageRow { "Beneath", 18, EClientOption::consoleShowEventMessages, false, true, 2 },
        TServerMessageRow { "BeneathWithoutMap", 20, EClientOption::gameWindowShowMessages, false, true, -1 },
        TServerMessageRow { "MiddleInfo", 22, EClientOption::consoleShowInfoMessages, false, false, 1 },
        TServerMessageRow { "MiddleAlways", 44, EClientOption::consoleShowInfoMessages, false, true, 1 },
        TServerMessageRow {
            "HotkeyUsageOffTheMap", 39, EClientOption::gameWindowShowHotkeyUsageMessages, false, true, -1 },
        TServerMessageRow { "ServerLogOnly", 48, EClientOption::gameWindowShowMessages, true, true, -1 },
        TServerMessageRow {
            "BoostedCreatureOff", 49, EClientOption::gameWindowShowBoostedCreatureMessages, false, true, -1 },
        TServerMessageRow { "StoreOn", 51, EClientOption::gameWindowShowStoreMessages, true, true, 2 },
        TServerMessageRow { "ChannelTextBeneath", 34, EClientOption::gameWindowShowMessages, true, true, 2 },
        TServerMessageRow { "NoMode", 40, EClientOption::gameWindowShowMessages, true, false, -1 }),
    [](const testing::TestParamInfo<TServerMessageRow> &info) { return std::string(info.param.name); });

// Mode 23 carries a position and two pairs of value and colour. The first value is 0 and gives no
// number, so the message adds one effect, the 17 in colour 30.
TEST_F(ChatProtocolHandlerTest, NumbersRiseOverTheirFieldAndTheirOwnLineIsLogged)
{
    // Damage dealt: no first number, 17 in palette colour 30.
    m_Rig.deliver(message(23, "You lose 17 hitpoints.",
        position(103, 100, 7) + uintHex(0, 4) + uintHex(180, 1) + uintHex(17, 4) + uintHex(30, 1)));
    // Concerns the log line alone: the 5 over Tom's field still rises, which brings the count of
    // effects to two, while his message is left out of the server log.
    setOption(EClientOption::consoleShowStatusMessagesOfOthers, false);
    m_Rig.deliver(
        message(28, "Tom loses 5 hitpoints.", position(104, 100, 7) + uintHex(5, 4) + uintHex(180, 1)));

    ASSERT_EQ(m_pEffects->numericalEffectCount(), 2u);
    // Looks up the first number on the field of the first message, so it must be the 17 and not
    // the 5, which belongs to the field beside it.
    const auto &pNumber = *m_pEffects->numericalEffectsBegin({ 103, 100, 7 });
    EXPECT_EQ(pNumber->value(), 17);
    EXPECT_EQ(pNumber->color(), dravo::shared::colorFromEightBitIndex(30));
    EXPECT_EQ(pNumber->startTime(), m_pClock->now);
    EXPECT_EQ(serverLogTexts(), std::vector<QString> { "You lose 17 hitpoints." });
}

// The same loot message is turned into two forms: one for the channel, in which the item id in the
// braces is replaced by a colour, and one of rich text for the map.
TEST_F(ChatProtocolHandlerTest, LootNamesTakeTheColourOfTheirValueAndStayEscapedOnTheMap)
{
    // Item 123 has a price of 50 and becomes #aaaaaa; item 999 has no price set and becomes
    // #f0f0f0, the colour of the line itself. The tags in the second name are there to test the
    // escaping.
    m_Rig.deliver(message(31, "Loot of a rat: {123|cheese}, {999|<i>rags</i>}."));
    ASSERT_EQ(serverLogTexts().size(), 1u);
    EXPECT_EQ(text(serverLogTexts()[0]), "Loot of a rat: {#aaaaaa|cheese}, {#f0f0f0|<i>rags</i>}.");
    EXPECT_EQ(m_pChannels->getServerLogChannel()->getEntry(0).kind, chat::EChatEntryKind::LOOT);
    EXPECT_EQ(m_pChannels->getServerLogChannel()->getEntry(0).color, QColor(0xf0, 0xf0, 0xf0));
    const chat::TTimedText &middle = m_pTexts->getMessageInMiddleOfWorldMap();
    EXPECT_TRUE(middle.richText);
    // The map's text is rendered as rich text, so a name has to be escaped before the font tag is
    // put around it. Otherwise the tags in the name would act as markup.
    EXPECT_EQ(text(middle.text),
        "Loot of a rat: <font color=\"#aaaaaa\">cheese</font>, <font "
        "color=\"#f0f0f0\">&lt;i&gt;rags&lt;/i&gt;</font>.");
    // The rich text is shown for as long as it is: 3000 + 50 per character.
    m_pTexts->update(m_pClock->now + 3000 + 50 * middle.text.size() - 1);
    // The size used for the time above is that of the finished text, font tags and entities
    // included. One millisecond before that time is up the message must still be visible.
    EXPECT_TRUE(m_pTexts->getMessageInMiddleOfWorldMap().visible);
}

TEST_F(ChatProtocolHandlerTest, PlainLootGoesToTheLootChannelOrOnlyWithInfoMessages)
{
    // Style 0 turns the colours off. It is set directly on the options, so the handler learns of
    // it through the setOption call that follows; the order of the two lines matters.
    m_pOptions->setIntOption(EClientOption::colorizeLootStyle, 0);
    setOption(EClientOption::consoleShowInfoMessages, false);
    // Without colours the braces and the id are removed and only the name is left. Such a line is
    // treated as an info message, so it stays out of the server log while those are off, but it is
    // still shown on the map.
    m_Rig.deliver(message(31, "Loot of a rat: {123|cheese}."));
    EXPECT_TRUE(serverLogTexts().empty());
    EXPECT_EQ(m_pTexts->getMessageInMiddleOfWorldMap().color, QColor(0x00, 0xf0, 0x00));
    EXPECT_EQ(m_pTexts->getMessageInMiddleOfWorldMap().text, QStringLiteral("Loot of a rat: cheese."));

    // Once the loot channel is open, loot goes there even though info messages are still off.
    m_pChannels->openChatChannel(std::make_shared<chat::TLootChannelIdentifier>(), true);
    setOption(EClientOption::gameWindowShowLootMessages, false);
    // Lets the first loot message run out before the second arrives. Its 22 characters last 3000 +
    // 50 * 22 = 4100 milliseconds, well under the 10000 added here. Without this step it would
    // still be visible and the last check would fail.
    m_pClock->now += 10000;
    m_pTexts->update(m_pClock->now);
    m_Rig.deliver(message(31, "Loot of a bat: {123|cheese}."));
    EXPECT_EQ(textsOf(m_pChannels->getLootChannel()), std::vector<QString> { "Loot of a bat: cheese." });
    EXPECT_FALSE(m_pTexts->getMessageInMiddleOfWorldMap().visible);
}

TEST_F(ChatProtocolHandlerTest, AnInvitationOfAnIgnoredPlayerIsDropped)
{
    // Delivered before there is a list, so both messages reach the log. They show that the same
    // texts are dropped later because of the names and nothing else.
    m_Rig.deliver(message(6, "Tom invites you to his private chat channel.", inChannel(300)));
    m_Rig.deliver(message(6, "You have been excluded from the channel Grim's Channel.", inChannel(301)));
    // A mode 6 message has no field for a speaker, so the name has to be found in the words: at
    // the start of an invitation, and in the channel's name at the end of an exclusion.
    const auto pList = useWhiteBlacklist();
    pList->addToBlacklist(QStringLiteral("Tom"), false);
    pList->addToBlacklist(QStringLiteral("Grim"), false);
    m_Rig.deliver(message(6, "Tom invites you to his private chat channel.", inChannel(300)));
    m_Rig.deliver(message(6, "You have been excluded from the channel Grim's Channel.", inChannel(301)));

    // Four messages were delivered and two lines remain, the ones sent before the names were put
    // on the black list.
    EXPECT_EQ(serverLogTexts(),
        (std::vector<QString> { "Tom invites you to his private chat channel.",
            "You have been excluded from the channel Grim's Channel." }));
    EXPECT_EQ(m_pChannels->getServerLogChannel()->getEntry(0).color, QColor(0x00, 0xf0, 0x00));
}

} // namespace
} // namespace dravo
