#pragma once

// The demonstration as scripts/run.sh --scripted-world starts it: the
// README's account with the news, events and survey of the stand-in web
// services, the scripted village, which waits for the client to ask for the
// world and knows the account's characters, the store's pictures, the
// pictures a person can read, and the options a new player starts with. The
// tests play it through the driver as a newcomer would, the map window's
// fields at hand.
#include "ClientWorldMapWindowFixture.h"
#include "gameworldserver/StorePictureService.h"
#include "httptestserver/TStoreImageService.h"
#include "loginservicetestserver/TDemonstration.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace clienttest {

// The steps that open every widget the button bar has a button for, one after
// another as a player opens them, each awaited; the party's list is the second
// battle list.
inline QStringList openEveryWidgetOfTheBar()
{
    QStringList steps;
    for (const auto &[button, widget] :
        std::vector<std::pair<int, const char *>> { { 0, "sidebarWidget0" }, { 2, "battleListWidget1" },
            { 3, "sidebarWidget3" }, { 4, "sidebarWidget6" }, { 7, "sidebarWidget10" },
            { 8, "sidebarWidget4" }, { 10, "sidebarWidget5" }, { 12, "sidebarWidget21" },
            { 17, "sidebarWidget12" }, { 18, "sidebarWidget11" }, { 19, "sidebarWidget23" } })
        steps << QStringLiteral("bar buttonBarButton%1").arg(button)
              << QStringLiteral("await %1 visible true").arg(QLatin1String(widget));
    return steps;
}

class ClientDemoFixture : public ClientWorldMapWindowFixture {
protected:
    ClientDemoFixture()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::Readable)
    {
    }

    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setEnterWorldAtLogin(false);
        // On the village square, where the village puts her.
        m_playerX = 32021;
        m_playerY = 32025;
        m_world.setPlayerPremium(true, static_cast<quint32>(logintest::demonstration::premiumUntil()));
        m_world.setPlayerLevel(logintest::demonstration::Level);
        m_world.refuseCharacter(QLatin1String(logintest::demonstration::ClosedWorldCharacter),
            logintest::demonstration::closedWorldRefusal());
        m_world.formParty();
        TLoginServiceTestServer::TAccount account =
            logintest::demonstration::account(m_server.port(TGameserverTestServer::Protected));
        account.survey = logintest::demonstration::survey();
        m_service.setAccount(account);
        m_world.setAccountCharacters(account.characters, account.worlds);
        m_service.setCharacterSource([this] { return m_world.accountCharacters(); });
        ASSERT_TRUE(m_storeImages.start());
        dravo::gameworld::serveStorePictures(m_storeImages);
        m_world.setStoreImageBaseUrl(m_storeImages.baseUrl().toString());
        logintest::demonstration::serveNewsAndEvents(m_web, [this] { return m_world.playersOnline(); });
    }

    bool shown(const QString &name)
    {
        return property(name + QStringLiteral(" visible")) == QLatin1String("true");
    }
    QString click(const QString &name) { return runDriverCommand(QStringLiteral("click %1 5 5").arg(name)); }
    bool ok(const QString &command) { return runDriverCommand(command) == QLatin1String("ok"); }
    bool showsSoon(const QString &item)
    {
        return waitUntil([&] { return shown(item); });
    }

    // Logs in as the README says, answers the survey the first login brings
    // and picks Mira Stonehand, the first of the account's characters.
    void enterTheVillage()
    {
        startClientEnteringTheWorld();
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("surveyNoButton")); }))
            << m_output.toStdString();
        ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("mapWindowPane")); }))
            << m_output.toStdString();
        measureTheMapWindow();
    }

    // Before the login: a crash dump of an earlier run, with the client
    // started at its login form.
    void startBeforeTheWorld()
    {
        const QDir dumps(baseDirectory() + QStringLiteral("/crashdump"));
        ASSERT_TRUE(dumps.mkpath(QStringLiteral(".")));
        for (const auto &[file, contents] :
            std::map<QString, QByteArray> { { QStringLiteral("earlier.dmp"), "dump" },
                { QStringLiteral("earlier.dmp.json"), R"({"Version":"13.40"})" },
                { QStringLiteral("earlier.dmp.session"), "session" } }) {
            QFile out(dumps.filePath(file));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(contents);
        }
        startClient({}, {},
            { { QStringLiteral("LD_PRELOAD"), QStringLiteral(DRAVO_CLIENT_DRIVER) },
                { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } });
    }

    // The bar's logout, confirmed: the character list is shown again.
    void logOutToTheList()
    {
        unfoldTheButtonBar();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("buttonBarLogout")), QStringLiteral("ok"));
        ASSERT_TRUE(ok(QStringLiteral("key Return")));
        ASSERT_TRUE(showsSoon(QStringLiteral("characterRow0"))) << m_output.toStdString();
    }

    // The row of the character list that names the character, with its
    // cells; -1 while no row does.
    int rowOf(const QString &name, QStringList *pCells = nullptr)
    {
        for (int row = 0; shown(QStringLiteral("characterRow%1").arg(row)); ++row) {
            const QStringList cells =
                texts(QStringLiteral("characterRow%1").arg(row)).split(QLatin1Char('|'));
            if (cells.contains(name)) {
                if (pCells)
                    *pCells = cells;
                return row;
            }
        }
        return -1;
    }

    // From the character list into the world as the character: its row
    // clicked and OK pressed.
    void enterAs(const QString &name)
    {
        int row = -1;
        ASSERT_TRUE(waitUntil([&] { return (row = rowOf(name)) >= 0; }))
            << texts(QStringLiteral("characterTable")).toStdString();
        ASSERT_TRUE(ok(QStringLiteral("click characterRow%1 40 10").arg(row)));
        ASSERT_TRUE(waitUntil(
            [&] { return property(QStringLiteral("characterRow%1 selected").arg(row)) == "true"; }));
        ASSERT_EQ(click(QStringLiteral("characterSelectionOk")), QStringLiteral("ok"));
        ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([&] { return m_world.creature(m_world.playerID()).name == name; }));
    }

    // The button bar's buttons, shown from its drop-down when it is folded.
    void unfoldTheButtonBar()
    {
        if (!shown(QStringLiteral("buttonBarOptions"))) {
            ASSERT_EQ(
                runDriverCommand(QStringLiteral("click buttonBarDropdown 10 10")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("buttonBarOptions")); }));
    }

    // A right click on an item and the row of its menu that holds the text.
    bool chooseFromMenu(const QString &rightClick, const QString &text)
    {
        return chooseFromMenuAt(rightClick, [&](const QString &menu) {
            for (const QString &row : menu.split(QLatin1Char('|'))) {
                if (row.contains(text))
                    return row.section(QLatin1Char('\t'), 0, 0);
            }
            return QString();
        });
    }

    // A right click on an item and the entry that entryIn finds in the rows
    // of its menu, none when it gives an empty one. Right after a step the
    // map may still glide: a menu without the entry is closed and the click
    // given again. The last menu seen is what m_seen holds.
    bool chooseFromMenuAt(const QString &rightClick, const std::function<QString(const QString &)> &entryIn)
    {
        return waitUntil([&] {
            if (!ok(QStringLiteral("click %1 right").arg(rightClick)) ||
                !waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }))
                return false;
            m_seen = runDriverCommand(QStringLiteral("menu"));
            const QString entry = entryIn(m_seen);
            if (!entry.isEmpty() && ok(QStringLiteral("choose ") + entry))
                return true;
            runDriverCommand(QStringLiteral("key Escape"));
            return false;
        });
    }

    // The VIP list shown, from the bar when it is not, and the player added
    // to it from his menu on the map.
    void addToTheVipList(const QString &name)
    {
        if (!shown(QStringLiteral("vipListView"))) {
            pressBarButton(3);
            ASSERT_FALSE(HasFatalFailure());
        }
        ASSERT_TRUE(showsSoon(QStringLiteral("vipListView"))) << m_output.toStdString();
        const dravo::testserver::TWorldPosition where = m_world.creaturePosition(m_world.creatureNamed(name));
        ASSERT_TRUE(chooseFromMenu(QStringLiteral("mapWindow ") + at(where.x, where.y),
            QStringLiteral("Add %1 to VIP List").arg(name)));
        ASSERT_TRUE(waitUntil([&] { return texts(QStringLiteral("vipListView")).contains(name); }))
            << texts(QStringLiteral("vipListView")).toStdString();
    }

    // The backpack in a window of its own, from its slot's menu.
    void openTheBackpack()
    {
        ASSERT_TRUE(ok(QStringLiteral("click inventorySlot3 16 16 right")));
        QString menu;
        ASSERT_TRUE(waitUntil([&] {
            menu = runDriverCommand(QStringLiteral("menu"));
            return !menu.startsWith(QLatin1String("error"));
        })) << menu.toStdString();
        ASSERT_TRUE(ok(menu.contains(QLatin1String("Open in New Window"))
                ? QStringLiteral("choose context_open_new_window")
                : QStringLiteral("choose context_open")))
            << menu.toStdString();
        ASSERT_TRUE(showsSoon(QStringLiteral("containerSlot0"))) << m_output.toStdString();
    }

    // The trade window's balance: long numbers carry shorter variants after the first.
    bool balanceReads(const QString &balance)
    {
        return waitUntil([&] {
            const QString text = property(QStringLiteral("npcTradeBalance text"));
            return text == balance || text.startsWith(balance + QChar(0x9c));
        });
    }

    // What the server log shows, once it shows the line.
    bool serverLogShows(const QString &line)
    {
        return ok(QStringLiteral("click chatTab1 10 5")) && waitUntil([&] {
            return runDriverCommand(QStringLiteral("texts mainChatOutput")).contains(line);
        });
    }

    void say(const QString &line)
    {
        ASSERT_TRUE(ok(QStringLiteral("type chatInput ") + line));
        ASSERT_TRUE(ok(QStringLiteral("key Return")));
    }

    // A button of the bar, the bar unfolded first when it is folded.
    void pressBarButton(int id)
    {
        unfoldTheButtonBar();
        ASSERT_FALSE(HasFatalFailure());
        const QString button = QStringLiteral("buttonBarButton%1").arg(id);
        ASSERT_TRUE(showsSoon(button)) << button.toStdString();
        ASSERT_EQ(click(button), QStringLiteral("ok"));
    }

    // Every sidebar the window leaves room for, added with the button beside
    // the map on its right, one after another as a player adds them: the
    // button stays enabled while the map has the width for another. False
    // when a press adds none.
    bool addEverySidebarTheWindowLeavesRoomFor()
    {
        while (property(QStringLiteral("rightSidebarAddButton enabled")) == QLatin1String("true")) {
            // The map gives the width up as the sidebar comes, and the button
            // follows what the map has left.
            const double mapWidth = itemRect(QStringLiteral("mapWindowPane")).width();
            if (click(QStringLiteral("rightSidebarAddButton")) != QLatin1String("ok") ||
                !waitUntil([&] { return itemRect(QStringLiteral("mapWindowPane")).width() < mapWidth; }))
                return false;
        }
        return true;
    }

    // The options dialog from the bar's Options button, at its button-bar page.
    void openTheButtonBarPage()
    {
        unfoldTheButtonBar();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("buttonBarOptions")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("optionsCategory17")); }))
            << m_output.toStdString();
        ASSERT_EQ(click(QStringLiteral("optionsCategory17")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return shown(QStringLiteral("optionsDisabledButton0")); }))
            << m_output.toStdString();
    }

    // Every button the bar hides at first, shown as a newcomer shows them:
    // one hidden button clicked, Ctrl+A, "+" and OK.
    void showEveryButtonOfTheBar()
    {
        openTheButtonBarPage();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(click(QStringLiteral("optionsDisabledButton0")), QStringLiteral("ok"));
        ASSERT_EQ(runDriverCommand(QStringLiteral("key Ctrl+A")), QStringLiteral("ok"));
        ASSERT_EQ(click(QStringLiteral("optionsEnableButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("optionsDisabledButtons count")) == QLatin1String("0");
        }));
        ASSERT_EQ(click(QStringLiteral("optionsOkButton")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([this] { return !shown(QStringLiteral("optionsOkButton")); }));
    }

    // Which of the two container windows shows the rat's corpse, once both
    // the corpse's and the backpack's are open: they come in either order.
    // -1 while they are not.
    int corpseWindowBesideTheBackpack()
    {
        int corpseWindow = -1;
        waitUntil([&] {
            for (int window = 0; window < 2; ++window) {
                if (texts(QStringLiteral("containerWindow@%1").arg(window))
                        .contains(QLatin1String("Dead Rat")))
                    corpseWindow = window;
            }
            return corpseWindow >= 0 && shown(QStringLiteral("containerWindow@1"));
        });
        return shown(QStringLiteral("containerWindow@1")) ? corpseWindow : -1;
    }

    // The steps the gallery's views and the purpose table's rows both take,
    // by their first word; their tables tell what each does. Nothing when
    // the step is none of them, else whether it was carried out.
    std::optional<bool> runSharedStep(const QStringList &words)
    {
        const QString &kind = words.first();
        if (kind == QLatin1String("await"))
            return awaitProperty(words.mid(1));
        if (kind == QLatin1String("menu"))
            return chooseFromTheMenuAt(words.mid(1));
        if (kind == QLatin1String("goto"))
            return goTo(words.value(1).toInt(), words.value(2).toInt());
        if (kind == QLatin1String("sidebars"))
            return addEverySidebarTheWindowLeavesRoomFor();
        if (kind == QLatin1String("bar"))
            return pressTheBarButton(words.value(1));
        if (kind == QLatin1String("open")) {
            return property(words.value(1) + QStringLiteral(" checked")) == QLatin1String("true") ||
                pressTheBarButton(words.value(1));
        }
        if (kind == QLatin1String("close"))
            return closeTheWidget(words.value(1));
        return std::nullopt;
    }

    // A text the client shows as a step compares it: the tagged gallery's
    // texts carry a tag the views do not write.
    virtual QString comparable(const QString &shown) const { return shown; }

    // Waits until the text that reading gives meets the condition; the last
    // text read is what m_seen holds.
    bool until(const std::function<QString()> &reading, const std::function<bool(const QString &)> &condition)
    {
        return waitUntil([&] { return condition(m_seen = reading()); });
    }

    // "<object> <property> <value>": until the property shows the value.
    bool awaitProperty(const QStringList &words)
    {
        const QString wanted = words.mid(2).join(QLatin1Char(' '));
        return until([&] { return comparable(property(words.value(0) + QLatin1Char(' ') + words.value(1))); },
            [&](const QString &value) { return value == wanted; });
    }

    // "<item> <x> <y> <entry>": the entry of the menu a right click there
    // opens; the item "field" takes x and y as fields east and south of the
    // player.
    bool chooseFromTheMenuAt(const QStringList &words)
    {
        const QString place = words.value(0) == QLatin1String("field")
            ? QStringLiteral("mapWindow ") +
                at(m_playerX + words.value(1).toInt(), m_playerY + words.value(2).toInt())
            : words.mid(0, 3).join(QLatin1Char(' '));
        const QString entry = words.mid(3).join(QLatin1Char(' '));
        return chooseFromMenuAt(place, [&](const QString &) { return entry; });
    }

    // The world takes the player there; the client follows once it shows the new place.
    bool goTo(int x, int y)
    {
        m_world.teleportPlayer({ x, y, 7 });
        m_playerX = x;
        m_playerY = y;
        return waitForOutput(QStringLiteral("player position %1,%2,7").arg(x).arg(y));
    }

    // A button of the button bar, from its drop-down when the bar has no room for it.
    bool pressTheBarButton(const QString &button)
    {
        if (!shown(button) && !ok(QStringLiteral("click buttonBarDropdown 10 10")))
            return false;
        return showsSoon(button) && click(button) == QLatin1String("ok");
    }

    // A sidebar widget's close button, at the right end of its header.
    bool closeTheWidget(const QString &widget)
    {
        const QRectF shownAt = itemRect(widget);
        return !shownAt.isEmpty() &&
            ok(QStringLiteral("click %1 %2 7").arg(widget).arg(shownAt.width() - 6)) &&
            waitUntil([&] { return !shown(widget); });
    }

    // In the world again after a restart, as the first of the account's
    // characters: the survey asks at the account's first login of a run.
    void enterTheWorldAgain(bool logout = false)
    {
        startClientEnteringTheWorld(logout);
        ASSERT_TRUE(waitUntil([this] {
            return shown(QStringLiteral("surveyNoButton")) ||
                m_output.contains(QLatin1String("DRIVER character chosen"));
        })) << m_output.toStdString();
        if (shown(QStringLiteral("surveyNoButton"))) {
            ASSERT_EQ(click(QStringLiteral("surveyNoButton")), QStringLiteral("ok"));
        }
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(showsSoon(QStringLiteral("mapWindowPane"))) << m_output.toStdString();
    }

    httptest::TStoreImageService m_storeImages;
    // What the last step read, for its failure's message.
    QString m_seen;
};

} // namespace clienttest
