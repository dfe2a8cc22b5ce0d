// The real client program in the scripted village while the world floods
// it as a hostile server may: lines as long as the protocol allows, more
// channels than any server has, and more creatures than any server keeps
// known. The console and every other view of server text show the long
// texts shortened (a text window keeps its text whole), a dialog's or a
// tooltip's in lines within its frame, over the map or inside the window,
// channels beyond the bound are refused with a log line, the player's typed
// lines still reach the world, and the creatures end the session with a
// connection error.
#include "ClientWorldFixture.h"

#include <QRegularExpression>

namespace {

constexpr quint8 FloodTalkOpcode = 150;

// How a view shows a server text that is one letter repeated: how many of
// the letters stand in one run, and whether the ellipsis of a shortened
// text follows them. Zero letters where the view shows none of them.
struct TShownRun {
    int letters = 0;
    bool shortened = false;
};

TShownRun shownRun(const QString &texts, char letter)
{
    const QString start(20, QLatin1Char(letter));
    const int from = texts.indexOf(start);
    if (from < 0)
        return {};
    int end = from;
    while (end < texts.size() && texts.at(end) == QLatin1Char(letter))
        ++end;
    return { end - from, end < texts.size() && texts.at(end) == QChar(0x2026) };
}

class ClientWorldFloodTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldFloodTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    QString tabs() { return runDriverCommand(QStringLiteral("texts chatTabs")); }

    // Types a line into the console and presses Return, as the player does.
    void say(const QString &line)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("type chatInput ") + line), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    }

    // The end of what the client wrote, without the driver's answers.
    std::string clientLog() const
    {
        QStringList lines = m_output.split(QLatin1Char('\n'));
        lines.erase(std::remove_if(lines.begin(), lines.end(),
                        [](const QString &line) { return line.startsWith(QLatin1String("DRIVER done")); }),
            lines.end());
        return lines.join(QLatin1Char('\n')).right(3000).toStdString();
    }

    void click(const QString &objectName)
    {
        EXPECT_EQ(runDriverCommand(QStringLiteral("click %1 5 5").arg(objectName)), QStringLiteral("ok"))
            << objectName.toStdString();
    }

    // A text of one letter repeated shown shortened, its lines no wider than
    // the text item, the item across no more than its frame, and the frame
    // inside what holds it: a dialog over the map the map, a tooltip the window.
    void expectShownShortenedWithin(
        const QString &text, const QString &frame, const QString &holder, char letter, int maximum)
    {
        SCOPED_TRACE(text.toStdString());
        QString shown;
        ASSERT_TRUE(waitUntil([&] {
            shown = property(text + QStringLiteral(" text"));
            return shownRun(shown, letter).letters > 0;
        })) << shown.left(200).toStdString()
            << clientLog();
        const TShownRun run = shownRun(shown, letter);
        EXPECT_LE(run.letters, maximum);
        EXPECT_TRUE(run.shortened);
        const QRectF lines = itemRect(text);
        const QRectF around = itemRect(frame);
        EXPECT_LE(property(text + QStringLiteral(" paintedWidth")).toDouble(), lines.width() + 1);
        EXPECT_GE(lines.left(), around.left() - 1);
        EXPECT_LE(lines.right(), around.right() + 1);
        const QRectF room = itemRect(holder);
        EXPECT_TRUE(room.adjusted(-1, -1, 1, 1).contains(around))
            << around.x() << "," << around.y() << " " << around.width() << "x" << around.height() << " in "
            << room.x() << "," << room.y() << " " << room.width() << "x" << room.height();
    }

    bool worldHeard(const QString &text)
    {
        return waitUntil([&] {
            const QList<QByteArray> talks = messagesOfOpcode(FloodTalkOpcode);
            return std::any_of(talks.begin(), talks.end(),
                [&](const QByteArray &talk) { return talk.endsWith(text.toUtf8()); });
        });
    }
};

TEST_F(ClientWorldFloodTest, LongLinesAndChannelsLeaveTheConsoleAnswering)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();

    m_world.floodWithLongLines(40, 60000);
    ASSERT_TRUE(waitUntil([&] { return tabs().contains(QLatin1String("Flood")); }))
        << tabs().toStdString() << m_output.right(3000).toStdString();
    const int floodTab = tabs().split(QLatin1Char('|')).indexOf(QStringLiteral("Flood"));
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab%1 10 5").arg(floodTab)), QStringLiteral("ok"));
    QStringList rows;
    ASSERT_TRUE(waitUntil([&] {
        rows = runDriverCommand(QStringLiteral("texts mainChatOutput")).split(QLatin1Char('|'));
        return !rows.filter(QStringLiteral("Shouter")).isEmpty();
    })) << rows.join(QLatin1Char('|')).left(3000).toStdString();
    for (const QString &row : rows.filter(QStringLiteral("Shouter"))) {
        EXPECT_LT(row.size(), 1100);
        EXPECT_TRUE(row.endsWith(QChar(0x2026))) << row.right(20).toStdString();
    }

    // While the rest of the lines arrive, the player's words reach the world.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab0 10 5")), QStringLiteral("ok"));
    say(QStringLiteral("still here"));
    EXPECT_TRUE(worldHeard(QStringLiteral("still here"))) << m_output.toStdString();

    // The flood's first refusal is logged, then the tenth and the hundredth.
    m_world.floodWithChannels(400);
    ASSERT_TRUE(waitForOutput(QStringLiteral("300 channels are open already, 100 refused so far")))
        << m_output.right(3000).toStdString();
    EXPECT_EQ(m_output.count(QStringLiteral("300 channels are open already")), 3);
    ASSERT_EQ(runDriverCommand(QStringLiteral("click chatTab0 10 5")), QStringLiteral("ok"));
    say(QStringLiteral("and here"));
    EXPECT_TRUE(worldHeard(QStringLiteral("and here")));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"));
}

TEST_F(ClientWorldFloodTest, EveryViewOfALongServerTextShowsItBounded)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    constexpr int Length = 60000;
    m_world.floodViewsWithLongTexts(Length);
    // The server's question, sent last, stands over the text window, which
    // waits below it: whether the window showed before the question came
    // depends on how quickly the client read the two.
    ASSERT_TRUE(waitForShown(QStringLiteral("serverModalDialog"))) << clientLog();
    ASSERT_TRUE(waitUntil([&] {
        return !property(QStringLiteral("editTextDialog visible")).startsWith(QLatin1String("error"));
    })) << clientLog();

    struct TView {
        const char *pItem;
        char letter;
        int maximum;
        // How often the view shows the text: the dialog's title, text and choice.
        int shown;
    };
    const TView views[] = {
        { "speechBubbleOvelay", 's', 1000, 1 },
        { "speechBubbleOvelay", 'l', 1000, 1 },
        { "mainChatOutput", 'p', 1000, 1 },
        { "serverModalDialog", 'd', 4000, 3 },
    };
    for (const TView &view : views) {
        SCOPED_TRACE(std::string(view.pItem) + " " + view.letter);
        const QString item = QString::fromLatin1(view.pItem);
        QString shown;
        ASSERT_TRUE(waitUntil([&] {
            shown = texts(item);
            return shownRun(shown, view.letter).letters > 0;
        })) << shown.left(2000).toStdString();
        const QString start(20, QLatin1Char(view.letter));
        int runs = 0;
        for (QString rest = shown; rest.contains(start); ++runs) {
            const TShownRun run = shownRun(rest, view.letter);
            EXPECT_LE(run.letters, view.maximum);
            EXPECT_TRUE(run.shortened);
            rest = rest.mid(rest.indexOf(start) + run.letters);
        }
        EXPECT_EQ(runs, view.shown);
    }
    // Its text breaks into lines within the dialog, which the window holds.
    expectShownShortenedWithin(QStringLiteral("serverModalDialogText"), QStringLiteral("serverModalDialog"),
        QStringLiteral("mapWindowPane"), 'd', 4000);
    click(QStringLiteral("serverModalDialogButton0"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("serverModalDialog")));
    ASSERT_TRUE(waitForShown(QStringLiteral("editTextDialog")));
    // A text window keeps the whole text to read and copy, wrapped anywhere.
    EXPECT_EQ(property(QStringLiteral("editTextArea length")), QString::number(Length));
    click(QStringLiteral("editTextCancelButton"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("editTextDialog")));
    say(QStringLiteral("still here"));
    EXPECT_TRUE(worldHeard(QStringLiteral("still here"))) << m_output.right(3000).toStdString();
}

// A stranger whose name is as long as the protocol allows, in the battle list
// and the tooltip that names it in full, and a message box of the server's
// with as long a text: each shows it shortened, in lines no wider than the
// text's own width inside a frame that lies in the window, and the player is
// still heard.
TEST_F(ClientWorldFloodTest, ALongNameAndMessageShowShortenedInLinesWithinTheirFrames)
{
    enterTheGameScreen();
    ASSERT_TRUE(waitUntil([&] { return !tabs().isEmpty(); })) << m_output.toStdString();
    m_world.floodNameAndMessageWithLongTexts(60000);

    // Other message boxes may lie hidden in the scene: the shown one is the first shown.
    ASSERT_TRUE(waitForShown(QStringLiteral("messageDialog@0"))) << clientLog();
    expectShownShortenedWithin(QStringLiteral("messageText@0"), QStringLiteral("messageDialog@0"),
        QStringLiteral("mapWindowPane"), 'm', 4000);
    click(QStringLiteral("messageDialogButton0@0"));
    ASSERT_TRUE(waitUntilGone(QStringLiteral("messageDialog@0")));

    // The stranger's row of the battle list, and its tooltip while hovered.
    QString entry;
    ASSERT_TRUE(waitUntil([&] {
        for (int row = 0; row < 10 && entry.isEmpty(); ++row) {
            const QString name = QStringLiteral("battleListEntryName@%1").arg(row);
            if (shownRun(property(name + QStringLiteral(" text")), 'n').letters > 0)
                entry = name;
        }
        return !entry.isEmpty();
    })) << texts(QStringLiteral("battleListRows")).left(200).toStdString();
    const TShownRun row = shownRun(property(entry + QStringLiteral(" text")), 'n');
    EXPECT_LE(row.letters, 1000);
    EXPECT_TRUE(row.shortened);
    ASSERT_EQ(runDriverCommand(QStringLiteral("move %1 10 6").arg(entry)), QStringLiteral("ok"));
    const QString tooltip = QStringLiteral("battleListEntryNameTooltipText@0");
    ASSERT_TRUE(waitUntil([&] { return !itemRect(tooltip).isEmpty(); })) << clientLog();
    expectShownShortenedWithin(tooltip, tooltip, QStringLiteral("dialogPlaceholder"), 'n', 1000);
    EXPECT_GT(shownTooltip().inkPixels, 40) << "no text stands out from the tooltip's ground";

    say(QStringLiteral("still here"));
    EXPECT_TRUE(worldHeard(QStringLiteral("still here"))) << clientLog();
}

TEST_F(ClientWorldFloodTest, AWorldThatKeepsTooManyCreaturesKnownEndsTheSession)
{
    enterTheGameScreen();
    m_world.floodWithStrangers(30000);
    const QString lost =
        QStringLiteral("DRIVER dialog dravo::gamewindow::TMessageDialogController: Connection Lost");
    // Thirty thousand creatures take their time on a loaded machine.
    ASSERT_TRUE(waitForOutput(lost) || waitForOutput(lost)) << worldsView();
    const QString dialog = m_output.mid(m_output.indexOf(lost), 300);
    EXPECT_TRUE(dialog.contains(QStringLiteral("the server keeps more than 30000 creatures known")))
        << dialog.toStdString();
    EXPECT_TRUE(waitUntil([&] { return !m_server.isConnected(TGameserverTestServer::Protected); }));
}

} // namespace
