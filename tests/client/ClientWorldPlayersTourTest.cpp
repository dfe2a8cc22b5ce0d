// A player's second tour of the demonstration, as scripts/run.sh
// --scripted-world starts it, played with the mouse and the keys alone: the
// VIP list keeps Tomas across a logout and a new login; Join on a team she
// fits applies to it; a trade with the backpack open at the window's default
// size keeps the backpack in the sidebar she added; a widget opened into a
// full sidebar closes none of the others without a word; a refused login is
// told once, and nothing of it stands over the world after the next entry.
#include "ClientDemoFixture.h"

#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using dravo::testserver::TWorldPosition;

class ClientWorldPlayersTourTest : public clienttest::ClientDemoFixture {
protected:
    // Lets the client run on for a while, as a player's hand rests.
    void restFor(int milliseconds)
    {
        QElapsedTimer rest;
        rest.start();
        waitUntil([&] { return rest.hasExpired(milliseconds); });
    }

    // Logs out to the character list and picks her again.
    void logOutAndInAgain()
    {
        logOutToTheList();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(ok(QStringLiteral("doubleclick characterRow0 40 10")));
        ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("characterTable")); }));
        ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    }

    // The sidebar widgets shown, by the kinds their names carry.
    QStringList shownWidgets(const std::vector<int> &kinds)
    {
        QStringList names;
        for (const int kind : kinds) {
            if (shown(QStringLiteral("sidebarWidget%1").arg(kind)))
                names << QString::number(kind);
        }
        return names;
    }
};

// Tomas added to the VIP list is there again after logging out to the
// character list and entering the world anew.
TEST_F(ClientWorldPlayersTourTest, TheVipListKeepsTomasAcrossANewLogin)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    addToTheVipList(QStringLiteral("Tomas Ashdown"));
    ASSERT_FALSE(HasFatalFailure());

    logOutAndInAgain();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_TRUE(showsSoon(QStringLiteral("vipListView"))) << "the VIP list came back with the layout";
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("vipListView")).contains(QLatin1String("Tomas Ashdown"));
    })) << texts(QStringLiteral("vipListView")).toStdString()
        << worldsView();
}

// Brenna Ashdown's team for the Old Warden takes knights of levels 30 to 60:
// Join in its row's menu applies to it; the row, which stays selected, and
// the server log say so.
TEST_F(ClientWorldPlayersTourTest, JoinOnATeamThePlayerFitsAppliesToIt)
{
    showHoverEffects();
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("resize 1600 1000")));
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(click(QStringLiteral("buttonBarButton21")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("socialTab_6"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("socialTab_6")), QStringLiteral("ok"));

    int row = -1;
    ASSERT_TRUE(waitUntil([&] {
        for (int index = 0; shown(QStringLiteral("teamJoinRow_%1").arg(index)); ++index) {
            if (texts(QStringLiteral("teamJoinRow_%1").arg(index)).contains(QLatin1String("Brenna Ashdown")))
                row = index;
        }
        return row >= 0;
    })) << texts(QStringLiteral("teamJoinTable")).toStdString();
    const QString rowName = QStringLiteral("teamJoinRow_%1").arg(row);
    const QString before = texts(rowName);
    ASSERT_TRUE(ok(QStringLiteral("click %1 40 10").arg(rowName)));
    ASSERT_TRUE(showsSoon(QStringLiteral("teamJoinEdit_%1").arg(row))) << m_output.toStdString();
    // The pointer rests on the button, as a hand leaves it: the menu opens there.
    ASSERT_TRUE(ok(QStringLiteral("move teamJoinEdit_%1 5 5").arg(row)));
    ASSERT_EQ(click(QStringLiteral("teamJoinEdit_%1").arg(row)), QStringLiteral("ok"));
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return menu.contains(QLatin1String("Join"));
    })) << menu.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("choose temfinder_join")));

    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(JoinTeamOpcode) >= 2; })) << worldsView();
    // Applied to, the team shows first, above Edric Thorne's, which she
    // applied to before, and stays the one selected.
    EXPECT_TRUE(waitUntil([&] {
        return texts(QStringLiteral("teamJoinRow_0")).contains(QLatin1String("Brenna Ashdown"));
    })) << texts(QStringLiteral("teamJoinTable")).toStdString()
        << " was " << before.toStdString() << "\n"
        << m_output.toStdString() << worldsView();
    EXPECT_TRUE(waitUntil([this] { return property(QStringLiteral("teamJoinTable currentIndex")) == "0"; }))
        << property(QStringLiteral("teamJoinTable currentIndex")).toStdString();
    // The server log says what she did.
    ASSERT_TRUE(ok(QStringLiteral("key Escape")));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("socialDialog")); }));
    ASSERT_TRUE(ok(QStringLiteral("click chatTab1 10 5")));
    EXPECT_TRUE(waitUntil([this] {
        return texts(QStringLiteral("mainChatOutput")).contains(QLatin1String("team of Brenna Ashdown"));
    })) << texts(QStringLiteral("mainChatOutput")).toStdString();
}

// At the window's default size, with a sidebar she added beside the first
// and the VIP list, the skills, the spell list and the backpack open, a trade
// with Tomas opens its window where there is room, the backpack stays in its
// sidebar, and is whole again once the trade ends.
TEST_F(ClientWorldPlayersTourTest, ATradeKeepsTheBackpackInTheSidebarAtTheDefaultSize)
{
    m_world.setRoamInterval(0);
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("resize 1280 800")));
    const double mapWidth = itemRect(QStringLiteral("mapWindowPane")).width();
    ASSERT_EQ(click(QStringLiteral("rightSidebarAddButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return itemRect(QStringLiteral("mapWindowPane")).width() < mapWidth; }));
    measureTheMapWindow();
    for (const int button : { 3, 0, 4 }) {
        pressBarButton(button);
        ASSERT_FALSE(HasFatalFailure());
    }
    openTheBackpack();
    ASSERT_FALSE(HasFatalFailure());

    // An apple of the backpack offered to Tomas.
    ASSERT_TRUE(chooseFromMenu(QStringLiteral("containerSlot1 16 16"), QStringLiteral("Trade with")));
    const TWorldPosition tomas =
        m_world.creaturePosition(m_world.creatureNamed(QStringLiteral("Tomas Ashdown")));
    ASSERT_TRUE(ok(QStringLiteral("click mapWindow %1 left").arg(at(tomas.x, tomas.y))));
    ASSERT_TRUE(showsSoon(QStringLiteral("playerTradeWidget"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] { return shown(QStringLiteral("containerWindow")); }))
        << "the backpack left the sidebar";
    EXPECT_EQ(shownWidgets({ 0, 3, 6 }), QStringList({ "0", "3", "6" }));

    ASSERT_EQ(click(QStringLiteral("playerTradeRejectButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("playerTradeWidget")); }));
    EXPECT_TRUE(showsSoon(QStringLiteral("containerSlot0"))) << "the backpack is whole again";
}

// At the window's default size the player opens the bar's widgets one after
// another, then the skills: the skills show, and every widget she opened
// still stands in the sidebar or is named in the server log as closed for
// the room.
TEST_F(ClientWorldPlayersTourTest, AWidgetOpenedIntoAFullSidebarClosesNoneWithoutAWord)
{
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(ok(QStringLiteral("resize 1280 800")));
    showEveryButtonOfTheBar();
    ASSERT_FALSE(HasFatalFailure());
    // The bar's buttons and the kinds of the widgets they open.
    const std::vector<std::pair<int, int>> widgets { { 4, 6 }, { 7, 10 }, { 8, 4 }, { 10, 5 }, { 12, 21 },
        { 17, 12 }, { 18, 11 }, { 19, 23 } };
    // Each widget's kind and title, read while it shows.
    std::vector<std::pair<int, QString>> opened;
    for (const auto &[button, kind] : widgets) {
        ASSERT_EQ(click(QStringLiteral("buttonBarButton%1").arg(button)), QStringLiteral("ok"));
        ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget%1").arg(kind))) << button;
        opened.emplace_back(kind, property(QStringLiteral("sidebarWidget%1 title").arg(kind)));
    }

    ASSERT_EQ(click(QStringLiteral("buttonBarButton0")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("sidebarWidget0"))) << m_output.toStdString();
    // The sidebar settles within a few turns of the event loop.
    restFor(1000);
    EXPECT_TRUE(shown(QStringLiteral("sidebarWidget0")));
    ASSERT_TRUE(ok(QStringLiteral("click chatTab1 10 5")));
    const QStringList log = texts(QStringLiteral("mainChatOutput")).split(QLatin1Char('|'));
    for (const auto &[kind, widgetTitle] : opened) {
        if (shown(QStringLiteral("sidebarWidget%1").arg(kind)))
            continue;
        // A lambda takes no structured binding in C++17.
        const QString &title = widgetTitle;
        const auto named = std::find_if(log.begin(), log.end(), [&](const QString &line) {
            return line.contains(QLatin1String("no room left and closed:")) && line.contains(title);
        });
        EXPECT_NE(named, log.end()) << title.toStdString() << " closed without a word; the log:\n"
                                    << log.join(QLatin1Char('\n')).toStdString();
    }
}

// The world refuses the first login: the player reads the reason once, and
// after the next entry no message of it stands over the world.
TEST_F(ClientWorldPlayersTourTest, ARefusedLoginIsToldOnceAndGoneAfterTheNextEntry)
{
    const QString reason = QStringLiteral("Too many players online. Please try again later.");
    m_world.refuseNextLogin(reason);
    startClientEnteringTheWorld();
    ASSERT_TRUE(showsSoon(QStringLiteral("surveyNoButton"))) << m_output.toStdString();
    ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return property(QStringLiteral("messageText text")) == reason; }))
        << m_output.toStdString();
    // The refusal's dialog stands in front, not hidden behind the character
    // list, and no second message tells it again.
    restFor(1000);
    EXPECT_TRUE(shown(QStringLiteral("messageDialog@0"))) << m_output.toStdString();
    EXPECT_FALSE(shown(QStringLiteral("messageText@1")))
        << property(QStringLiteral("messageText@1 text")).toStdString();

    // OK, and she picks herself again from the character list.
    ASSERT_EQ(click(QStringLiteral("messageDialogButton0")), QStringLiteral("ok"));
    ASSERT_TRUE(showsSoon(QStringLiteral("characterRow0"))) << m_output.toStdString();
    ASSERT_TRUE(ok(QStringLiteral("doubleclick characterRow0 40 10")));
    ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    EXPECT_TRUE(waitUntil([this] { return !shown(QStringLiteral("messageText")); }))
        << property(QStringLiteral("messageText text")).toStdString();
}

} // namespace
