// The real client program in the scripted village while the world floods
// it as a hostile server may: lines as long as the protocol allows, more
// channels than any server has, and more creatures than any server keeps
// known. The console shows the long lines shortened, channels beyond the
// bound are refused with a log line, the player's typed lines still reach
// the world, and the creatures end the session with a connection error.
#include "ClientWorldFixture.h"

#include <QRegularExpression>

namespace {

constexpr quint8 FloodTalkOpcode = 150;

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
