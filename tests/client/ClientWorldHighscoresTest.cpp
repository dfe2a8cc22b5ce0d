// The highscores in the real client against the scripted village: the button
// bar opens the dialog on the player's own world, the paging buttons and the
// filters ask the world for pages with the bytes the protocol defines, and
// the table shows the world's rows with their scores grouped by thousands
// under the age of the list.
#include "ClientWorldFixture.h"

#include <QRegularExpression>

namespace {

constexpr quint8 HighscoresOpcode = 177;
constexpr char HighscoresButton[] = "buttonBarButton23";

class ClientWorldHighscoresTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldHighscoresTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The client's highscores requests as sent, after their opcode.
    QStringList requests() const
    {
        QStringList sent;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == HighscoresOpcode)
                sent.append(QString::fromLatin1(frame.message.mid(1).toHex(' ')));
        }
        return sent;
    }
    void expectRequest(int number, const QString &bytes)
    {
        ASSERT_TRUE(waitUntil([&] { return requests().size() > number; })) << m_output.toStdString();
        EXPECT_EQ(requests().at(number), bytes);
    }
    void expectPage(const QString &pageCount)
    {
        ASSERT_TRUE(waitUntil([&] {
            return property(QStringLiteral("highscoresPageCount text")) == pageCount &&
                property(QStringLiteral("highscoresDialog loading")) == QLatin1String("false");
        })) << property(QStringLiteral("highscoresPageCount text")).toStdString();
    }
    void click(const QString &item)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 6 6").arg(item)), QStringLiteral("ok"))
            << item.toStdString();
    }
};

TEST_F(ClientWorldHighscoresTest, TheDialogPagesThroughTheWorldsListWithTheProtocolsRequests)
{
    enterTheGameScreen();
    click(HighscoresButton);
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("highscoresDialog visible")) == QLatin1String("true");
    })) << m_output.toStdString();
    // A page, category 0, no vocation (-1), the own world, no world types,
    // a zero byte, page 1, 20 entries a page.
    expectRequest(0, QStringLiteral("00 00 ff ff ff ff 03 00 4f 57 4e 00 00 01 00 14"));
    expectPage(QStringLiteral("1 / 2"));
    const QString firstPage = texts(QStringLiteral("highscoresTable"));
    EXPECT_TRUE(firstPage.contains(QStringLiteral("2,087,732"))) << firstPage.toStdString();
    EXPECT_TRUE(firstPage.contains(QStringLiteral("Warden of the Keep"))) << firstPage.toStdString();
    EXPECT_TRUE(firstPage.contains(QStringLiteral("Mira Stonehand"))) << "16th of Aurelia";
    // The world worked the list out five minutes ago; the minutes are rounded up.
    const QString refreshed = property(QStringLiteral("highscoresRefreshText text"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Last update: [56] minutes ago$")).match(refreshed).hasMatch())
        << refreshed.toStdString();
    EXPECT_TRUE(waitUntil([&] {
        return property(QStringLiteral("highscoresWorld currentText")) == "Aurelia";
    })) << property(QStringLiteral("highscoresWorld currentText")).toStdString();

    click(QStringLiteral("highscoresNextPage"));
    // The reply's world, Aurelia, and page 2.
    expectRequest(1, QStringLiteral("00 00 ff ff ff ff 07 00 41 75 72 65 6c 69 61 00 00 02 00 14"));
    expectPage(QStringLiteral("2 / 2"));
    EXPECT_FALSE(texts(QStringLiteral("highscoresTable")).contains(QStringLiteral("Mira Stonehand")));

    click(QStringLiteral("highscoresNextPage"));
    click(QStringLiteral("highscoresPreviousPage"));
    expectRequest(2, QStringLiteral("00 00 ff ff ff ff 07 00 41 75 72 65 6c 69 61 00 00 01 00 14"));
    expectPage(QStringLiteral("1 / 2"));
    EXPECT_EQ(requests().size(), 3) << "the last page has no next page to ask for";

    // All worlds, hardcore PvP only: Brinmoor's fourteen characters.
    click(QStringLiteral("highscoresWorld"));
    ASSERT_TRUE(waitUntil(
        [&] { return property(QStringLiteral("highscoresWorldChoice0 visible")) == QLatin1String("true"); }));
    click(QStringLiteral("highscoresWorldChoice0"));
    click(QStringLiteral("highscoresWorldType_2"));
    click(QStringLiteral("highscoresSubmit"));
    expectRequest(3, QStringLiteral("00 00 ff ff ff ff 00 00 01 02 00 01 00 14"));
    expectPage(QStringLiteral("1 / 1"));
    const QString brinmoor = texts(QStringLiteral("highscoresTable"));
    EXPECT_TRUE(brinmoor.contains(QStringLiteral("Brinmoor"))) << brinmoor.toStdString();
    EXPECT_FALSE(brinmoor.contains(QStringLiteral("Aurelia"))) << brinmoor.toStdString();

    // The own place is asked for without world types and without a page.
    click(QStringLiteral("highscoresShowMe"));
    expectRequest(4, QStringLiteral("01 00 ff ff ff ff 00 00 00 00 14"));
    expectPage(QStringLiteral("2 / 3"));
    EXPECT_TRUE(texts(QStringLiteral("highscoresTable")).contains(QStringLiteral("Mira Stonehand")));
    EXPECT_EQ(property(QStringLiteral("highscoresTable currentIndex")), QStringLiteral("2"));

    click(QStringLiteral("highscoresClose"));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("highscoresDialog visible")).startsWith("error"); }));
}

} // namespace
