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

#include <map>

namespace clienttest {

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
    // Right after a step the map may still glide: a menu without the row is
    // closed and the click given again.
    bool chooseFromMenu(const QString &rightClick, const QString &text)
    {
        return waitUntil([&] {
            if (!ok(QStringLiteral("click %1 right").arg(rightClick)) ||
                !waitUntil([this] { return !runDriverCommand(QStringLiteral("menu")).startsWith("error"); }))
                return false;
            for (const QString &row : runDriverCommand(QStringLiteral("menu")).split(QLatin1Char('|'))) {
                if (row.contains(text))
                    return ok(QStringLiteral("choose ") + row.section(QLatin1Char('\t'), 0, 0));
            }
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

    httptest::TStoreImageService m_storeImages;
};

} // namespace clienttest
