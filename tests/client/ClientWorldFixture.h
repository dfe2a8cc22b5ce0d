#pragma once

// The real client program in the scripted world: the stand-in login service
// and the scripted game server run in the test on 127.0.0.1, the client
// driver types the login and picks the first character. Tests talk to the
// driver through its command file: keys, clicks, drags, window grabs and
// properties of named objects.
#include "ClientInstallation.h"
#include "QmlWarningsOfOurs.h"
#include "SpritesheetImage.h"
#include "TAssetGenerator.h"
#include "WorldObjectTypes.h"
#include "appearances.pb.h"
#include "gameservertestserver/TGameserverTestServer.h"
#include "gameservertestserver/TScriptedWorld.h"
#include "httptestserver/TClientWebService.h"
#include "loginservicetestserver/TLoginServiceTestServer.h"

#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRectF>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace clienttest {

class ClientWorldFixture : public ClientInstallation {
protected:
    using TGameserverTestServer = dravo::testserver::TGameserverTestServer;
    using TScriptedWorld = dravo::testserver::TScriptedWorld;
    using TLoginServiceTestServer = logintest::TLoginServiceTestServer;
    using EAssetSet = dravo::assetgenerator::EAssetSet;

    // Client messages that several world tests wait for.
    static constexpr quint8 PingOpcode = 29;
    static constexpr quint8 QuitGameOpcode = 20;
    static constexpr quint8 JoinTeamOpcode = 45;

    // The village lies east and south of this corner; the colours are those
    // its grounds carry for the minimap.
    static constexpr int VillageX = 32000;
    static constexpr int VillageY = 32000;
    static inline const QColor MinimapCobblestone { 153, 153, 153 };
    static inline const QColor MinimapGrass { 0, 153, 0 };

    // The tests' meadow and asset set, or a world file with the asset set it
    // needs.
    explicit ClientWorldFixture(
        const QString &worldFile = TScriptedWorld::meadowFile(), EAssetSet assets = EAssetSet::Tests)
        : m_world(worldFile)
        , m_assets(assets)
    {
    }

    void SetUp() override
    {
        ClientInstallation::SetUp();
        dravo::assetgenerator::TAssetGenerator(baseDirectory()).writeCompleteAssets(false, m_assets);
        ASSERT_TRUE(m_service.start());
        ASSERT_TRUE(m_web.start());
        ASSERT_TRUE(m_server.start());
        // Login challenge: timestamp 0x0d0c0b0a, random number 0x2a.
        m_server.setChallenge(QByteArray::fromHex("1f0a0b0c0d2a"));
        m_world.setEnterWorldAtLogin(true);
        m_world.attach(m_server);

        QSettings config(baseDirectory() + QStringLiteral("/conf/config.ini"), QSettings::IniFormat);
        config.setValue(QStringLiteral("URLS/loginWebService"), m_service.url());
        config.setValue(QStringLiteral("URLS/clientWebService"), m_web.url());
        config.setValue(QStringLiteral("URLS/hintsUrl"), m_web.hintsUrl());
        config.setValue(QStringLiteral("NETWORK/gameserverPublicKeyModulus"),
            QString::fromLatin1(m_server.publicModulus().toHex()));

        QJsonObject world = TLoginServiceTestServer::world(1, QStringLiteral("Aurelia"),
            QStringLiteral("127.0.0.1"), m_server.port(TGameserverTestServer::Protected));
        world[QStringLiteral("externalportunprotected")] = m_server.port(TGameserverTestServer::Unprotected);
        TLoginServiceTestServer::TAccount account;
        account.worlds = { world };
        account.characters = { TLoginServiceTestServer::character(
            QStringLiteral("Mira Stonehand"), 1, TScriptedWorld::PlayerLevel, QStringLiteral("Knight")) };
        account.session = TLoginServiceTestServer::session(QStringLiteral("session-key-1"), true);
        m_service.setAccount(account);
        m_world.setAccountCharacters(account.characters, account.worlds);
    }

    // A script error of the interface (a binding that reads a property of a
    // released object, a name that does not exist) fails the test that
    // caused it, whatever else it looks at; so does a warning of the QML
    // engine about a file of ours: a binding loop lays a view out twice or
    // not at all, a handler of no signal never runs.
    void TearDown() override
    {
        if (m_client.state() == QProcess::Running)
            m_output += QString::fromLocal8Bit(m_client.readAll());
        expectNoScriptErrors();
        const QStringList warnings = qmlWarningsOfOurs(m_output);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.size() << " QML warnings in the client's log:\n"
                                        << warnings.join(QLatin1Char('\n')).toStdString();
        ClientInstallation::TearDown();
    }

    void expectNoScriptErrors() const
    {
        static const QRegularExpression scriptError(
            QStringLiteral("^.*\\.qml:\\d+(:\\d+)?: (TypeError|ReferenceError): .*$"),
            QRegularExpression::MultilineOption);
        QStringList errors;
        for (auto match = scriptError.globalMatch(m_output); match.hasNext();)
            errors << match.next().captured(0);
        EXPECT_TRUE(errors.isEmpty()) << errors.size() << " script errors, the first ones:\n"
                                      << errors.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    }

    void startClientEnteringTheWorld(bool logout = false) { startClientLoggingIn(true, logout); }

    // Logs in; the driver picks the first character of the list with Return,
    // or leaves the list to the test.
    void startClientLoggingIn(bool pickFirstCharacter, bool logout = false)
    {
        QMap<QString, QString> environment { { QStringLiteral("LD_PRELOAD"),
                                                 QStringLiteral(DRAVO_CLIENT_DRIVER) },
            { QStringLiteral("DRAVO_DRIVER_EMAIL"), m_service.account().eMailAddress },
            { QStringLiteral("DRAVO_DRIVER_PASSWORD"), m_service.account().password },
            { QStringLiteral("DRAVO_DRIVER_COMMAND_FILE"), commandFile() } };
        if (pickFirstCharacter)
            environment.insert(QStringLiteral("DRAVO_DRIVER_ENTER_WORLD"), QStringLiteral("1"));
        if (logout)
            environment.insert(QStringLiteral("DRAVO_DRIVER_LOGOUT_FILE"), logoutFile());
        if (m_hoverEffects)
            environment.insert(QStringLiteral("QT_QUICK_CONTROLS_HOVER_ENABLED"), QStringLiteral("1"));
        if (m_killAtRestoredFile > 0)
            environment.insert(
                QStringLiteral("DRAVO_DRIVER_KILL_AT_RESTORED_FILE"), QString::number(m_killAtRestoredFile));
        startClient({}, {}, environment);
    }

    // Lets private messages from players open their own tab at the next start.
    void openPrivateMessagesInTheirOwnTab()
    {
        QJsonObject options = readOptions();
        QJsonObject values = options.value(QStringLiteral("options")).toObject();
        values.insert(QStringLiteral("openNewPrivateMessagesInNewTab"), true);
        options.insert(QStringLiteral("options"), values);
        writeOptions(options);
    }

    // The next start's client is killed once a settings restore has put this
    // many files in place, as a power cut would stop it.
    void killAtRestoredFile(int count) { m_killAtRestoredFile = count; }

    // The controls answer the pointer resting on them, their tooltips
    // included, as on a player's desktop; the tests' offscreen screen has no
    // hover effects of its own.
    void showHoverEffects() { m_hoverEffects = true; }

    QString logoutFile() const { return m_root.filePath(QStringLiteral("logout")); }
    QString commandFile() const { return m_root.filePath(QStringLiteral("driver-commands")); }

    // Lets the servers of this test answer while the client runs.
    bool waitUntil(const std::function<bool()> &condition)
    {
        QDeadlineTimer deadline(30000);
        while (!condition()) {
            if (m_client.state() != QProcess::Running || deadline.hasExpired())
                return condition();
            m_client.waitForReadyRead(20);
            readOutput();
            QCoreApplication::processEvents();
        }
        return true;
    }

    // What the world saw of the client, for a failure's message: connections
    // per port and the opcode of each message, in order. With the client's
    // log above it, it shows how far the connection got.
    std::string worldsView() const
    {
        QString view = QStringLiteral("world: %1 protected and %2 unprotected connections; messages:")
                           .arg(m_server.acceptedConnections(TGameserverTestServer::Protected))
                           .arg(m_server.acceptedConnections(TGameserverTestServer::Unprotected));
        for (const auto &frame : m_server.frames()) {
            view += frame.message.isEmpty()
                ? QStringLiteral(" -")
                : QStringLiteral(" %1").arg(static_cast<quint8>(frame.message.at(0)));
        }
        return view.toStdString() + "\n";
    }

    // The client's messages of one opcode, in order.
    QList<QByteArray> messagesOfOpcode(quint8 opcode) const
    {
        QList<QByteArray> messages;
        for (const auto &frame : m_server.frames()) {
            if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == opcode)
                messages.append(frame.message);
        }
        return messages;
    }

    // The same as hex digits, or as hex pairs with a separator between them.
    QStringList messagesWithOpcode(quint8 opcode, char separator = '\0') const
    {
        QStringList messages;
        for (const QByteArray &message : messagesOfOpcode(opcode))
            messages.append(QString::fromLatin1(message.toHex(separator)));
        return messages;
    }

    // The last message of an opcode the world received; empty for none.
    QByteArray lastFrameWithOpcode(quint8 opcode) const
    {
        const QList<QByteArray> messages = messagesOfOpcode(opcode);
        return messages.isEmpty() ? QByteArray() : messages.last();
    }

    int framesWithOpcode(quint8 opcode) const { return static_cast<int>(messagesOfOpcode(opcode).size()); }

    // The status line over the map says it, whatever lines it is broken
    // into; a failure names what it said meanwhile, since a text is gone
    // five seconds after it came.
    ::testing::AssertionResult theStatusLineSays(const QString &words)
    {
        QStringList seen;
        const bool said = waitUntil([&] {
            const QString shown = texts(QStringLiteral("speechBubbleOvelay"));
            if (!shown.isEmpty() && !seen.contains(shown))
                seen << shown;
            return QString(shown).replace(QLatin1String(" / "), QLatin1String(" ")).contains(words);
        });
        if (said)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "the texts over the map were: " << seen.join(" || ").toStdString();
    }

    // The client is in the world: the world had the login, sent the map and
    // has been pinged.
    void expectInTheWorld()
    {
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(PingOpcode) >= 1; }))
            << m_output.toStdString() << worldsView();
        EXPECT_EQ(m_server.acceptedConnections(TGameserverTestServer::Protected), 1);
        EXPECT_TRUE(m_server.frames().front().loginBlock.contains("Mira Stonehand"));
        EXPECT_TRUE(m_server.frames().front().loginBlock.contains("session-key-1"));
    }

    // In the world, with the game screen shown.
    void enterTheGameScreen()
    {
        startClientEnteringTheWorld();
        expectInTheWorld();
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral("property mapWindowPane visible")) ==
                QLatin1String("true");
        })) << m_output.toStdString();
    }

    // In the world in a run that ends by logging out (endTheRun); a later run
    // logs in on a world that already saw the first.
    void enterTheGameScreenInRun(bool firstRun)
    {
        startClientEnteringTheWorld(true);
        if (firstRun)
            expectInTheWorld();
        else
            ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER character chosen"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil([this] {
            return runDriverCommand(QStringLiteral("property mapWindowPane visible")) ==
                QLatin1String("true");
        })) << m_output.toStdString();
    }

    // Logs out, waits until what the client writes on its way out is there,
    // and ends the program, ready for the next run.
    void endTheRun(const std::function<bool()> &written)
    {
        QFile(logoutFile()).open(QIODevice::WriteOnly);
        ASSERT_TRUE(waitForOutput(QStringLiteral("DRIVER logout answered"))) << m_output.toStdString();
        ASSERT_TRUE(waitUntil(written)) << m_output.toStdString();
        m_client.kill();
        m_client.waitForFinished();
        m_output += QString::fromLocal8Bit(m_client.readAll());
        expectNoScriptErrors();
        QFile::remove(logoutFile());
        QFile::remove(commandFile());
        m_commandsGiven = 0;
        m_output.clear();
    }

    // Ends the client's event loop as a quit does and expects the program to
    // take itself down without a fault: under the sanitizers its leak check
    // runs at the end, which a killed client never reaches.
    void quitTheClient()
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("quit")), QStringLiteral("ok")) << m_output.toStdString();
        waitForExit();
        expectACleanExit();
    }

    // The program ended by itself, with nothing left of its windows.
    void expectACleanExit() const
    {
        EXPECT_EQ(m_client.exitStatus(), QProcess::NormalExit) << m_output.toStdString();
        EXPECT_EQ(m_client.exitCode(), 0) << m_output.toStdString();
        const QStringList left =
            m_output.split(QLatin1Char('\n')).filter(QStringLiteral("DRIVER windows left"));
        EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    }

    // Whether a character's configuration file holds the text, or a text the
    // pattern matches: what a run keeps for the next one is there once the
    // client has written it.
    bool characterFileContaining(const QString &text) const
    {
        return characterFileMatching(QRegularExpression(QRegularExpression::escape(text)));
    }
    bool characterFileMatching(const QRegularExpression &pattern) const
    {
        QDirIterator files(
            m_root.path(), { QStringLiteral("*.json") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && pattern.match(QString::fromUtf8(file.readAll())).hasMatch())
                return true;
        }
        return false;
    }

    // Gives the driver one command and waits for its answer; an answer that
    // starts with "error" names what the driver could not do.
    QString runDriverCommand(const QString &command)
    {
        QFile file(commandFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            return QStringLiteral("error: command file not writable");
        file.write(command.toUtf8() + '\n');
        file.close();
        const QString done = QStringLiteral("DRIVER done %1 %2: ").arg(++m_commandsGiven).arg(command);
        if (!waitForOutput(done))
            return QStringLiteral("error: no answer");
        const int start = m_output.indexOf(done) + done.size();
        // A long answer may take more than one read.
        waitUntil([&] { return m_output.indexOf(QLatin1Char('\n'), start) >= 0; });
        return m_output.mid(start, m_output.indexOf(QLatin1Char('\n'), start) - start);
    }

    // A property of an object of the window, "<object> <property>", as text.
    QString property(const QString &objectAndName)
    {
        return runDriverCommand(QStringLiteral("property ") + objectAndName);
    }
    // What the player reads in the shown texts inside an item.
    QString texts(const QString &item) { return runDriverCommand(QStringLiteral("texts ") + item); }

    // Whether the named item comes to be shown, or is gone from the scene.
    bool waitForShown(const QString &objectName)
    {
        return waitUntil(
            [&] { return property(objectName + QStringLiteral(" visible")) == QLatin1String("true"); });
    }
    bool waitUntilGone(const QString &objectName)
    {
        return waitUntil([&] {
            return property(objectName + QStringLiteral(" visible")).startsWith(QLatin1String("error"));
        });
    }

    // An item's place in the window; empty when the driver cannot find it.
    QRectF itemRect(const QString &name)
    {
        const QStringList rect = runDriverCommand(QStringLiteral("rect ") + name).split(QLatin1Char(' '));
        if (rect.size() != 4)
            return {};
        return { rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble() };
    }
    // The rows of a list whose rows are named "<list>Row_<n>" that the list
    // shows whole; a row its lower edge cuts is named in cut.
    int wholeRowsShown(const QString &list, QStringList &cut)
    {
        const QRectF shown = itemRect(list);
        int whole = 0;
        for (int row = 0;; ++row) {
            const QRectF rect = itemRect(QStringLiteral("%1Row_%2").arg(list).arg(row));
            if (rect.isEmpty())
                return whole;
            // Half a pixel either way is rounding.
            if (rect.top() >= shown.top() - 0.5 && rect.bottom() <= shown.bottom() + 0.5)
                ++whole;
            else if (rect.top() < shown.bottom() - 0.5)
                cut << QStringLiteral("%1 row %2").arg(list).arg(row);
        }
    }
    // The rows such a list holds, shown or not.
    int rowsHeld(const QString &list)
    {
        int row = 0;
        while (!itemRect(QStringLiteral("%1Row_%2").arg(list).arg(row)).isEmpty())
            ++row;
        return row;
    }
    // What keeps such a list from showing at least its first rows whole, or
    // all of a shorter one, with no row cut: empty when nothing does.
    QString shortOfLeadingRows(const QString &list, int leastRows)
    {
        QStringList cut;
        const int whole = wholeRowsShown(list, cut);
        const int held = rowsHeld(list);
        if (whole >= std::min(leastRows, held) && held > 0 && cut.isEmpty())
            return {};
        return QStringLiteral("%1 shows %2 of its %3 rows whole, of at least %4%5")
            .arg(list)
            .arg(whole)
            .arg(held)
            .arg(leastRows)
            .arg(cut.isEmpty() ? QString() : QStringLiteral(", cut: ") + cut.join(QLatin1String(", ")));
    }
    // The tooltip the pointer has called up, as the player reads it: its box
    // in the window, its text, the width its label needs for the text on one
    // line and the width it has, and how many of the box's pixels stand out
    // from its ground, where its text is drawn.
    struct TShownTooltip {
        QRect box;
        QString text;
        double naturalWidth = 0;
        double labelWidth = 0;
        int inkPixels = 0;
    };
    TShownTooltip shownTooltip()
    {
        TShownTooltip shown;
        const QStringList rect = runDriverCommand(QStringLiteral("tooltip")).split(QLatin1Char(' '));
        const QString reading = runDriverCommand(QStringLiteral("tooltiptext"));
        const int bar = reading.indexOf(QLatin1Char('|'));
        if (rect.size() != 6 || bar < 0)
            return shown;
        shown.box =
            QRectF(rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble())
                .toRect();
        const QStringList widths = reading.left(bar).split(QLatin1Char(' '));
        shown.naturalWidth = widths.value(0).toDouble();
        shown.labelWidth = widths.value(1).toDouble();
        shown.text = reading.mid(bar + 1);
        // Inside its border, the ground is the colour most pixels show.
        const QImage grab = grabWindow().copy(shown.box.adjusted(2, 2, -2, -2));
        std::map<QRgb, int> counts;
        for (int y = 0; y < grab.height(); ++y) {
            for (int x = 0; x < grab.width(); ++x)
                ++counts[grab.pixel(x, y)];
        }
        if (counts.empty())
            return shown;
        const QColor ground(std::max_element(counts.begin(), counts.end(), [](const auto &a, const auto &b) {
            return a.second < b.second;
        })->first);
        for (const auto &[rgb, count] : counts) {
            const QColor colour(rgb);
            if (std::abs(colour.red() - ground.red()) + std::abs(colour.green() - ground.green()) +
                    std::abs(colour.blue() - ground.blue()) >
                120)
                shown.inkPixels += count;
        }
        return shown;
    }

    // How much of the item's outline, a pixel inside its edge, stands out
    // from the ground a few pixels outside it, in parts of 1: a field the
    // player writes into shows where it is by its frame.
    double framedShare(const QString &item)
    {
        const QImage shown = grabWindow();
        const QRect rect = itemRect(item).toRect();
        if (shown.isNull() || rect.width() < 10 || rect.height() < 10)
            return 0.0;
        const auto differs = [&](const QPoint &edge, const QPoint &outside) {
            const QColor a = shown.pixelColor(edge);
            const QColor b = shown.pixelColor(outside);
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                std::abs(a.blue() - b.blue()) >
                60;
        };
        int framed = 0;
        int points = 0;
        for (int x = rect.left() + 4; x < rect.right() - 4; x += 2) {
            framed += differs({ x, rect.top() }, { x, rect.top() - 3 }) ? 1 : 0;
            framed += differs({ x, rect.bottom() }, { x, rect.bottom() + 3 }) ? 1 : 0;
            points += 2;
        }
        for (int y = rect.top() + 4; y < rect.bottom() - 4; y += 2) {
            framed += differs({ rect.left(), y }, { rect.left() - 3, y }) ? 1 : 0;
            framed += differs({ rect.right(), y }, { rect.right() + 3, y }) ? 1 : 0;
            points += 2;
        }
        return static_cast<double>(framed) / points;
    }

    // Whether the item stands whole in the content of the shown dialog as
    // it is laid out, not scrolled: neither cut off at the content's edge nor
    // out of sight below it until the player scrolls.
    bool standsInSightUnscrolled(const QString &item)
    {
        const QString content = QStringLiteral("dialogContentScroller@0");
        const QRectF shown = itemRect(item);
        return property(content + QStringLiteral(" contentY")) == QLatin1String("0") && !shown.isEmpty() &&
            itemRect(content).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown);
    }
    // A place as a failure message gives it: "x,y widthxheight".
    static std::string rectText(const QRectF &rect)
    {
        return QStringLiteral("%1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height())
            .toStdString();
    }

    // Where a field of the player's floor shows on the minimap, in the
    // window: the crosshair marks the centre of the player's field, each
    // field is pixelsPerField wide.
    QPoint minimapPixelOf(int x, int y, int pixelsPerField = 1)
    {
        const QRectF minimap = itemRect(QStringLiteral("minimap"));
        const dravo::testserver::TWorldPosition player = m_world.playerPosition();
        const QPoint crosshair(property(QStringLiteral("minimap crosshairX")).toInt(),
            property(QStringLiteral("minimap crosshairY")).toInt());
        const int toFieldStart = (pixelsPerField + 1) / 2;
        const QPoint playerField = crosshair - QPoint(toFieldStart, toFieldStart);
        return minimap.topLeft().toPoint() + playerField +
            QPoint((x - player.x) * pixelsPerField + pixelsPerField / 2,
                (y - player.y) * pixelsPerField + pixelsPerField / 2);
    }

    // The window as the player sees it now.
    QImage grabWindow()
    {
        const QString path = m_root.filePath(QStringLiteral("grab-%1.png").arg(m_commandsGiven + 1));
        return runDriverCommand(QStringLiteral("grab ") + path) == QLatin1String("ok") ? QImage(path)
                                                                                       : QImage();
    }

    // Where the item's text shows in the link colour, #20a0ff, in the
    // window; empty until some of it does.
    QRect linkColouredArea(const QString &item)
    {
        const auto isLinkColoured = [](QRgb pixel) {
            return qBlue(pixel) > 0xd0 && std::abs(qRed(pixel) - 0x20) < 0x30 &&
                std::abs(qGreen(pixel) - 0xa0) < 0x30;
        };
        const QRect text = itemRect(item).toAlignedRect();
        const QImage window = grabWindow();
        QRect link;
        for (int y = std::max(0, text.top()); y <= text.bottom() && y < window.height(); ++y) {
            for (int x = std::max(0, text.left()); x <= text.right() && x < window.width(); ++x) {
                if (isLinkColoured(window.pixel(x, y)))
                    link |= QRect(x, y, 1, 1);
            }
        }
        return link;
    }
    // Whether a click in the middle of the item's link, as linkColouredArea
    // finds it, opens the page: without a browser, the client tells its address.
    bool clickOnLinkOpens(const QString &item, const QRect &link, const QString &address)
    {
        const QRect text = itemRect(item).toAlignedRect();
        return runDriverCommand(QStringLiteral("click %1 %2 %3")
                                    .arg(item)
                                    .arg(link.center().x() - text.left())
                                    .arg(link.center().y() - text.top())) == QLatin1String("ok") &&
            waitUntil([&] { return texts(QStringLiteral("dialogPlaceholder")).contains(address); });
    }

    // The colours an object may show: one per sprite of its picture.
    std::set<QRgb> objectColours(const char *typeName) const
    {
        const quint16 typeID = dravo::worldobjects::findObjectType(QLatin1String(typeName))->id;
        return spriteColours(
            typeID, [](const auto &appearances) -> const auto & { return appearances.object(); });
    }
    // The colours a creature of this look may show.
    std::set<QRgb> outfitColours(quint16 lookType) const
    {
        return spriteColours(
            lookType, [](const auto &appearances) -> const auto & { return appearances.outfit(); });
    }

    TLoginServiceTestServer m_service;
    // The client asks for the news a second after entering the world; a
    // failure to get them would take the status line over from whatever a
    // test reads there.
    httptest::TClientWebService m_web;
    TGameserverTestServer m_server;
    TScriptedWorld m_world;
    EAssetSet m_assets;
    int m_commandsGiven = 0;
    bool m_hoverEffects = false;
    int m_killAtRestoredFile = 0;

private:
    // One colour per sprite of the appearance with this id in a list of the
    // generated appearances.
    template<typename TList>
    std::set<QRgb> spriteColours(quint32 id, TList list) const
    {
        QFile file(QDir(baseDirectory()).filePath(QStringLiteral("assets/appearances.dat")));
        dravo::protobuf::appearances::Appearances appearances;
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        appearances.ParseFromArray(bytes.constData(), bytes.size());
        std::set<QRgb> colours;
        for (const auto &appearance : list(appearances)) {
            if (appearance.id() != id)
                continue;
            for (const auto &group : appearance.frame_group()) {
                for (const std::uint32_t sprite : group.sprite_info().sprite_id())
                    colours.insert(QColor::fromRgb(dravo::assetgenerator::colorForSpriteID(sprite)).rgb());
            }
        }
        return colours;
    }
};

} // namespace clienttest
