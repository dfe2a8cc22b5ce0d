// The real client program shows the scripted world in its map window and
// turns clicks and drags on it into the messages the world receives.
#include "AppearancesWriter.h"
#include "ClientWorldMapWindowFixture.h"
#include "SpritesheetImage.h"

#include <QColor>

namespace {

using clienttest::AttackOpcode;

constexpr quint8 GoPathOpcode = 100;
constexpr quint8 GoNorthWestOpcode = 109;
constexpr quint8 MoveObjectOpcode = 120;
constexpr quint8 UseOnCreatureOpcode = 132;
constexpr quint8 LookOpcode = 140;

class ClientWorldMapTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    QColor shownAt(const QImage &grab, int x, int y) const
    {
        return grab.pixelColor((m_mapWindow.topLeft() + fieldCentre(x, y)).toPoint());
    }

    int framesWithOpcodeIn(quint8 first, quint8 last) const
    {
        int count = 0;
        for (const auto &frame : m_server.frames()) {
            const auto opcode = frame.message.isEmpty() ? 0 : static_cast<quint8>(frame.message.at(0));
            count += opcode >= first && opcode <= last;
        }
        return count;
    }
};

TEST_F(ClientWorldMapTest, TheWorldIsDrawnAroundThePlayer)
{
    enterTheWorld();
    // The map is drawn from the frame after it arrived.
    QImage grab;
    ASSERT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && shownAt(grab, 101, 102) == Grass;
    })) << (grab.isNull() ? std::string("no grab") : shownAt(grab, 101, 102).name().toStdString())
        << m_output.toStdString();
    EXPECT_EQ(shownAt(grab, 101, 102), Grass);
    EXPECT_EQ(shownAt(grab, 103, 97), Stone) << "the stone patch north-east of the start";
    const QColor player = shownAt(grab, 100, 100);
    EXPECT_NE(player, Grass) << "the player's outfit covers its field";
    EXPECT_NE(player, QColor(Qt::black));
}

TEST_F(ClientWorldMapTest, ClassicClicksLookAndAttack)
{
    useControlScheme(0);
    enterTheWorld();

    ASSERT_EQ(runDriverCommand(QStringLiteral("modclick mapWindow %1 left shift").arg(at(101, 102))), "ok");
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(LookOpcode) == 1; })) << receivedOpcodes();

    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(103, 100))), "ok");
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(AttackOpcode) == 1; }))
        << "the rat is attacked: " << receivedOpcodes();
}

TEST_F(ClientWorldMapTest, ASmartLeftClickOnTheRatAttacksIt)
{
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 left").arg(at(103, 100))), "ok");
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(AttackOpcode) == 1; })) << receivedOpcodes();
    EXPECT_EQ(framesWithOpcodeIn(GoPathOpcode, GoNorthWestOpcode), 0) << "no step towards it";
}

TEST_F(ClientWorldMapTest, ASmartLeftClickOnAFreeFieldWalksThereOnOnePath)
{
    enterTheWorld();
    // The farthest field east the map window shows (seven from the player;
    // one more lies outside it), with the rat on the way.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 left").arg(at(107, 100))), "ok");
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GoPathOpcode) >= 1; }))
        << receivedOpcodes() << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        return m_world.playerPosition() == dravo::testserver::TWorldPosition { 107, 100, 7 };
    })) << receivedOpcodes();
    EXPECT_EQ(framesWithOpcode(GoPathOpcode), 1) << receivedOpcodes();
    EXPECT_EQ(framesWithOpcodeIn(GoPathOpcode + 1, GoNorthWestOpcode), 0) << "no single steps";

    // The client follows: the map scrolls with the player, who stays in the
    // middle of it.
    m_playerX = 107;
    QImage grab;
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && shownAt(grab, 103, 97) == Stone && shownAt(grab, 100, 100) == Grass;
    })) << (grab.isNull() ? std::string("no grab") : shownAt(grab, 103, 97).name().toStdString());
    const QColor player = shownAt(grab, 107, 100);
    EXPECT_NE(player, Grass) << "the player's outfit covers its new field";
    EXPECT_NE(player, QColor(Qt::black));
}

TEST_F(ClientWorldMapTest, ARopeUsedWithTheRatIsUsedOnIt)
{
    m_world.placeObject({ 99, 101, 7 }, dravo::assetgenerator::generatedappearances::Rope);
    useControlScheme(0);
    enterTheWorld();
    // A classic right click uses the rope with something: the client asks for
    // a target, and the left click on the rat picks it.
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 right").arg(at(99, 101))), "ok");
    ASSERT_EQ(runDriverCommand(QStringLiteral("click mapWindow %1 left").arg(at(103, 100))), "ok");
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(UseOnCreatureOpcode) == 1; }))
        << receivedOpcodes() << m_output.toStdString();
    EXPECT_EQ(framesWithOpcode(AttackOpcode), 0) << "the click picked a target, it did not attack";
}

TEST_F(ClientWorldMapTest, DraggingTheRatToAnotherFieldSendsOneMove)
{
    enterTheWorld();
    ASSERT_EQ(runDriverCommand(QStringLiteral("drag mapWindow %1 %2").arg(at(103, 100), at(103, 101))), "ok");
    EXPECT_TRUE(waitUntil([this] { return framesWithOpcode(MoveObjectOpcode) == 1; }))
        << m_output.toStdString();
    // One more command answered: the client has handled the whole drag by then.
    runDriverCommand(QStringLiteral("property mapWindowPane visible"));
    EXPECT_EQ(framesWithOpcode(MoveObjectOpcode), 1);
}

} // namespace
