// The chat console: what a typed line sends on each tab, the input history,
// the password guard, saving a channel, the saved channels and the secondary
// output, against a real channel storage.
#include "chat/channel/TChatChannel.h"
#include "chat/handlers/TChatGameActionHandler.h"
#include "chat/view/ChatConsoleFixture.h"
#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "proto/ChatMessages.pb.h"
#include "proto/ClientChatMessages.pb.h"
#include "support/TestText.h"

#include <QFile>
#include <QSignalSpy>

namespace {

using namespace dravo::input;
using dravo::chat::TChannelIDChatChannelIdentifier;
using dravo::chat::TChatChannelIdentifierBase;
using dravo::chat::TMessageToChatChannelIdentifier;

// The first two tabs stand at fixed rows, 0 and 1, and are reached by row number. The other three
// have to be opened in the storage first and are reached by their identifier.
enum class ETab { LocalChat, ServerLog, Channel, Conversation, Npc };

class ChatConsoleTest : public ChatConsoleFixture {
protected:
    // Brings a tab to the front the way the tab controller does it, so that the console reads its
    // current tab from there. The callers attach a session before they call this.
    void showTab(ETab tab)
    {
        // Stays null for the two fixed tabs, which return before it is used. A new tab kind that
        // ends in break has to set it, because the call below the switch passes it on.
        std::shared_ptr<TChatChannelIdentifierBase> pIdentifier;
        switch (tab) {
        case ETab::LocalChat:
            m_Console.getTabController().onMakeChannelWithRowIdCurrent(0);
            return;
        case ETab::ServerLog:
            m_Console.getTabController().onMakeChannelWithRowIdCurrent(1);
            return;
        case ETab::Channel:
            // The id 5 is repeated as a bare number where the send test checks the channel id, so
            // the two have to change together.
            m_pStorage->openServerChannel(
                5, QStringLiteral("Trade"), false, {}, {}, QDateTime::currentDateTime());
            // The identifier is fetched back from the storage instead of being built here, so the
            // tab is looked up with the very identifier the storage opened it under.
            pIdentifier = m_pStorage->getOpenServerChannel(5)->getIdentifier();
            break;
        case ETab::Conversation:
            // The name matters to the cases: a line typed to *Alice* here is already in her
            // conversation, so the prefix is dropped afterwards, while the same line on the local
            // chat keeps it.
            pIdentifier = std::make_shared<TMessageToChatChannelIdentifier>(QStringLiteral("Alice"));
            m_pStorage->openChatChannel(pIdentifier, true);
            break;
        case ETab::Npc:
            pIdentifier = std::make_shared<dravo::chat::TNpcChatChannelIdentifier>();
            m_pStorage->openChatChannel(pIdentifier, true);
            break;
        }
        m_Console.getTabController().onMakeChannelWithChatChannelIdentifierCurrent(pIdentifier);
    }
};

// One row per typed line: the tab it is typed on, the volume button, what
// goes out, and what the input line holds afterwards.
struct TSendCase {
    // Becomes the last part of the generated test name, so it has to be unique in the table and
    // may hold only letters, digits and underscores.
    const char *name;
    ETab tab;
    const char *typed;
    // A step away from saying, not the volume itself: -1 goes out as 0 (whisper), 0 as 1 (say) and
    // 1 as 2 (yell). A prefix outweighs the button: "#w quiet" with a step of 1 still goes out as
    // 0.
    int volume;
    // None when nothing is sent.
    std::optional<EGameActionType> actionType;
    // Left empty where nothing is sent, and for the status line case, whose text is not compared.
    const char *sentText;
    // The speech volume, channel id, recipient or private kind, as the action carries it.
    QVariant detail;
    // Usually empty. After a private line typed outside that person's conversation it holds the
    // prefix and one blank, such as "*Alice* ", so that the next line can go to the same person.
    const char *inputAfterwards;
};

// Each row of the table gets a fixture of its own, so a tab or a message from one case cannot show
// up in the next.
class ChatSendTest : public ChatConsoleTest, public ::testing::WithParamInterface<TSendCase> { };

// Types one line and checks three things in turn: what stays in the input line, how many actions
// go out, and then the fields that belong to the kind of action. A new kind of action in the table
// needs its own case in the switch, or its fields go unchecked.
TEST_P(ChatSendTest, ALineGoesWhereItsTabAndPrefixSay)
{
    const TSendCase &c = GetParam();
    attachSession();
    showTab(c.tab);
    // Drops whatever attaching the session and opening the tab may have published, so that the
    // counts below concern the typed line alone.
    m_Published.clear();
    const QString result = m_Console.sendChatMessage(QString::fromUtf8(c.typed), c.volume);
    EXPECT_EQ(result, QString::fromUtf8(c.inputAfterwards));
    // Leaves before the optional is read further down, where an empty one would be undefined
    // behaviour.
    if (!c.actionType) {
        EXPECT_TRUE(m_Published.empty());
        return;
    }
    // An ASSERT, because the lines below index the first action. Exactly one also rules out a line
    // that goes both to a channel and to the local chat.
    ASSERT_EQ(m_Published.size(), 1u);
    ASSERT_EQ(m_Published[0]->getActionType(), *c.actionType);
    switch (*c.actionType) {
    case TGameActionSendChatMessageWithSpeechVolume::ActionType: {
        const auto pSend = published<TGameActionSendChatMessageWithSpeechVolume>();
        EXPECT_EQ(pSend->getText(), QString::fromUtf8(c.sentText));
        EXPECT_EQ(pSend->getSpeechVolume(), c.detail.toInt());
        break;
    }
    case TGameActionSendChatMessageWithChannelID::ActionType: {
        const auto pSend = published<TGameActionSendChatMessageWithChannelID>();
        EXPECT_EQ(pSend->getText(), QString::fromUtf8(c.sentText));
        // The id that showTab opened the Trade channel with. The channel rows use the detail field
        // for the highlight flag instead.
        EXPECT_EQ(pSend->getChannelID(), 5);
        EXPECT_EQ(pSend->isAlternativeMode(), c.detail.toBool());
        break;
    }
    case TGameActionSendChatMessageWithRecipient::ActionType: {
        const auto pSend = published<TGameActionSendChatMessageWithRecipient>();
        EXPECT_EQ(pSend->getText(), QString::fromUtf8(c.sentText));
        // The detail packs two values into one string: "Tomas/1" gives the recipient "Tomas"
        // before the slash and the private kind 1 behind it. A name with a slash in it would not
        // survive this.
        EXPECT_EQ(pSend->getRecipient(), c.detail.toString().section(QLatin1Char('/'), 0, 0));
        // 0 stands for the *name* form and 1 for the flagged @name@ form.
        EXPECT_EQ(pSend->getDetails().privateKind, c.detail.toString().section(QLatin1Char('/'), 1).toInt());
        // The sender's own name and level travel with a private message, next to the name of the
        // recipient.
        EXPECT_EQ(pSend->getDetails().speakerName, QStringLiteral("Kira"));
        EXPECT_EQ(pSend->getDetails().speakerLevel, 42);
        break;
    }
    case TGameActionSendChatMessageToNpc::ActionType: {
        const auto pSend = published<TGameActionSendChatMessageToNpc>();
        EXPECT_EQ(pSend->getText(), QString::fromUtf8(c.sentText));
        EXPECT_EQ(pSend->getSpeakerName(), QStringLiteral("Kira"));
        break;
    }
    // The broadcast is read through the plain message class, which has the text and nothing else
    // to compare.
    case dravo::input::EGameActionType::SendGamemasterBroadcast:
        EXPECT_EQ(published<TGameActionSendChatMessage>()->getText(), QString::fromUtf8(c.sentText));
        break;
    // The status line case ends here: "#c hi" on the local chat is checked only for its single
    // action, that action's type and the emptied input line.
    default:
        break;
    }
}

// Volumes: 0 whisper, 1 say, 2 yell.
INSTANTIATE_TEST_SUITE_P(Lines, ChatSendTest,
    ::testing::Values(TSendCase { "PlainSaysInTheLocalChat", ETab::LocalChat, "  hello  ", 0,
                          EGameActionType::SendChatMessageWithSpeechVolume, "hello", 1, "" },
        TSendCase { "TheVolumeButtonWhispers", ETab::LocalChat, "psst", -1,
            EGameActionType::SendChatMessageWithSpeechVolume, "psst", 0, "" },
        TSendCase { "HashYYellsOnAnyTab", ETab::Channel, "#y help!", 0,
            EGameActionType::SendChatMessageWithSpeechVolume, "help!", 2, "" },
        TSendCase { "AnyWordStartingWithYYells", ETab::Npc, "#YELLING help", 0,
            EGameActionType::SendChatMessageWithSpeechVolume, "help", 2, "" },
        TSendCase { "HashWWhispers", ETab::LocalChat, "#w quiet", 1,
            EGameActionType::SendChatMessageWithSpeechVolume, "quiet", 0, "" },
        TSendCase { "AnUnknownHashLetterIsDropped", ETab::LocalChat, "#q text", 0,
            EGameActionType::SendChatMessageWithSpeechVolume, "text", 1, "" },
        TSendCase { "AHashWordAloneIsSentAsItStands", ETab::LocalChat, "#yell", 0,
            EGameActionType::SendChatMessageWithSpeechVolume, "#yell", 1, "" },
        TSendCase { "AsteriskNameAsteriskWhispersInPrivate", ETab::LocalChat, "*Alice* hi", 0,
            EGameActionType::SendChatMessageWithRecipient, "hi", QStringLiteral("Alice/0"), "*Alice* " },
        TSendCase { "InThatConversationThePrefixIsNotKept", ETab::Conversation, "*Alice* hi", 0,
            EGameActionType::SendChatMessageWithRecipient, "hi", QStringLiteral("Alice/0"), "" },
        TSendCase { "AtNameAtFlagsThePrivateMessage", ETab::LocalChat, "@Tomas@ yo", 0,
            EGameActionType::SendChatMessageWithRecipient, "yo", QStringLiteral("Tomas/1"), "@Tomas@ " },
        TSendCase { "APrefixWithNothingBehindKeepsThePrefix", ETab::LocalChat, "*Alice*", 0, std::nullopt, "",
            {}, "*Alice* " },
        TSendCase {
            "ANameWithoutItsEndSendsNothing", ETab::LocalChat, "*Alice hi", 0, std::nullopt, "", {}, "" },
        TSendCase { "AnEmptyNameSendsNothing", ETab::LocalChat, "** hi", 0, std::nullopt, "", {}, "" },
        TSendCase { "PlainInAChannelGoesToTheChannel", ETab::Channel, "wts sword", 0,
            EGameActionType::SendChatMessageWithChannelId, "wts sword", false, "" },
        TSendCase { "HashCHighlightsInAChannel", ETab::Channel, "#c wts sword", 0,
            EGameActionType::SendChatMessageWithChannelId, "wts sword", true, "" },
        TSendCase { "HashCOutsideAChannelOnlyTellsTheStatusLine", ETab::LocalChat, "#c hi", 0,
            EGameActionType::SetStatusLine, "", {}, "" },
        TSendCase { "PlainInAConversationGoesToThePartner", ETab::Conversation, "hi there", 0,
            EGameActionType::SendChatMessageWithRecipient, "hi there", QStringLiteral("Alice/0"), "" },
        TSendCase { "PlainInTheNpcTabTalksToTheNpcs", ETab::Npc, "trade", 0,
            EGameActionType::SendChatMessageToNpc, "trade", {}, "" },
        TSendCase { "PlainInTheServerLogGoesToTheLocalChat", ETab::ServerLog, "hi", 1,
            EGameActionType::SendChatMessageWithSpeechVolume, "hi", 2, "" },
        TSendCase { "HashBBroadcasts", ETab::LocalChat, "#b server restart", 0,
            EGameActionType::SendGamemasterBroadcast, "server restart", {}, "" },
        TSendCase { "BlanksSendNothing", ETab::LocalChat, "   ", 0, std::nullopt, "", {}, "" },
        TSendCase { "InviteWithoutAnOwnChannelSendsNothing", ETab::LocalChat, "#i Tomas", 0, std::nullopt, "",
            {}, "" }),
    [](const ::testing::TestParamInfo<TSendCase> &info) { return std::string(info.param.name); });

// With a session this same line would leave "*Alice* " behind. Without one the result is empty, so
// not even the private prefix is kept.
TEST_F(ChatConsoleTest, NothingIsSentWithoutASession)
{
    EXPECT_EQ(m_Console.sendChatMessage(QStringLiteral("*Alice* hi"), 0), QString());
    EXPECT_TRUE(m_Published.empty());
}

// The typed line names only the player. The channel id has to come from the storage, from the
// channel opened there as the player's own.
TEST_F(ChatConsoleTest, InviteAndExcludeNameTheOwnChannel)
{
    attachSession();
    // The true marks the channel as the player's own. The other channels in these tests pass
    // false, and without an own channel "#i Tomas" sends nothing.
    m_pStorage->openServerChannel(
        42, QStringLiteral("Kira's Channel"), true, {}, {}, QDateTime::currentDateTime());
    m_Published.clear();
    m_Console.sendChatMessage(QStringLiteral("#i Tomas"), 0);
    m_Console.sendChatMessage(QStringLiteral("#x Tomas"), 0);
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pInvite = published<TGameActionInvitePlayerToChatChannel>(0);
    // Checked before the pointer is used, so that an action of another type fails the test here
    // instead of crashing it.
    ASSERT_TRUE(pInvite);
    EXPECT_EQ(pInvite->getChannelID(), 42);
    EXPECT_EQ(pInvite->getPlayerName(), QStringLiteral("Tomas"));
    EXPECT_EQ(m_Published[1]->getActionType(), TGameActionExcludePlayerFromChatChannel::ActionType);
}

// The history keeps three lines, so of a, b, c and d it holds b, c and d. Stepping back gives d,
// c, b and then b again. Stepping forth gives c, d and then the empty line. Neither end wraps
// around.
TEST_F(ChatConsoleTest, TheHistoryStepsBackAndForthAndForgetsTheOldest)
{
    for (const char *line : { "a", "b", "c", "d" })
        m_Console.addEntryToChatInputHistory(QString::fromLatin1(line));
    const auto older = [this] { return m_Console.getOlderChatInputHistoryEntry(); };
    const auto newer = [this] { return m_Console.getNewerChatInputHistoryEntry(); };
    EXPECT_EQ(older(), QStringLiteral("d"));
    EXPECT_EQ(older(), QStringLiteral("c"));
    EXPECT_EQ(older(), QStringLiteral("b"));
    EXPECT_EQ(older(), QStringLiteral("b")) << "a fell out of the three kept";
    EXPECT_EQ(newer(), QStringLiteral("c"));
    EXPECT_EQ(newer(), QStringLiteral("d"));
    // Behind the newest entry lies the empty input line, and further steps stay there.
    EXPECT_EQ(newer(), QString());
    EXPECT_EQ(newer(), QString());
}

// The password never leaves the input line: not to the server, not into the
// history that Shift+Up brings back. Another letter case is no password.
TEST_F(ChatConsoleTest, ALineHoldingTheLoginPasswordIsNeitherSentNorRemembered)
{
    m_Password = QStringLiteral("Hunter2");
    attachSession();
    m_Published.clear();
    // A harmless line first: it is the one action counted below, and it gives the history an entry
    // that has to be on top if the password lines were turned away.
    m_Console.sendChatMessage(QStringLiteral("before"), 0);
    // The password is found inside a longer word too, and the input line comes back empty, so the
    // text does not stay on the screen either.
    EXPECT_EQ(m_Console.sendChatMessage(QStringLiteral("my pw is xHunter2x"), 0), QString());
    // Goes straight to the history without a send, which shows that the history turns the password
    // away on its own and does not rely on the check made when sending.
    m_Console.addEntryToChatInputHistory(QStringLiteral("Hunter2"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Console.getMessageDialog().caption(), QStringLiteral("chat_account_warning_caption"));
    // Had one of the two password lines been kept, it would come up here as the newest. The second
    // step back gives the same entry because nothing older exists.
    EXPECT_EQ(m_Console.getOlderChatInputHistoryEntry(), QStringLiteral("before"));
    EXPECT_EQ(m_Console.getOlderChatInputHistoryEntry(), QStringLiteral("before"));

    // Differs from the password only in its first letter's case, so it goes out as ordinary speech
    // and becomes the second action.
    m_Console.sendChatMessage(QStringLiteral("hunter2"), 0);
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(published<TGameActionSendChatMessageWithSpeechVolume>(1)->getText(), QStringLiteral("hunter2"));
}

// Goes the whole way round: the console takes the line from the chat item's property, sends it and
// writes what remains back into the same property.
TEST_F(ChatConsoleTest, EnterSendsTheInputLineAndKeepsThePrivatePrefix)
{
    attachSession();
    // Setting the property stands in for typing, as the console reads the input line from there.
    m_pChatItem->setProperty("currentChatInput", QStringLiteral("*Alice* hi"));
    m_Console.handleGameAction(
        std::make_shared<gameactions::TGameActionSimple>(dravo::input::EGameActionType::PressEnterInChat));
    EXPECT_EQ(chatInput(), QStringLiteral("*Alice* "));
    EXPECT_EQ(m_pChatItem->property("currentSpeechVolumeButtonState").toString(), QString());
    ASSERT_TRUE(published<TGameActionSendChatMessageWithRecipient>(0));
}

// Covers both values of the send-at-once flag. With true the text goes out and is trimmed on the
// way. With false it only lands in the input line and nothing is published.
TEST_F(ChatConsoleTest, AHotkeyTextIsSentAtOnceOrWaitsInTheInputLine)
{
    attachSession();
    // The channel tab is in front on purpose: a plain line typed here would go to channel 5, so
    // only a text marked as a spell can turn into speech.
    showTab(ETab::Channel);
    m_Published.clear();
    auto pSpell =
        std::make_shared<TGameActionSetCurrentChatChannelInputText>(QStringLiteral(" heal me "), true);
    pSpell->setSpell(true);
    m_Console.handleGameAction(pSpell);
    ASSERT_TRUE(published<TGameActionSendChatMessageWithSpeechVolume>(0));
    EXPECT_EQ(published<TGameActionSendChatMessageWithSpeechVolume>(0)->getText(), QStringLiteral("heal me"));
    m_Console.handleGameAction(
        std::make_shared<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), false));
    EXPECT_EQ(chatInput(), QStringLiteral("hi"));
    // Still the spell alone: the waiting text added no action.
    EXPECT_EQ(m_Published.size(), 1u);
}

// A hotkey's text typed on the local chat reaches the server as one talk message,
// trimmed and with its web addresses defused; a text meant to wait in the
// input line, or one of blanks, sends nothing.
TEST_F(ChatConsoleTest, AHotkeyTextReachesTheServerAsTalkInTheLocalChat)
{
    namespace pp = dravo::protobuf::protocol;
    // The handler gets none of its collaborators, because the test needs only the way from a
    // published action to the talk message it emits.
    dravo::chat::TChatGameActionHandler handler(nullptr, nullptr, nullptr, nullptr);
    std::vector<pp::GameclientMessageTalk> talks;
    // Joins the console to the handler, so a hotkey text passes through both: the console decides
    // what to publish and the handler turns that into a message for the server.
    QObject::connect(&m_Console, &dravo::chat::TChatController::publishGameAction, &handler,
        &dravo::chat::TChatGameActionHandler::handleGameAction);
    // The signal hands out a reference, so each message is copied into the list to be looked at
    // after the loop.
    QObject::connect(&handler, &dravo::chat::TChatGameActionHandler::sendTalkMessage,
        [&talks](const pp::GameclientMessageTalk &message) { talks.push_back(message); });
    attachSession();
    // Four texts but two messages: the first and the last go out, "wait" is not to be sent at
    // once, and the third is nothing but blanks.
    for (const auto &[text, sendAtOnce] : std::vector<std::pair<QString, bool>> { { "  heal me \n", true },
             { "wait", false }, { " \t ", true }, { QStringLiteral("see p\u0430ypal.com now"), true } })
        m_Console.handleGameAction(
            std::make_shared<TGameActionSetCurrentChatChannelInputText>(text, sendAtOnce));

    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].mode(), 1) << "say";
    EXPECT_EQ(talks[0].text(), "heal me");
    // Neither a channel nor a receiver is set, which is what sets local speech apart from the
    // other kinds of talk. Mode alone would not show it.
    EXPECT_FALSE(talks[0].has_channel_id());
    EXPECT_FALSE(talks[0].has_receiver());
    // A Cyrillic letter that only looks like the Latin one.
    EXPECT_EQ(QString::fromStdString(talks[1].text()), QStringLiteral("see p?ypal.com now"));
}

// The same two actions are run twice, first with an empty input line, where they work on the main
// output, and then with text in it, where they work on the input line.
TEST_F(ChatConsoleTest, SelectAllAndCopyPreferTheInputLine)
{
    attachSession();
    m_pStorage->addLocalChatEntry(QDateTime::currentDateTime(), Qt::white, QStringLiteral("hey"),
        QStringLiteral("Tomas"), 10, false, 1);
    m_Console.handleGameAction(std::make_shared<TGameActionSelectAllText>());
    EXPECT_TRUE(m_Console.getMainOutput().hasSelection());
    m_Published.clear();
    m_Console.handleGameAction(std::make_shared<TGameActionRequestCopySelectedTextToClipboard>());
    ASSERT_EQ(m_Published.size(), 1u);
    // Only the end is compared, so whatever stands in front of the name in a shown line does not
    // matter here. The 10 passed as the level comes out in the brackets.
    EXPECT_TRUE(
        published<TGameActionCopyTextToClipboard>()->getText().endsWith(QStringLiteral("Tomas [10]: hey")));

    m_pChatItem->setProperty("currentChatInput", QStringLiteral("typed"));
    // The item's selection is set by hand here, as it is the property the console copies from.
    m_pChatItem->setProperty("currentChatInputselectedText", QStringLiteral("type"));
    m_Console.handleGameAction(std::make_shared<TGameActionSelectAllText>());
    // Selecting in the input line also clears the selection in the output, so two selections never
    // compete for the next copy.
    EXPECT_FALSE(m_Console.getMainOutput().hasSelection());
    // One call after two select-all actions: the first, with the input line empty, did not touch
    // the input item.
    EXPECT_EQ(m_pChatItem->property("selectAllCalls").toInt(), 1);
    m_Console.handleGameAction(std::make_shared<TGameActionRequestCopySelectedTextToClipboard>());
    EXPECT_EQ(published<TGameActionCopyTextToClipboard>(1)->getText(), QStringLiteral("type"));
}

// The file name comes from a name the server chose; it never leaves the log
// folder. The lines are appended on the player files' writer as they stood
// when the player asked, the GUI thread never waits for the disk, and a text
// that cannot be written is told as not saved once the writer tried.
TEST_F(ChatConsoleTest, ASavedChannelHoldsItsLinesInTheLogFolder)
{
    attachSession();
    // A name that would climb two folders up if it were used as a path. The file ends up as
    // "____evil_x.txt": the four leading underscores stand where "../../" was, and one more
    // replaces the last slash.
    m_pStorage->openServerChannel(
        7, QStringLiteral("../../evil/x"), false, {}, {}, QDateTime::currentDateTime());
    // The save action carries no channel, it means the visible one, so this channel has to be in
    // front first.
    m_Console.getTabController().onMakeChannelWithChatChannelIdentifierCurrent(
        m_pStorage->getOpenServerChannel(7)->getIdentifier());
    m_pStorage->addChannelMessage(QDateTime::currentDateTime(), Qt::white, 7, QStringLiteral("first"),
        QStringLiteral("Tomas"), 10, false, 1);
    m_pStorage->addChannelMessage(QDateTime::currentDateTime(), Qt::white, 7, QStringLiteral("second"),
        QStringLiteral("Tomas"), 10, false, 2);
    const auto pLog = m_pStorage->getServerLogChannel();
    // The storage gives the id one past the last entry, hence the minus one.
    const auto lastLogText = [pLog] { return pLog->getEntry(pLog->getAfterLastEntryId() - 1).text; };
    const auto entriesBefore = pLog->getAfterLastEntryId();
    // Keeps the writer from running, so that everything up to letGoAndWait happens while the save
    // is still waiting. Without it the writer could finish early and the checks in between would
    // depend on timing.
    m_Writer.hold();
    m_pDisk->watch();
    m_Console.handleGameAction(
        std::make_shared<TGameActionVisibleChatChannel>(dravo::input::EGameActionType::SaveChatChannel));
    // Arrives after the player asked but before the writer runs. It must not reach the file, which
    // is why the saved text is checked to end with "second" and not merely to contain it.
    m_pStorage->addChannelMessage(QDateTime::currentDateTime(), Qt::white, 7, QStringLiteral("later"),
        QStringLiteral("Tomas"), 10, false, 3);
    EXPECT_EQ(pLog->getAfterLastEntryId(), entriesBefore) << "told before the writer wrote";
    // Lets the writer run and returns when it is through, so the file and the line in the server
    // log can be checked right after.
    m_Writer.letGoAndWait();
    const dravo::test::TThreadNotingFiles::TNoted noted = m_pDisk->stopWatching();
    EXPECT_TRUE(noted.onGuiThread.isEmpty()) << dravo::test::text(noted.onGuiThread.join(' '));
    // Gives the check above its weight: if no file access had been noted at all, the empty list
    // for the GUI thread would prove nothing.
    EXPECT_GE(noted.all, 1);

    const QString path = m_Base.filePath(QStringLiteral("log/____evil_x.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString saved = QString::fromUtf8(file.readAll());
    // The heading starts with a line break even in a new file, which sets it apart from an earlier
    // save when the text is appended to one.
    EXPECT_TRUE(saved.startsWith(QStringLiteral("\nchat_save_contents\n"))) << saved.toStdString();
    EXPECT_TRUE(saved.contains(QStringLiteral("Tomas [10]: first\n")));
    EXPECT_TRUE(saved.endsWith(QStringLiteral("Tomas [10]: second\n"))) << saved.toStdString();
    EXPECT_EQ(lastLogText(), QStringLiteral("chat_append_contents"));

    // Closed before it is removed, because some platforms refuse to remove a file that is still
    // open.
    file.close();
    ASSERT_TRUE(QFile::remove(path));
    // A folder now stands where the file should go. Opening it for writing fails, which forces the
    // error without touching permissions.
    ASSERT_TRUE(QDir(m_Base.path()).mkpath(QStringLiteral("log/____evil_x.txt")));
    m_Console.handleGameAction(
        std::make_shared<TGameActionVisibleChatChannel>(dravo::input::EGameActionType::SaveChatChannel));
    m_Writer.letGoAndWait();
    // The same kind of log line as after a successful save, with the other text. The player learns
    // of a failure only from here.
    EXPECT_EQ(lastLogText(), QStringLiteral("chat_append_contents_failed"));
}

// Goes through a whole round: the open channels are written to the options when the session goes,
// and the next login turns them into requests.
TEST_F(ChatConsoleTest, TheSavedChannelsAreTheLowServerChannelsAndTheLootTab)
{
    attachSession();
    emit m_pSession->gameLoginSuccessful();
    // Channels 3 and 5 are kept and 12 is not. The limit lies somewhere between them and is not
    // pinned down here.
    for (const std::uint16_t id : { 3, 5, 12 })
        m_pStorage->openServerChannel(id, QStringLiteral("c%1").arg(id), false, {}, {}, QDateTime());
    m_pStorage->openChatChannel(std::make_shared<dravo::chat::TLootChannelIdentifier>(), false);
    // Taking the session away is what stores the open channels, so the options are read only after
    // this.
    m_Console.setGameSession(nullptr);
    const auto options = m_pOptions->getChatOptions();
    EXPECT_EQ(options.openChannels, (std::vector<std::uint16_t> { 3, 5 }));
    EXPECT_TRUE(options.lootChannelOpen);

    // The next login asks for them again.
    attachSession();
    m_Published.clear();
    emit m_pSession->gameLoginSuccessful();
    // Two server channels and the loot tab. The clearing above comes after the session is
    // attached, so only what the login itself asks for is counted.
    ASSERT_EQ(m_Published.size(), 3u);
    // The second request is for channel 5, so the channels are asked for in the order they were
    // stored.
    const auto pOpen = published<TGameActionChatChannel>(1);
    EXPECT_EQ(pOpen->getActionType(), EGameActionType::OpenChatChannel);
    EXPECT_EQ(
        std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pOpen->getIdentifier())->getChannelId(),
        5);
}

// Fills both places first, the history through a sent line and the input line through its
// property, so that their being empty afterwards means something.
TEST_F(ChatConsoleTest, ASessionChangeEmptiesTheInputLineAndItsHistory)
{
    attachSession();
    m_Console.sendChatMessage(QStringLiteral("hello"), 0);
    m_pChatItem->setProperty("currentChatInput", QStringLiteral("half typed"));
    m_Console.setGameSession(nullptr);
    EXPECT_EQ(chatInput(), QString());
    EXPECT_EQ(m_Console.getOlderChatInputHistoryEntry(), QString());
    // The local chat and the server log go as well, although the player cannot close the local
    // chat.
    EXPECT_EQ(m_Console.getTabController().rowCount(), 0);
    EXPECT_EQ(m_Console.getMainOutput().rowCount(), 0);
}

TEST_F(ChatConsoleTest, TheSecondaryOutputFollowsItsChannelUntilTheChannelGoes)
{
    attachSession();
    showTab(ETab::Conversation);
    // Rows 0 and 1 are the local chat and the server log, so the conversation opened just before
    // stands at row 2.
    m_Console.onSelectTabAsSecondaryChannel(2);
    EXPECT_EQ(m_pChatItem->property("secondaryChatChannelModel").value<QObject *>(),
        &m_Console.getSecondaryOutput());
    EXPECT_EQ(m_Console.getSecondaryOutput().channelName(), QStringLiteral("Alice"));
    EXPECT_EQ(m_Console.getTabController().getTab(2)->getHighlight(),
        dravo::chat::EChatChannelTabHighlight::CURRENT);

    // Closed in the storage and not through the console, so the secondary output has to notice by
    // itself that its channel is gone. It lets go of the model and drops its rows.
    m_pStorage->closeChatChannel(m_Console.getTabController().getIdentifierOfRow(2));
    EXPECT_EQ(m_pChatItem->property("secondaryChatChannelModel").value<QObject *>(), nullptr);
    EXPECT_EQ(m_Console.getSecondaryOutput().rowCount(), 0);
}

// Two messages in a row make one flash: the second finds it already on and announces nothing.
TEST_F(ChatConsoleTest, AFilteredMessageFlashesTheIgnoreButtonForASecond)
{
    QSignalSpy flash(&m_Console, &dravo::chat::TChatController::messageIgnoredFlashChanged);
    m_Console.onMessageFiltered();
    m_Console.onMessageFiltered();
    EXPECT_TRUE(m_Console.messageIgnoredFlash());
    EXPECT_EQ(flash.count(), 1);
    // Runs the event loop until the change signal comes again, this time for switching off. The
    // five seconds are only an upper limit for a slow machine.
    ASSERT_TRUE(flash.wait(5000));
    EXPECT_FALSE(m_Console.messageIgnoredFlash());
}

// The console checks whether the tab in front may be closed before it publishes anything. The
// local chat yields no action at all, not one that is refused later.
TEST_F(ChatConsoleTest, TheCloseActionClosesOnlyClosableTabs)
{
    attachSession();
    m_Published.clear();
    m_Console.handleGameAction(std::make_shared<TGameActionCloseCurrentChatChannel>());
    EXPECT_TRUE(m_Published.empty()) << "the local chat stays";
    showTab(ETab::Conversation);
    // Opening the conversation may publish something of its own, which must not be taken for the
    // close action.
    m_Published.clear();
    m_Console.handleGameAction(std::make_shared<TGameActionCloseCurrentChatChannel>());
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->getActionType(), EGameActionType::CloseChatChannel);
}

} // namespace
