// The player's chat intents, as game actions, become the client messages the
// client's translator writes, changes of the channels and of the lists.
#include "ProtocolRig.h"
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatGameActionHandler.h"
#include "chat/storage/TChatChannelStorage.h"
#include "chat/storage/TClientChatEntryFactory.h"
#include "chat/storage/TWhiteBlacklist.h"
#include "chat/textstorage/TTextStorage.h"
#include "config/clientoptions/TClientOptions.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TOwnPrivateChannelToOpenIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationNPCChatKeywordGameActionContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TutorialGameActions.h"
#include "network/ManualClock.h"
#include "support/TestText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <vector>

namespace dravo {
namespace {
using namespace dravo::input;
using chat::TChatChannel;
using chat::TChatChannelIdentifierBase;
using chat::TChatGameActionHandler;
using dravo::test::errorOf;
using protocol::TProtocolMessageQueue;

// Makes a new object each time. The tests use it to find channels opened earlier, so the storage
// has to match identifiers by their content and not by address.
std::shared_ptr<TChatChannelIdentifierBase> serverChannel(std::uint16_t channelId)
{
    return std::make_shared<chat::TChannelIDChatChannelIdentifier>(QStringLiteral("Channel"), channelId);
}

std::shared_ptr<IGameAction> onChannel(
    EGameActionType type, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
{
    return std::make_shared<TGameActionChatChannel>(type, std::move(pIdentifier));
}

// Each test feeds actions to the handler and then looks at two places: the hex payloads that its
// signals produced in the rig, and the channel storage, which test and handler share. Requests to
// the server show up in the first, purely local changes in the second, and private talk in both.
class ChatGameActionHandlerTest : public testing::Test {
protected:
    // Each signal below goes straight into the slot of the same name, in the same thread, so a
    // payload is there once handle returns. A handler signal without a connection here would reach
    // no payload, and a test expecting silence would pass without proof.
    ChatGameActionHandlerTest()
    {
        using H = TChatGameActionHandler;
        using Q = TProtocolMessageQueue;
        QObject::connect(&m_Handler, &H::sendGetChanneList, &m_Rig.queue, &Q::sendGetChanneList);
        QObject::connect(&m_Handler, &H::sendJoinChannel, &m_Rig.queue, &Q::sendJoinChannel);
        QObject::connect(&m_Handler, &H::sendOpenChannel, &m_Rig.queue, &Q::sendOpenChannel);
        QObject::connect(&m_Handler, &H::sendPrivateChannel, &m_Rig.queue, &Q::sendPrivateChannel);
        QObject::connect(&m_Handler, &H::sendCloseNPCChannel, &m_Rig.queue, &Q::sendCloseNPCChannel);
        QObject::connect(&m_Handler, &H::sendLeaveChannel, &m_Rig.queue, &Q::sendLeaveChannel);
        QObject::connect(&m_Handler, &H::sendInviteToChannel, &m_Rig.queue, &Q::sendInviteToChannel);
        QObject::connect(&m_Handler, &H::sendExcludeFromChannel, &m_Rig.queue, &Q::sendExcludeFromChannel);
        QObject::connect(&m_Handler, &H::sendGuildMessage, &m_Rig.queue, &Q::sendGuildMessage);
        QObject::connect(&m_Handler, &H::sendTalkMessage, &m_Rig.queue, &Q::sendTalkMessage);
    }

    void handle(std::shared_ptr<IGameAction> pAction) { m_Handler.handleGameAction(std::move(pAction)); }
    // Empties the record as it returns it, so each check sees just what was sent since the one
    // before.
    std::vector<std::string> takeSent() { return std::exchange(m_Rig.sentPayloads, {}); }
    std::shared_ptr<TChatChannel> channel(
        const std::shared_ptr<TChatChannelIdentifierBase> &pIdentifier) const
    {
        return m_pChannels->getChatChannel(pIdentifier);
    }
    // Takes the part of the server's answer to an open or join request: the channel appears in the
    // storage directly, and no payload is written.
    void openByServer(std::uint16_t channelId)
    {
        m_pChannels->openServerChannel(channelId, QStringLiteral("Channel"), false, {}, {}, {});
    }

    TProtocolRig m_Rig;
    // One clock serves the entry factory, the text storage and the handler, so it must be declared
    // before them. It is set by hand, which lets the times of recorded lines be compared exactly
    // with now.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<chat::TChatChannelStorage> m_pChannels = std::make_shared<chat::TChatChannelStorage>(
        1000, std::make_shared<chat::TClientChatEntryFactory>(m_pClock));
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    // Last, because it is built from the four shared members above; it is also destroyed first,
    // while the queue its signals lead to still exists.
    TChatGameActionHandler m_Handler { m_pChannels, m_pTexts, m_pOptions, m_pClock };
};

TEST_F(ChatGameActionHandlerTest, OpeningAsksTheServerForItsChannelsAndOpensTheClientsOwnAtOnce)
{
    handle(onChannel(EGameActionType::OpenChatChannel, serverChannel(300)));
    handle(onChannel(EGameActionType::OpenChatChannel, std::make_shared<chat::THelpChannelIdentifier>()));
    handle(std::make_shared<TGameActionOpenMessageToChatChannel>(
        std::make_shared<chat::TMessageToChatChannelIdentifier>(QStringLiteral("Tom"))));
    handle(onChannel(EGameActionType::OpenChatChannel,
        std::make_shared<chat::TOwnPrivateChannelToOpenIdentifier>("New channel")));
    // The help channel goes the way of a numbered one, with the id 7. A private conversation is
    // asked for by the partner's name, and the player's own new channel without any data: the name
    // "New channel" is not sent.
    EXPECT_EQ(takeSent(),
        (std::vector<std::string> {
            "98" + uintHex(300, 2), "98" + uintHex(7, 2), "9a" + textHex("Tom"), "aa" }));
    // Just the local chat and the server log, which are there from the start; the four requests
    // have added nothing yet.
    EXPECT_EQ(m_pChannels->getNumberOfChannels(), 2u) << "the server answers with the channel";

    for (const auto &pIdentifier : std::vector<std::shared_ptr<TChatChannelIdentifierBase>> {
             std::make_shared<chat::TNpcChatChannelIdentifier>(),
             std::make_shared<chat::TLootChannelIdentifier>(),
             std::make_shared<chat::TLocalChatChannelIdentifier>(),
             std::make_shared<chat::TServerLogChannelIdentifier>() })
        handle(onChannel(EGameActionType::OpenChatChannel, pIdentifier));
    EXPECT_TRUE(takeSent().empty());
    EXPECT_EQ(m_pChannels->getNumberOfChannels(), 4u);
    EXPECT_NE(m_pChannels->getLootChannel(), nullptr);
}

TEST_F(ChatGameActionHandlerTest, ClosingLeavesServerChannelsAndThePlayersPrivateOnesOnlyWhileOpen)
{
    openByServer(500);
    // Ids 5 and 12000 were never opened in the storage and still lead to a leave message. For 500
    // and 600 the message depends on the channel being open.
    handle(onChannel(EGameActionType::CloseChatChannel, serverChannel(5)));
    handle(onChannel(EGameActionType::CloseChatChannel, serverChannel(12000)));
    handle(onChannel(EGameActionType::CloseChatChannel, serverChannel(500)));
    // The first close has already taken channel 500 out of the storage, so this repeat finds
    // nothing to leave.
    handle(onChannel(EGameActionType::CloseChatChannel, serverChannel(500)));
    openByServer(600);
    // The server ends this one, so the player's close that follows sends nothing; the count below
    // shows that the channel is gone all the same.
    m_pChannels->closeServerChannel(600);
    handle(onChannel(EGameActionType::CloseChatChannel, serverChannel(600)));

    EXPECT_EQ(takeSent(),
        (std::vector<std::string> {
            "99" + uintHex(5, 2), "99" + uintHex(12000, 2), "99" + uintHex(500, 2) }));
    EXPECT_EQ(m_pChannels->getNumberOfChannels(), 2u);
}

TEST_F(ChatGameActionHandlerTest, ClosingTheNpcConversationTellsTheServerAndTheFixedChannelsStay)
{
    m_pChannels->addNpcMessage({}, Qt::white, QStringLiteral("Hello."), QStringLiteral("Alma"));
    handle(onChannel(EGameActionType::CloseChatChannel, std::make_shared<chat::TNpcChatChannelIdentifier>()));
    handle(
        onChannel(EGameActionType::CloseChatChannel, std::make_shared<chat::TLocalChatChannelIdentifier>()));
    handle(
        onChannel(EGameActionType::CloseChatChannel, std::make_shared<chat::TServerLogChannelIdentifier>()));
    handle(std::make_shared<TGameActionCloseCurrentChatChannel>());

    // Four close actions, one message: closing the local chat or the server log is ignored, and
    // closing the current channel without naming it sends nothing from here.
    EXPECT_EQ(takeSent(), std::vector<std::string> { "9e" });
    EXPECT_EQ(channel(std::make_shared<chat::TNpcChatChannelIdentifier>()), nullptr);
    EXPECT_EQ(m_pChannels->getNumberOfChannels(), 2u);
}

TEST_F(ChatGameActionHandlerTest, ChannelFlagsAndLinesChangeOnlyForKnownChannels)
{
    openByServer(42);
    m_pChannels->addChannelText({}, Qt::white, 42, QStringLiteral("old"));
    const auto pChannel = channel(serverChannel(42));
    QSignalSpy subscription(pChannel.get(), &TChatChannel::serverLogSubscriptionChanged);

    handle(onChannel(EGameActionType::ShowServerMessagesInChatChannel, serverChannel(42)));
    handle(onChannel(EGameActionType::ShowServerMessagesInChatChannel, serverChannel(42)));
    handle(onChannel(EGameActionType::MuteChatChannel, serverChannel(42)));
    handle(onChannel(EGameActionType::ClearChatChannel, serverChannel(42)));
    EXPECT_EQ(subscription.count(), 1);
    EXPECT_TRUE(pChannel->showsServerMessages());
    EXPECT_TRUE(pChannel->isMuted());
    EXPECT_EQ(pChannel->getNumberOfEntries(), 0u);

    handle(onChannel(EGameActionType::HideServerMessagesInChatChannel, serverChannel(42)));
    handle(onChannel(EGameActionType::UnmuteChatChannel, serverChannel(42)));
    // Channel 43 was never opened, and these actions must not create it: the three channels
    // counted below are the local chat, the server log and 42.
    for (const EGameActionType type : { EGameActionType::ClearChatChannel, EGameActionType::MuteChatChannel,
             EGameActionType::ShowServerMessagesInChatChannel })
        handle(onChannel(type, serverChannel(43)));
    EXPECT_FALSE(pChannel->showsServerMessages());
    EXPECT_FALSE(pChannel->isMuted());
    EXPECT_EQ(m_pChannels->getNumberOfChannels(), 3u);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(ChatGameActionHandlerTest, InvitationsAndExclusionsNameThePlayerAndTheChannel)
{
    handle(std::make_shared<TGameActionInvitePlayerToChatChannel>(300, QStringLiteral("Tom")));
    handle(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(301, QStringLiteral("Ann")));
    handle(std::make_shared<TGameActionExcludePlayerFromChatChannel>(300, QStringLiteral("Bob")));
    handle(std::make_shared<TGameActionGetChatChannelList>());
    handle(std::make_shared<TGameActionGetGuildMessage>());
    // Both kinds of invitation end in the same message. The actions take the channel id first, but
    // the payload has the name first and the id after it; the last two requests are a single byte
    // each.
    EXPECT_EQ(takeSent(),
        (std::vector<std::string> { "ab" + textHex("Tom") + uintHex(300, 2),
            "ab" + textHex("Ann") + uintHex(301, 2), "ac" + textHex("Bob") + uintHex(300, 2), "97", "9b" }));
}

TEST_F(ChatGameActionHandlerTest, TalkGoesOutInTheModeOfWhereItIsSaid)
{
    handle(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("psst"), 0));
    handle(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("HEY"), 2));
    handle(std::make_shared<TGameActionSendChatMessage>(
        input::EGameActionType::SendGamemasterBroadcast, QStringLiteral("Save soon.")));
    handle(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("wts"), 42, false));
    handle(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("behave"), 42, true));
    // After 96 comes the mode: volume 0 gives 02 and volume 2 gives 03, and in a channel the
    // action's last argument chooses between 07 for false and 0e for true. Channel talk has its id
    // between mode and text, while the others go straight on to the text.
    EXPECT_EQ(takeSent(),
        (std::vector<std::string> { "96"
                                    "02" +
                textHex("psst"),
            "96"
            "03" +
                textHex("HEY"),
            "96"
            "0d" +
                textHex("Save soon."),
            "96"
            "07" +
                uintHex(42, 2) + textHex("wts"),
            "96"
            "0e" +
                uintHex(42, 2) + textHex("behave") }));
    EXPECT_TRUE(m_pChannels->getLocalChatChannel()->getNumberOfEntries() == 0u)
        << "the server's echo fills it";
    // Volume 3 has no mode. The error must come before anything is queued, which the empty record
    // after it confirms.
    EXPECT_EQ(errorOf([&] {
        handle(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("x"), 3));
    }),
        "ESpeechVolume 3 should not be converted to EChatmessageMode!");
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(ChatGameActionHandlerTest, PrivateAndNpcTalkIsRecordedBeforeItGoesOut)
{
    // Only Tom gets a conversation channel; Ann has none, so the line to her has to be recorded in
    // the local chat instead.
    m_pChannels->openPrivateConversation(QStringLiteral("Tom"), true);
    const auto pTom = channel(std::make_shared<chat::TMessageToChatChannelIdentifier>(QStringLiteral("Tom")));
    std::vector<std::uint32_t> recordedWhenSent;
    // Counts, at the moment of sending, what is already recorded: Tom's lines, local lines, and 1
    // if the NPC channel exists. The three talks therefore give 1, 2, 3; recording after sending
    // would give 0, 1, 2.
    QObject::connect(&m_Handler, &TChatGameActionHandler::sendTalkMessage, [&] {
        recordedWhenSent.push_back(pTom->getNumberOfEntries() +
            m_pChannels->getLocalChatChannel()->getNumberOfEntries() +
            (m_pChannels->getChatChannel(std::make_shared<chat::TNpcChatChannelIdentifier>()) ? 1 : 0));
    });

    handle(std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("hi"),
        QStringLiteral("Tom"), TPrivateMessageDetails { QStringLiteral("Mira"), 50, 0 }));
    handle(std::make_shared<TGameActionSendChatMessageWithRecipient>(QStringLiteral("yo"),
        QStringLiteral("Ann"), TPrivateMessageDetails { QStringLiteral("Mira"), 50, 1 }));
    handle(std::make_shared<TGameActionSendChatMessageToNpc>(
        QStringLiteral("trade"), QStringLiteral("Mira"), 50));

    EXPECT_EQ(recordedWhenSent, (std::vector<std::uint32_t> { 1, 2, 3 }));
    // The speaker's name Mira and the level 50 serve the local record and are in no payload.
    // Private talk carries the recipient before the text; NPC talk carries just the text.
    EXPECT_EQ(takeSent(),
        (std::vector<std::string> { "96"
                                    "05" +
                textHex("Tom") + textHex("hi"),
            "96"
            "10" +
                textHex("Ann") + textHex("yo"),
            "96"
            "0c" +
                textHex("trade") }));
    // In Tom's channel the line stands under the player's own name, Mira, not the recipient's, and
    // with statement id 0.
    const chat::TChatEntry sent = pTom->getEntry(0);
    EXPECT_EQ(sent.kind, chat::EChatEntryKind::NAMED_WITH_LEVEL);
    EXPECT_EQ(sent.speakerName, QStringLiteral("Mira"));
    EXPECT_EQ(sent.speakerLevel, 50);
    EXPECT_EQ(sent.statementId, 0u);
    EXPECT_EQ(sent.color, QColor(0xa0, 0xa0, 0xff));
    EXPECT_EQ(sent.time, QDateTime::fromMSecsSinceEpoch(m_pClock->now));
    EXPECT_EQ(m_pChannels->getLocalChatChannel()->getEntry(0).text, QStringLiteral("yo"));
    EXPECT_EQ(m_pChannels->getLocalChatChannel()->getEntry(0).color, QColor(0xa0, 0xa0, 0xff));
    const auto pNpc = channel(std::make_shared<chat::TNpcChatChannelIdentifier>());
    ASSERT_NE(pNpc, nullptr);
    EXPECT_EQ(pNpc->getEntry(0).text, QStringLiteral("trade"));
    EXPECT_EQ(pNpc->getEntry(0).speakerLevel, 50);
}

TEST_F(ChatGameActionHandlerTest, IgnoringNeedsTheListAndIsToldInTheServerLog)
{
    // Before a list is set the action has no effect on the log; the three entries counted later
    // all come from the calls below.
    handle(std::make_shared<TGameActionIgnoreName>(QStringLiteral("Tom")));
    EXPECT_EQ(m_pChannels->getServerLogChannel()->getNumberOfEntries(), 0u);

    const auto pList = std::make_shared<chat::TWhiteBlacklist>();
    m_Handler.setWhiteBlacklist(pList);
    handle(std::make_shared<TGameActionIgnoreName>(QStringLiteral("Tom")));
    // Ignored as Tom and found as tom: the list compares names without regard to case. The entry
    // made this way is not permanent.
    EXPECT_TRUE(pList->isBlacklisted(QStringLiteral("tom")));
    ASSERT_EQ(pList->getBlacklist().size(), 1u);
    EXPECT_FALSE(pList->getBlacklist()[0].permanent);
    handle(std::make_shared<TGameActionUnignoreName>(QStringLiteral("Tom")));
    // Nobody is left to take off the list, but the line is logged all the same: one for ignoring
    // and two for unignoring make the three entries.
    handle(std::make_shared<TGameActionUnignoreName>(QStringLiteral("Tom")));

    EXPECT_FALSE(pList->isBlacklisted(QStringLiteral("Tom")));
    const auto pLog = m_pChannels->getServerLogChannel();
    ASSERT_EQ(pLog->getNumberOfEntries(), 3u);
    EXPECT_EQ(pLog->getEntry(0).text, QStringLiteral("ignoring_player_log_message"));
    EXPECT_EQ(pLog->getEntry(1).text, QStringLiteral("unignoring_player_log_message"));
    EXPECT_EQ(pLog->getEntry(0).color, QColor(0xf0, 0xf0, 0xf0));
    EXPECT_EQ(pLog->getEntry(0).time, QDateTime::fromMSecsSinceEpoch(m_pClock->now)) << "the session's clock";
}

TEST_F(ChatGameActionHandlerTest, SystemLinesAndJoinLeaveOptionAndMarkers)
{
    handle(std::make_shared<TGameActionAddTextMessage>(
        TGameActionAddTextMessage::SystemChatMessageType, QStringLiteral("Saved."), Qt::red));
    EXPECT_EQ(m_pChannels->getServerLogChannel()->getEntry(0).color, QColor(Qt::red));
    EXPECT_EQ(
        m_pChannels->getServerLogChannel()->getEntry(0).time, QDateTime::fromMSecsSinceEpoch(m_pClock->now));

    // Showing follows hiding, so the second check cannot pass on the option's starting value
    // alone.
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::HideJoinLeaveMessages));
    EXPECT_FALSE(m_pOptions->getBoolOption(config::EClientOption::consoleShowJoinLeaveMessages));
    handle(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::ShowJoinLeaveMessages));
    EXPECT_TRUE(m_pOptions->getBoolOption(config::EClientOption::consoleShowJoinLeaveMessages));

    // The keyword stands in braces in the text and without them in the action. The line has to
    // come first, since a channel without lines refuses a marker.
    m_pChannels->addNpcMessage({}, Qt::white, QStringLiteral("A {trade}?"), QStringLiteral("Alma"));
    const auto pNpc = channel(std::make_shared<chat::TNpcChatChannelIdentifier>());
    const auto pKeyword = std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade"));
    handle(std::make_shared<TGameActionAddGUITutorialMarker>(
        pKeyword, std::make_shared<TObjectApperanceTypeGameActionContext>(3031)));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr) << "a marker with a second target is another's";
    // Kept in a variable because the action supplies its own marker id, which the channel must
    // take over unchanged.
    const auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(pKeyword, nullptr);
    handle(pMarker);
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(pNpc->getTutorialMarker()->markerId, pMarker->getMarkerID());
    handle(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
}

} // namespace
} // namespace dravo
