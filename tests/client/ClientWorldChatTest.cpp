// The real client program's chat console in the scripted village: typed
// lines reach the world with their talk mode, the world's answers show in
// their tabs, the history brings the lines back, the server's channels can be
// listed, joined and saved, and the words of monsters and non-player
// characters arrive where they belong, filtered by the black list.
#include "ClientWorldFixture.h"
#include "gameservertestserver/ScriptedWorldProtocol.h"

#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtEndian>

namespace {

constexpr quint8 ConsoleTalkOpcode = 150;
constexpr quint8 ConsoleGetChannelsOpcode = 151;
constexpr quint8 ConsoleJoinChannelOpcode = 152;

// One talk message of the client: its mode, channel or receiver, and text.
struct TConsoleTalk {
    quint8 mode = 0;
    quint16 channel = 0;
    QString receiver;
    QString text;
};

class ClientWorldChatTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldChatTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    std::vector<TConsoleTalk> talks() const
    {
        std::vector<TConsoleTalk> result;
        for (const auto &frame : m_server.frames()) {
            const QByteArray &message = frame.message;
            if (message.isEmpty() || static_cast<quint8>(message.at(0)) != ConsoleTalkOpcode)
                continue;
            int at = 1;
            const auto u16 = [&] {
                const quint16 value = qFromLittleEndian<quint16>(message.constData() + at);
                at += 2;
                return value;
            };
            const auto string = [&] {
                const int length = u16();
                const QString text = QString::fromUtf8(message.mid(at, length));
                at += length;
                return text;
            };
            TConsoleTalk talk;
            talk.mode = static_cast<quint8>(message.at(at++));
            if (talk.mode == 7 || talk.mode == 14)
                talk.channel = u16();
            if (talk.mode == 5 || talk.mode == 16)
                talk.receiver = string();
            talk.text = string();
            result.push_back(talk);
        }
        return result;
    }

    // Types a line into the console and presses Return, as the player does.
    void say(const QString &line)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type chatInput ") + line), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    bool consoleShows(const QRegularExpression &line)
    {
        return waitUntil(
            [&] { return line.match(runDriverCommand(QStringLiteral("texts mainChatOutput"))).hasMatch(); });
    }

    QString tabs() { return runDriverCommand(QStringLiteral("texts chatTabs")); }

    // The console's "!" button opens the ignore and allow list, whose Add
    // adds a row to the ignored names.
    void addARowToTheIgnoreList()
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click chatIgnoreListButton 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] {
            return !runDriverCommand(QStringLiteral("rect blacklistAddButton"))
                        .startsWith(QLatin1String("error"));
        })) << "the dialog opens";
        ASSERT_EQ(runDriverCommand(QStringLiteral("click blacklistAddButton 5 5")), QStringLiteral("ok"));
    }

    // The zone the client's times are in, as the chat names it.
    static QString localZone()
    {
        return QRegularExpression::escape(QDateTime::currentDateTime().timeZoneAbbreviation());
    }
};

TEST_F(ClientWorldChatTest, TypedLinesReachTheWorldAndItsAnswersTheirTabs)
{
    openPrivateMessagesInTheirOwnTab();
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); }))
        << tabs().toStdString() << m_output.toStdString();

    say(QStringLiteral("#y hello village"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 1; })) << m_output.toStdString() << worldsView();
    EXPECT_EQ(talks()[0].mode, 3) << "yell";
    EXPECT_EQ(talks()[0].text, QStringLiteral("hello village"));
    // The world repeats the player's words, yelled in capitals; the local
    // chat shows them with the time in its zone, as every time the client
    // shows, the name and the level.
    EXPECT_TRUE(consoleShows(QRegularExpression(
        QStringLiteral("\\d\\d:\\d\\d %1 Mira Stonehand \\[\\d+\\]: HELLO VILLAGE").arg(localZone()))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();

    // A private message keeps its prefix in the input line; the answer opens
    // the conversation's tab, which flashes while the local chat is shown.
    say(QStringLiteral("*Tomas Ashdown* any hunting tips?"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 2; })) << worldsView();
    EXPECT_EQ(talks()[1].mode, 5);
    EXPECT_EQ(talks()[1].receiver, QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(talks()[1].text, QStringLiteral("any hunting tips?"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property chatInput text")), QStringLiteral("*Tomas Ashdown* "));
    ASSERT_TRUE(waitUntil([&] { return tabs().contains(QLatin1String("Tomas Ashdown")); }))
        << tabs().toStdString();
    const int conversationTab = tabs().split(QLatin1Char('|')).indexOf(QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatTab0 highlight")), QStringLiteral("1"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatTab0 captionStyle")),
        QStringLiteral("TabCaptionCurrent"));
    // The tab bar's scroll buttons show their pictures from the graphics file.
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatTabsLeftButton source")),
        QStringLiteral("qrc:/images/console-buttonleft-idle-up.png"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatTabsRightButton status")), QStringLiteral("1"))
        << "Image.Ready";
    EXPECT_TRUE(waitUntil([&] {
        const QString highlight =
            runDriverCommand(QStringLiteral("property chatTab%1 highlight").arg(conversationTab));
        return highlight == QLatin1String("2") || highlight == QLatin1String("3");
    })) << "the conversation's tab shows its news";

    // The at sign flags the message for the local chat.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    say(QStringLiteral("@Tomas Ashdown@ thanks"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 3; })) << worldsView();
    EXPECT_EQ(talks()[2].mode, 16);
    EXPECT_EQ(talks()[2].receiver, QStringLiteral("Tomas Ashdown"));

    // The conversation's tab shows the answer with its speaker.
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click chatTab%1 10 5").arg(conversationTab)), QStringLiteral("ok"));
    EXPECT_TRUE(consoleShows(QRegularExpression(
        QStringLiteral("\\d\\d:\\d\\d %1 Tomas Ashdown \\[20\\]: Hello there!").arg(localZone()))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();

    // Shift+Up brings the sent lines back, newest first.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Shift+Up")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatInput text")),
        QStringLiteral("@Tomas Ashdown@ thanks"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Shift+Up")), QStringLiteral("ok"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property chatInput text")),
        QStringLiteral("*Tomas Ashdown* any hunting tips?"));

    // No view warned on the way (a row's text handler once selected, which
    // announced the text again, until the stack ran out on every new row).
    QStringList qmlWarnings;
    for (const QString &line : m_output.split(QLatin1Char('\n'))) {
        if (line.contains(QLatin1String(".qml:")))
            qmlWarnings.append(line);
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join(QLatin1Char('\n')).toStdString();
}

// What the world reports stands in the Server Log with the time in its
// zone, as the local chat's lines and every other time of the client.
TEST_F(ClientWorldChatTest, TheServerLogsTimesSayTheirZone)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    m_world.serverMessage(dravo::testserver::LookMode, QStringLiteral("You see a wooden sign."));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab1 10 5")), QStringLiteral("ok"));
    EXPECT_TRUE(consoleShows(
        QRegularExpression(QStringLiteral("\\d\\d:\\d\\d %1 You see a wooden sign\\.").arg(localZone()))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
}

// The console has the keyboard from the moment the game screen shows: the
// player's first keys land in the input line without a click on it.
TEST_F(ClientWorldChatTest, KeysTypedRightAfterEnteringTheWorldReachTheInputLine)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    for (const char *key : { "H", "I" })
        ASSERT_EQ(runDriverCommand(QStringLiteral("key %1").arg(QLatin1String(key))), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property chatInput text")) == "hi";
    })) << runDriverCommand(QStringLiteral("property chatInput text")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 1; })) << worldsView();
    EXPECT_EQ(talks()[0].text, QStringLiteral("hi"));
}

TEST_F(ClientWorldChatTest, TheServersChannelsAreListedJoinedAndSaved)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatOpenChannelButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ConsoleGetChannelsOpcode) == 1; })) << worldsView();
    QString offered;
    ASSERT_TRUE(waitUntil([&] {
        offered = runDriverCommand(QStringLiteral("texts openChannelList"));
        return offered.contains(QLatin1String("Trade"));
    })) << offered.toStdString();
    EXPECT_TRUE(offered.startsWith(QLatin1String("World Chat|Trade|Help"))) << offered.toStdString();

    // The second row, then Open.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click openChannelList 20 24")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click openChannelOpenButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(ConsoleJoinChannelOpcode) == 1; })) << worldsView();
    ASSERT_TRUE(waitUntil([&] { return tabs().contains(QLatin1String("Trade")); })) << tabs().toStdString();
    const int tradeTab = tabs().split(QLatin1Char('|')).indexOf(QStringLiteral("Trade"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab%1 10 5").arg(tradeTab)), QStringLiteral("ok"));

    say(QStringLiteral("selling wolf paws"));
    ASSERT_TRUE(waitUntil([&] { return !talks().empty(); })) << worldsView();
    EXPECT_EQ(talks()[0].mode, 7);
    EXPECT_EQ(talks()[0].channel, 5);
    EXPECT_TRUE(
        consoleShows(QRegularExpression(QStringLiteral("Mira Stonehand \\[\\d+\\]: selling wolf paws"))));

    // The tab's menu saves the channel into the log folder.
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("click chatTab%1 10 5 right").arg(tradeTab)), QStringLiteral("ok"));
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << menu.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_save_channel")), QStringLiteral("ok"))
        << menu.toStdString();
    QString saved;
    ASSERT_TRUE(waitUntil([&] {
        QDirIterator files(
            baseDirectory(), { QStringLiteral("Trade.txt") }, QDir::Files, QDirIterator::Subdirectories);
        if (!files.hasNext())
            return false;
        QFile file(files.next());
        saved = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return saved.contains(QLatin1String("selling wolf paws"));
    })) << saved.toStdString();
    EXPECT_TRUE(
        saved.contains(QRegularExpression(QStringLiteral("Mira Stonehand \\[\\d+\\]: selling wolf paws\n"))));

    // The world closes the channel: its tab stays with a last line, and a
    // line typed there goes to the local chat instead.
    m_world.closeChannel(5);
    EXPECT_TRUE(consoleShows(QRegularExpression(QStringLiteral("The channel has been closed"))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    say(QStringLiteral("anyone here?"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 2; })) << worldsView();
    EXPECT_EQ(talks()[1].mode, 1) << "said in the local chat";
}

// The rat's words reach the local chat; a yell of a wolf, whose name is on
// the black list, never does.
TEST_F(ClientWorldChatTest, MonstersAreHeardInTheLocalChatUnlessBlacklisted)
{
    QJsonObject options = readOptions();
    options.insert(QStringLiteral("whiteBlacklistOptions"),
        QJsonObject { { QStringLiteral("blacklistedNames"), QJsonArray { QStringLiteral("Wolf") } } });
    writeOptions(options);
    m_world.setRoamInterval(0);
    m_world.placePlayer({ 32054, 32023, 7 });
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();

    const quint32 rat = m_world.creatureNamed(QStringLiteral("Rat"));
    m_world.creatureTalks(m_world.creatureNamed(QStringLiteral("Wolf")), 3, QStringLiteral("AWOOO"));
    // Words of a monster that the local chat keeps, then a yell of the rat.
    m_world.creatureTalks(rat, 53, QStringLiteral("Squeak!"));
    m_world.creatureTalks(rat, 3, QStringLiteral("HEAR ME"));
    EXPECT_TRUE(consoleShows(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d %1 Squeak!").arg(localZone()))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    EXPECT_TRUE(consoleShows(QRegularExpression(QStringLiteral("Rat.*: HEAR ME"))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    EXPECT_FALSE(runDriverCommand(QStringLiteral("texts mainChatOutput")).contains(QLatin1String("AWOOO")));
}

// Greeted, the shopkeeper answers in the conversation with non-player
// characters, her keyword shown as a link's text.
TEST_F(ClientWorldChatTest, TheShopkeeperAnswersInHerOwnTab)
{
    m_world.placePlayer({ 32030, 32023, 7 });
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    say(QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] { return tabs().split(QLatin1Char('|')).size() == 3; }))
        << tabs().toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab2 10 5")), QStringLiteral("ok"));
    EXPECT_TRUE(consoleShows(QRegularExpression(
        QStringLiteral("\\d\\d:\\d\\d %1 Alma: Welcome to my shop, Mira Stonehand! Ask me for a trade\\.")
            .arg(localZone()))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
}

// A tab dragged out of the bar and let go over the right of the console shows
// its channel beside the main output; new lines of that channel then show
// there without marking the tab, and the secondary output's menu hides it.
TEST_F(ClientWorldChatTest, ATabDraggedOntoTheConsoleShowsItsChannelBesideTheMainOutput)
{
    openPrivateMessagesInTheirOwnTab();
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    say(QStringLiteral("*Tomas Ashdown* any news?"));
    ASSERT_TRUE(waitUntil([&] { return tabs().contains(QLatin1String("Tomas Ashdown")); }))
        << tabs().toStdString();
    const int conversationTab = tabs().split(QLatin1Char('|')).indexOf(QStringLiteral("Tomas Ashdown"));
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property secondaryChatOutput visible")), QStringLiteral("false"));

    const QString tabName = QStringLiteral("chatTab%1").arg(conversationTab);
    const QRectF tab = itemRect(tabName);
    const QRectF console = itemRect(QStringLiteral("chat"));
    ASSERT_FALSE(tab.isEmpty());
    ASSERT_FALSE(console.isEmpty());
    const QPointF from(tab.width() / 2, tab.height() / 2);
    const QPointF to(console.right() - 30 - tab.x(), console.center().y() - tab.y());
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag %1 %2 %3 %4 %5")
                                   .arg(tabName)
                                   .arg(from.x())
                                   .arg(from.y())
                                   .arg(to.x())
                                   .arg(to.y())),
        QStringLiteral("ok"));

    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property secondaryChatOutput visible")) == "true";
    })) << "the secondary output shows";
    const QRegularExpression answer(
        QStringLiteral("\\d\\d:\\d\\d %1 Tomas Ashdown \\[20\\]: ").arg(localZone()));
    EXPECT_TRUE(waitUntil([&] {
        return answer.match(runDriverCommand(QStringLiteral("texts secondaryChatOutput"))).hasMatch();
    })) << runDriverCommand(QStringLiteral("texts secondaryChatOutput")).toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("texts secondaryChatDropZone")), QStringLiteral("error: no item"))
        << "the drop marker is gone with the drag";

    // The local chat is shown; a new answer of Tomas lands beside it and
    // leaves his tab unmarked.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab0 10 5")), QStringLiteral("ok"));
    const int tomasTab = tabs().split(QLatin1Char('|')).indexOf(QStringLiteral("Tomas Ashdown"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    say(QStringLiteral("*Tomas Ashdown* and the wolves?"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts secondaryChatOutput"))
                   .count(QLatin1String("Tomas Ashdown [20]:")) == 2;
    })) << runDriverCommand(QStringLiteral("texts secondaryChatOutput")).toStdString();
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property chatTab%1 highlight").arg(tomasTab)), QStringLiteral("0"));

    // The secondary output's caption opens its channel's menu, which hides it.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click secondaryChatCaption 5 5 right")), QStringLiteral("ok"));
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << menu.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_hide_as_secondary_chat")), QStringLiteral("ok"))
        << menu.toStdString();
    EXPECT_TRUE(waitUntil(
        [&] { return runDriverCommand(QStringLiteral("property secondaryChatOutput visible")) == "false"; }));
}

// The player puts the wolf on the black list in its dialog, for good: from
// then on the wolf's yells stay out of the local chat, the rat's still come
// in, and the dialog shows the name when it opens again.
TEST_F(ClientWorldChatTest, ANameAddedInTheBlackListDialogIsFilteredFromThenOn)
{
    m_world.setRoamInterval(0);
    m_world.placePlayer({ 32054, 32023, 7 });
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();

    addARowToTheIgnoreList();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property blacklistEditor0 visible")) == QLatin1String("true");
    }));
    // The added row's editor holds "new entry"; the player rubs it out.
    ASSERT_EQ(runDriverCommand(QStringLiteral("type blacklistEditor0")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key End")), QStringLiteral("ok"));
    for (int character = 0; character < 9; ++character)
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Backspace")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("type blacklistEditor0 Wolf")), QStringLiteral("ok"));
    // Choosing "for good" ends the editing, which keeps the name.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click blacklistPermanentBox 5 5")), QStringLiteral("ok"));
    ASSERT_EQ(
        runDriverCommand(QStringLiteral("property blacklistPermanentBox checked")), QStringLiteral("true"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click whiteBlacklistOkButton 5 5")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("rect blacklistAddButton")).startsWith(QLatin1String("error"));
    })) << "the dialog closes";

    m_world.creatureTalks(m_world.creatureNamed(QStringLiteral("Wolf")), 3, QStringLiteral("AWOOO"));
    m_world.creatureTalks(m_world.creatureNamed(QStringLiteral("Rat")), 3, QStringLiteral("HEAR ME"));
    EXPECT_TRUE(consoleShows(QRegularExpression(QStringLiteral("Rat.*: HEAR ME"))))
        << runDriverCommand(QStringLiteral("texts mainChatOutput")).toStdString();
    EXPECT_FALSE(runDriverCommand(QStringLiteral("texts mainChatOutput")).contains(QLatin1String("AWOOO")));

    // Opened again, the dialog shows the name from the list.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatIgnoreListButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts blacklist")).contains(QLatin1String("|Wolf|"));
    })) << runDriverCommand(QStringLiteral("texts blacklist")).toStdString();
}

// The README's steps: the console's "!" button, Add, Ctrl+A over the new
// row's "new entry", "Skeld Grimm" typed and Return, which keeps the name in
// its row and leaves the dialog open for the next; Return again takes the
// list. Opened again, the dialog lists him.
TEST_F(ClientWorldChatTest, ANameTypedOverTheNewRowAsTheReadmeSaysIsIgnored)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    addARowToTheIgnoreList();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property blacklistEditor0 text")) ==
            QLatin1String("new entry");
    }));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("keys Skeld Grimm")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property blacklistEditor0 visible")) ==
            QLatin1String("false");
    })) << "Return in the row ends its editing, the dialog stays: "
        << runDriverCommand(QStringLiteral("property blacklistEditor0 visible")).toStdString();
    EXPECT_TRUE(runDriverCommand(QStringLiteral("texts blacklist")).contains(QLatin1String("|Skeld Grimm|")))
        << runDriverCommand(QStringLiteral("texts blacklist")).toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("rect blacklistAddButton")).startsWith(QLatin1String("error"));
    })) << "Return takes the list and closes the dialog: "
        << runDriverCommand(QStringLiteral("texts blacklist")).toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatIgnoreListButton 5 5")), QStringLiteral("ok"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("texts blacklist")).contains(QLatin1String("|Skeld Grimm|"));
    })) << runDriverCommand(QStringLiteral("texts blacklist")).toStdString();
}

// Nothing can be written to the server log: with its tab chosen, the lines
// the player types are said aloud, at the volume she picks with the
// console's button, and the shopkeeper standing by hears them, greets her
// and opens her trade. The console's buttons, the chat mode's among them,
// leave the keyboard to the input line.
TEST_F(ClientWorldChatTest, LinesTypedWhileTheServerLogIsChosenAreSaidAloud)
{
    m_world.placePlayer({ 32030, 32023, 7 });
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return tabs() == QLatin1String("Local Chat|Server Log"); }))
        << tabs().toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab1 10 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatSpeechVolumeButton 5 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("keys hi")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 1; })) << worldsView();
    EXPECT_EQ(talks()[0].mode, 3) << "yelled";
    EXPECT_EQ(talks()[0].text, QStringLiteral("hi"));
    ASSERT_TRUE(waitUntil([&] { return tabs().contains(QLatin1String("NPCs")); })) << tabs().toStdString();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab1 10 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("keys trade")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 2; })) << worldsView();
    EXPECT_EQ(talks()[1].mode, 1) << "said, the volume back at its default";
    EXPECT_EQ(talks()[1].text, QStringLiteral("trade"));
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property npcTradeWidget visible")) == QLatin1String("true");
    }));

    // With the chat switched off by its button, Return lets her type a line.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatModeButton 5 5")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("property chatModeButton text")), QStringLiteral("off"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("check chatModeButton")), QStringLiteral("ok"))
        << "its text whole";
    // Its short caption is named in full under the pointer.
    int moves = 0;
    EXPECT_TRUE(waitUntil([&] {
        runDriverCommand(QStringLiteral("move chatModeButton %1 5").arg(5 + moves++ % 2));
        return shownTooltip().text == QLatin1String("Chat off");
    })) << shownTooltip().text.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("keys bye")), QStringLiteral("ok"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return talks().size() == 3; })) << worldsView();
    EXPECT_EQ(talks()[2].text, QStringLiteral("bye"));
}
} // namespace
