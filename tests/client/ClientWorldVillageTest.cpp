// The real client program in the scripted village: the player walks down
// the stairs of a house into its cellar and up again, and the world's
// positions and the map window's pixels follow it floor by floor.
#include "ClientLoggingRules.h"
#include "ClientWorldMapWindowFixture.h"
#include "SpritesheetImage.h"
#include "WorldObjectTypes.h"
#include "appearances.pb.h"

#include <QColor>
#include <QDir>
#include <QtEndian>

namespace {

using dravo::testserver::TWorldPosition;

TWorldPosition inVillage(int x, int y, int z = 7)
{
    return { 32000 + x, 32000 + y, z };
}

class ClientWorldVillageTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    ClientWorldVillageTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The client reports each position the server gave its player; the
    // monsters stand still, so that the pixels stay put.
    void SetUp() override
    {
        ClientWorldMapWindowFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    // The colour an object shows on a field: each sprite of the set is one
    // colour that names it, and a ground's variant follows the field.
    QColor objectColour(const char *typeName, const TWorldPosition &field) const
    {
        QFile file(QDir(baseDirectory()).filePath(QStringLiteral("assets/appearances.dat")));
        dravo::protobuf::appearances::Appearances appearances;
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        appearances.ParseFromArray(bytes.constData(), bytes.size());
        const quint16 typeID = dravo::worldobjects::findObjectType(QLatin1String(typeName))->id;
        for (const auto &object : appearances.object()) {
            if (object.id() != typeID)
                continue;
            const auto &info = object.frame_group(0).sprite_info();
            const int width = static_cast<int>(info.pattern_width());
            const int height = static_cast<int>(info.pattern_height());
            const int index = (field.y % height) * width + field.x % width;
            return QColor::fromRgb(dravo::assetgenerator::colorForSpriteID(info.sprite_id(index)));
        }
        return {};
    }

    QColor shownAt(const QImage &grab, const TWorldPosition &field) const
    {
        return grab.pixelColor((m_mapWindow.topLeft() + fieldCentre(field.x, field.y)).toPoint());
    }

    // Waits until the map window shows these colours on these fields of the
    // player's floor.
    bool shows(const std::vector<std::pair<TWorldPosition, QColor>> &expected)
    {
        QImage grab;
        const bool shown = waitUntil([&] {
            grab = grabWindow();
            return !grab.isNull() && std::all_of(expected.begin(), expected.end(), [&](const auto &sample) {
                return shownAt(grab, sample.first) == sample.second;
            });
        });
        for (const auto &[field, colour] : expected) {
            if (!grab.isNull()) {
                EXPECT_EQ(shownAt(grab, field).name(), colour.name())
                    << field.x << "," << field.y << "," << field.z;
            }
        }
        return shown;
    }

    // One arrow key, and the world and the client agree where the player went.
    void walk(const char *key, const TWorldPosition &to)
    {
        ASSERT_EQ(runDriverCommand(QStringLiteral("key ") + QLatin1String(key)), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return m_world.playerPosition() == to; }))
            << key << " ends at " << m_world.playerPosition().x << "," << m_world.playerPosition().y << ","
            << m_world.playerPosition().z << "\n"
            << receivedOpcodes() << "\n"
            << m_output.toStdString();
        ASSERT_TRUE(waitForOutput(QStringLiteral("player position %1,%2,%3").arg(to.x).arg(to.y).arg(to.z)))
            << m_output.toStdString();
        m_playerX = to.x;
        m_playerY = to.y;
    }
};

TEST_F(ClientWorldVillageTest, ThePlayerWalksDownIntoTheCellarAndBackUp)
{
    const QColor black(Qt::black);
    m_world.placePlayer(inVillage(29, 38));
    m_playerX = inVillage(29, 38).x;
    m_playerY = inVillage(29, 38).y;
    enterTheWorld();
    ASSERT_TRUE(shows({ { inVillage(28, 38), objectColour("wooden floor", inVillage(28, 38)) } }))
        << "the house's floor beside the player";

    walk("Down", inVillage(29, 39));
    // The stairs at the next field lead down into the cellar below them.
    walk("Down", inVillage(29, 40, 8));
    EXPECT_TRUE(shows({ { inVillage(30, 40, 8), objectColour("cave floor", inVillage(30, 40, 8)) },
        { inVillage(25, 40, 8), black } }))
        << "the cellar's floor, and nothing beyond its walls";

    // The stairs up beside the arrival lead back into the house.
    walk("Down", inVillage(29, 41));
    EXPECT_TRUE(shows({ { inVillage(30, 41), objectColour("wooden floor", inVillage(30, 41)) },
        { inVillage(25, 41), objectColour("green grass", inVillage(25, 41)) } }))
        << "the house and the grass outside it again";

    walk("Right", inVillage(30, 41));
    EXPECT_EQ(m_world.playerPosition().z, 7);
}

// An arrow key pressed on the way of a clicked walk stops the path the world
// walks, and the world stops without a word: from there the key's step and
// every later one walk again. The world is two steps ahead of what the client
// shows when the key comes, as behind a slow connection: the key steps once
// from where the world stopped, not back to a field beside the shown one.
TEST_F(ClientWorldVillageTest, AnArrowKeyOnTheWayOfAClickedWalkWalksOn)
{
    constexpr quint8 GoPathOpcode = 100;
    constexpr quint8 StopOpcode = 105;
    m_world.placePlayer(inVillage(21, 25));
    m_playerX = inVillage(21, 25).x;
    m_playerY = inVillage(21, 25).y;
    // Two steps down the way the world holds the rest of the path until the
    // client says more, and the client hears of neither step before the key;
    // then it walks at its usual pace again.
    const TWorldPosition onTheWay = inVillage(21, 27);
    constexpr int HeldForAnHour = 60 * 60 * 1000;
    constexpr int UsualStepInterval = 100;
    const QMetaObject::Connection holding =
        QObject::connect(&m_world, &TScriptedWorld::playerMoved, [this, onTheWay](TWorldPosition position) {
            if (position.y >= onTheWay.y)
                m_world.setStepInterval(HeldForAnHour);
        });
    enterTheWorld();

    const TWorldPosition target = inVillage(21, 30);
    m_world.holdUnaskedMessages();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 left").arg(at(target.x, target.y))), "ok");
    ASSERT_TRUE(waitUntil([&] { return m_world.playerPosition().y >= onTheWay.y; }))
        << receivedOpcodes() << m_output.toStdString();
    QObject::disconnect(holding);
    // West, away from the sign east of the way.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Left")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(StopOpcode) == 1; }))
        << receivedOpcodes() << m_output.toStdString();
    m_world.releaseUnaskedMessages();
    m_world.setStepInterval(UsualStepInterval);
    const TWorldPosition stopped = m_world.playerPosition();
    ASSERT_LT(stopped.y, target.y) << "the path was cut short";

    // The key asked for the field west of where the world stopped: it walks
    // there, and the next keys walk from it.
    ASSERT_TRUE(waitUntil([&] { return m_world.playerPosition().x == stopped.x - 1; }))
        << receivedOpcodes() << m_output.toStdString();
    const TWorldPosition turned = m_world.playerPosition();
    // One step: no path back to a field beside the one the client showed.
    EXPECT_EQ(framesWithOpcode(GoPathOpcode), 1) << receivedOpcodes();
    ASSERT_TRUE(
        waitForOutput(QStringLiteral("player position %1,%2,%3").arg(turned.x).arg(turned.y).arg(turned.z)));
    walk("Right", { turned.x + 1, turned.y, turned.z });
    walk("Up", { turned.x + 1, turned.y - 1, turned.z });
}

// A classic right click attacks the rat, which fights back until it dies into
// a corpse the map shows; the corpse's menu opens it, and the world has the
// use of the corpse by its place, type and stack position.
TEST_F(ClientWorldVillageTest, ThePlayerKillsARatAndOpensItsCorpse)
{
    constexpr quint8 UseObjectOpcode = 130;
    const TWorldPosition rat = inVillage(52, 20);
    const quint32 ratID = m_world.creatureNamed(QStringLiteral("Rat"));
    ASSERT_TRUE(m_world.creaturePosition(ratID) == rat);
    m_world.placePlayer(inVillage(51, 20));
    m_playerX = inVillage(51, 20).x;
    m_playerY = inVillage(51, 20).y;
    m_world.setCombatInterval(50);
    m_world.setRespawnDelay(0);
    useControlScheme(0);
    enterTheWorld();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(rat.x, rat.y))), "ok");
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(clienttest::AttackOpcode) == 1; }))
        << receivedOpcodes();
    ASSERT_TRUE(waitUntil([&] { return !m_world.isAlive(ratID); })) << m_output.toStdString();
    ASSERT_EQ(
        m_world.objectsAt(rat).back(), dravo::worldobjects::findObjectType(QStringLiteral("dead rat"))->id);
    // A step aside, the corpse still in reach.
    walk("Up", inVillage(51, 19));
    EXPECT_TRUE(shows({ { rat, objectColour("dead rat", rat) } })) << "the corpse lies where the rat died";

    ASSERT_EQ(
        runDriverCommand(QStringLiteral("modclick mapWindow %1 right ctrl").arg(at(rat.x, rat.y))), "ok");
    QString menu;
    ASSERT_TRUE(waitUntil([&] {
        menu = runDriverCommand(QStringLiteral("menu"));
        return !menu.startsWith(QLatin1String("error"));
    })) << menu.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_open_new_window")), "ok") << menu.toStdString();
    ASSERT_TRUE(waitUntil([&] { return framesWithOpcode(UseObjectOpcode) == 1; })) << receivedOpcodes();
    QByteArray use;
    for (const auto &frame : m_server.frames()) {
        if (!frame.message.isEmpty() && static_cast<quint8>(frame.message.at(0)) == UseObjectOpcode)
            use = frame.message;
    }
    // Opcode, x, y, floor, type id, stack position.
    ASSERT_GE(use.size(), 9);
    EXPECT_EQ(qFromLittleEndian<quint16>(use.constData() + 1), rat.x);
    EXPECT_EQ(qFromLittleEndian<quint16>(use.constData() + 3), rat.y);
    EXPECT_EQ(qFromLittleEndian<quint16>(use.constData() + 6),
        dravo::worldobjects::findObjectType(QStringLiteral("dead rat"))->id);
    EXPECT_EQ(static_cast<quint8>(use.at(8)), 1) << "right above the ground";
    EXPECT_EQ(runDriverCommand(QStringLiteral("property mapWindowPane visible")), QStringLiteral("true"))
        << "the client stays in the world with the opened corpse";
}

// A whole evening as a player has it: into the village, a few dialogs opened
// and closed, logged out through the button bar, the list of characters
// closed and the program left through the start screen's own button. The
// program ends by itself, with nothing left running, no window left undeleted
// and no fault on its way out (the sanitized suite runs the same program with
// its checks at exit).
TEST_F(ClientWorldVillageTest, AnEveningInTheVillageEndsWithTheProgramLeavingCleanly)
{
    enterTheWorld();
    if (HasFatalFailure())
        return;
    const auto shows = [this](const QString &object) {
        return waitUntil(
            [&] { return property(object + QStringLiteral(" visible")) == QLatin1String("true"); });
    };
    struct TDialogVisit {
        QStringList opening;
        QString shown;
        QString closing;
    };
    const TDialogVisit visits[] {
        { { "click buttonBarOptions 5 5" }, "optionsOkButton", "click optionsCancelButton 5 5" },
        { { "click buttonBarButton14 5 5" }, "cyclopediaDialog", "click cyclopediaClose 5 5" },
        { { "click buttonBarButton14 5 5", "click cyclopediaTab_4 5 5" }, "cyclopediaMap",
            "click cyclopediaClose 5 5" },
    };
    for (const TDialogVisit &visit : visits) {
        SCOPED_TRACE(visit.shown.toStdString());
        for (const QString &step : visit.opening)
            ASSERT_EQ(runDriverCommand(step), QStringLiteral("ok")) << step.toStdString();
        ASSERT_TRUE(shows(visit.shown)) << m_output.toStdString();
        ASSERT_EQ(runDriverCommand(visit.closing), QStringLiteral("ok"));
    }

    ASSERT_TRUE(pressButtonBarButton(QStringLiteral("buttonBarLogout"))) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Return")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("characterTable"))) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Escape")), QStringLiteral("ok"));
    ASSERT_TRUE(shows(QStringLiteral("exitButton"))) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click exitButton 5 5")), QStringLiteral("ok"));

    waitForExit();
    expectACleanExit();
}

} // namespace
