// The highscores in the real client against the scripted village: the button
// bar opens the dialog on the player's own world, the paging buttons and the
// filters ask the world for pages with the bytes the protocol defines, and
// the table shows the world's rows with their scores grouped by thousands
// under the age of the list. In the demonstration each page button shows
// its arrow, Escape closes the dialog after any of them was clicked, the
// list is new when she opens it, and a list worked out earlier ages while
// she plays.
#include "ClientDemoFixture.h"
#include "ClientWorldFixture.h"

#include <QDateTime>
#include <QImage>
#include <QRegularExpression>

#include <map>

namespace {

constexpr quint8 HighscoresOpcode = 177;
constexpr char HighscoresButton[] = "buttonBarButton23";

// The page counts of the dialog as either client shows them.
template<typename Fixture>
class HighscoresPaging : public Fixture {
protected:
    using Fixture::Fixture;

    // The page given shown, its rows loaded.
    void expectPage(const QString &pageCount)
    {
        ASSERT_TRUE(this->waitUntil([&] {
            return this->property(QStringLiteral("highscoresPageCount text")) == pageCount &&
                this->property(QStringLiteral("highscoresDialog loading")) == QLatin1String("false");
        })) << this->property(QStringLiteral("highscoresPageCount text")).toStdString();
    }
};

class ClientWorldHighscoresTest : public HighscoresPaging<clienttest::ClientWorldFixture> {
protected:
    ClientWorldHighscoresTest()
        : HighscoresPaging(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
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
    void click(const QString &item)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("click %1 6 6").arg(item)), QStringLiteral("ok"))
            << item.toStdString();
    }
};

TEST_F(ClientWorldHighscoresTest, TheDialogPagesThroughTheWorldsListWithTheProtocolsRequests)
{
    m_world.setHighscoresWorkedOutAt(QDateTime::currentSecsSinceEpoch() - 5 * 60);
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
    // Tobin Ashwell, of her account and a level above her, stands before her.
    EXPECT_EQ(property(QStringLiteral("highscoresTable currentIndex")), QStringLiteral("3"));

    click(QStringLiteral("highscoresClose"));
    ASSERT_TRUE(
        waitUntil([&] { return property(QStringLiteral("highscoresDialog visible")).startsWith("error"); }));
}

// The demonstration as a newcomer pages through it, at the window sizes a
// player uses.
class ClientDemoHighscoresTest : public HighscoresPaging<clienttest::ClientDemoFixture> {
protected:
    // The middle of a button as the window shows it, where its picture stands.
    static QImage middleOf(const QImage &shown, const QRectF &button)
    {
        constexpr int Side = 8;
        return shown
            .copy(int(button.center().x()) - Side / 2, int(button.center().y()) - Side / 2, Side, Side)
            .convertToFormat(QImage::Format_RGB32);
    }

    void openTheDialogAtItsFirstPage()
    {
        pressBarButton(23);
        ASSERT_FALSE(HasFatalFailure());
        expectPage(QStringLiteral("1 / 2"));
    }

    // The colours that more than a stray pixel of the picture shows.
    static int coloursShown(const QImage &picture)
    {
        std::map<QRgb, int> pixels;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                ++pixels[picture.pixel(x, y)];
        }
        int colours = 0;
        for (const auto &[colour, count] : pixels)
            colours += count > 2 ? 1 : 0;
        return colours;
    }
};

// The world works its lists out as the newcomer asks for them, from her
// account's characters as they are then: the dialog tells a list of
// seconds ago, never one the world had kept since it started.
TEST_F(ClientDemoHighscoresTest, TheListIsNewWhenTheNewcomerOpensIt)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheDialogAtItsFirstPage();
    ASSERT_FALSE(HasFatalFailure());
    const QString age = property(QStringLiteral("highscoresRefreshText text"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Last update: \\d+ seconds? ago$")).match(age).hasMatch())
        << age.toStdString();
}

// The age under the list grows while the newcomer plays: with the lists
// worked out as she enters, each new page tells a few seconds more.
TEST_F(ClientDemoHighscoresTest, TheListsAgeGrowsWhileThePlayerPlays)
{
    m_world.setHighscoresWorkedOutAt(QDateTime::currentSecsSinceEpoch());
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheDialogAtItsFirstPage();
    ASSERT_FALSE(HasFatalFailure());
    const QRegularExpression inSeconds(QStringLiteral("^Last update: \\d+ seconds? ago$"));
    const QString first = property(QStringLiteral("highscoresRefreshText text"));
    EXPECT_TRUE(inSeconds.match(first).hasMatch()) << first.toStdString();
    QString later;
    EXPECT_TRUE(waitUntil([&] {
        if (!ok(QStringLiteral("click highscoresSubmit 6 6")) || !waitUntil([&] {
                return property(QStringLiteral("highscoresDialog loading")) == QLatin1String("false");
            }))
            return false;
        later = property(QStringLiteral("highscoresRefreshText text"));
        return later != first;
    })) << "still "
        << first.toStdString();
    EXPECT_TRUE(inSeconds.match(later).hasMatch()) << later.toStdString();
}

// The list holds each character of the account at the level it plays at,
// whichever of them plays: Mira, of level 55, heads it as Tobin, of level 9,
// asks for his place, and his row is shown selected though the table has to
// scroll to show it.
TEST_F(ClientDemoHighscoresTest, ShowMyPlaceSelectsThePlayersRowAmongTheAccountsCharacters)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    logOutToTheList();
    ASSERT_FALSE(HasFatalFailure());
    enterAs(QStringLiteral("Tobin Ashwell"));
    ASSERT_FALSE(HasFatalFailure());
    openTheDialogAtItsFirstPage();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList first = texts(QStringLiteral("highscoresRow_0")).split(QLatin1Char('|'));
    ASSERT_GE(first.size(), 5) << first.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(first.at(0).toStdString(), "1");
    EXPECT_EQ(first.at(1).toStdString(), "Mira Stonehand");
    EXPECT_EQ(first.at(4).toStdString(), std::to_string(logintest::demonstration::Level));

    ASSERT_EQ(click(QStringLiteral("highscoresShowMe")), QStringLiteral("ok"));
    // Fifteen of Aurelia's characters and Mira above him.
    ASSERT_TRUE(waitUntil([&] {
        return property(QStringLiteral("highscoresTable currentIndex")) == QLatin1String("16") &&
            property(QStringLiteral("highscoresDialog loading")) == QLatin1String("false");
    })) << property(QStringLiteral("highscoresTable currentIndex")).toStdString();
    EXPECT_TRUE(texts(QStringLiteral("highscoresRow_16")).startsWith(QStringLiteral("17|Tobin Ashwell|")))
        << texts(QStringLiteral("highscoresRow_16")).toStdString();
    const QRectF table = itemRect(QStringLiteral("highscoresTable"));
    QRectF row;
    EXPECT_TRUE(waitUntil([&] {
        row = itemRect(QStringLiteral("highscoresRow_16"));
        return !row.isEmpty() && table.adjusted(-0.5, -0.5, 0.5, 0.5).contains(row);
    })) << "his row at "
        << rectText(row) << " out of the table's sight at " << rectText(table);
}

// A page button drawn as a square of one colour says nothing: each shows an
// arrow, a glyph in a colour of its own, and no two of them look alike.
TEST_F(ClientDemoHighscoresTest, EachPageButtonShowsItsArrowAtBothSizes)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    openTheDialogAtItsFirstPage();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList buttons { QStringLiteral("highscoresFirstPage"),
        QStringLiteral("highscoresPreviousPage"), QStringLiteral("highscoresNextPage"),
        QStringLiteral("highscoresLastPage") };
    for (const QSize &size : { QSize(1600, 1000), QSize(1280, 800) }) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ok(QStringLiteral("resize %1 %2").arg(size.width()).arg(size.height())));
        ASSERT_TRUE(
            waitUntil([&] { return itemRect(QStringLiteral("dialogPlaceholder")).width() == size.width(); }));
        const QImage shown = grabWindow();
        ASSERT_FALSE(shown.isNull());
        std::vector<QImage> middles;
        for (const QString &button : buttons) {
            SCOPED_TRACE(button.toStdString());
            const QRectF rect = itemRect(button);
            ASSERT_FALSE(rect.isEmpty());
            middles.push_back(middleOf(shown, rect));
            EXPECT_GE(coloursShown(middles.back()), 2) << "a plain square at " << rectText(rect);
        }
        for (std::size_t one = 0; one < middles.size(); ++one) {
            for (std::size_t other = one + 1; other < middles.size(); ++other)
                EXPECT_TRUE(middles[one] != middles[other])
                    << buttons[int(one)].toStdString() << " looks like " << buttons[int(other)].toStdString();
        }
    }
}

// A clicked button is disabled while its page loads, and the first and last
// pages disable their own buttons for good: the keyboard focus the click gave
// it must stay with the dialog, so that Escape still closes it.
TEST_F(ClientDemoHighscoresTest, EscapeClosesTheDialogAfterAPageButtonWasClicked)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char *button;
        bool fromTheLastPage;
    } cases[] = {
        { "highscoresNextPage", false },
        { "highscoresLastPage", false },
        { "highscoresPreviousPage", true },
        { "highscoresFirstPage", true },
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.button);
        openTheDialogAtItsFirstPage();
        ASSERT_FALSE(HasFatalFailure());
        if (testCase.fromTheLastPage) {
            ASSERT_EQ(click(QStringLiteral("highscoresLastPage")), QStringLiteral("ok"));
            expectPage(QStringLiteral("2 / 2"));
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_EQ(click(QString::fromLatin1(testCase.button)), QStringLiteral("ok"));
        expectPage(testCase.fromTheLastPage ? QStringLiteral("1 / 2") : QStringLiteral("2 / 2"));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("key Escape")));
        ASSERT_TRUE(waitUntil([&] { return !shown(QStringLiteral("highscoresDialog")); }))
            << "Escape leaves the dialog open";
    }
}

} // namespace
