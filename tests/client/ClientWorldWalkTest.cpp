// The player walks in the scripted world with the real client program: the
// arrow keys become step messages, the world moves the player and sends the
// fields that come into view, and the client's own idea of the player's
// position follows. A click on the map or the minimap walks around stairs
// that lead elsewhere.
#include "ClientDemoFixture.h"
#include "ClientLoggingRules.h"
#include "ClientWorldFixture.h"

#include <set>

namespace {

constexpr quint8 GoEastOpcode = 102;
constexpr quint8 GoSouthOpcode = 103;
constexpr quint8 GoPathOpcode = 100;

class ClientWorldWalkTest : public clienttest::ClientWorldFixture {
protected:
    // The client reports where the world puts the player.
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };

    static QString reportedPosition(int x, int y, int z)
    {
        return QStringLiteral("player position %1,%2,%3").arg(x).arg(y).arg(z);
    }
};

TEST_F(ClientWorldWalkTest, TheArrowKeysWalkThePlayerAndTheClientFollows)
{
    enterTheGameScreen();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key Right")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GoEastOpcode) >= 1; })) << m_output.toStdString();
    ASSERT_TRUE(waitUntil([this] {
        return m_world.playerPosition() == dravo::testserver::TWorldPosition { 101, 100, 7 };
    }));
    EXPECT_TRUE(waitForOutput(reportedPosition(101, 100, 7))) << m_output.toStdString();

    EXPECT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return framesWithOpcode(GoSouthOpcode) >= 1; })) << m_output.toStdString();
    EXPECT_TRUE(waitForOutput(reportedPosition(101, 101, 7))) << m_output.toStdString();
    EXPECT_EQ(framesWithOpcode(GoEastOpcode), 1) << "one press, one step";
}

// A click that walks the player from the field south of the cellar stairs,
// in the house south-east of the square, to a field of the same floor. The
// minimap knows the way to the square once the player has walked it, into
// the house; the map window is clicked with the player standing where she
// entered the world, the map at rest.
struct TClickWalkCase {
    const char *label;
    bool onTheMinimap;
    int targetX;
    int targetY;
};

void PrintTo(const TClickWalkCase &row, std::ostream *os)
{
    *os << row.label;
}

class ClientWorldClickWalkTest : public clienttest::ClientDemoFixture,
                                 public ::testing::WithParamInterface<TClickWalkCase> {
protected:
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };
};

TEST_P(ClientWorldClickWalkTest, APathGoesAroundTheCellarStairs)
{
    using dravo::testserver::TWorldPosition;
    const TClickWalkCase &row = GetParam();
    const TWorldPosition southOfTheStairs { 32029, 32041, 7 };
    m_world.setRoamInterval(0);
    if (!row.onTheMinimap) {
        m_world.placePlayer(southOfTheStairs);
        m_playerX = southOfTheStairs.x;
        m_playerY = southOfTheStairs.y;
    }
    std::set<int> floors;
    QObject::connect(&m_world, &TScriptedWorld::playerMoved,
        [&floors](const TWorldPosition &position) { floors.insert(position.z); });
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());

    const TWorldPosition target { row.targetX, row.targetY, 7 };
    if (row.onTheMinimap) {
        // From the square to the lane, along it to the house's door, in,
        // and round to the field south of the stairs.
        for (const auto &[key, steps] : std::vector<std::pair<const char *, int>> {
                 { "Down", 5 }, { "Right", 10 }, { "Down", 11 }, { "Left", 2 } })
            ASSERT_TRUE(walk(QLatin1String(key), steps)) << m_output.toStdString();
        ASSERT_EQ(m_world.playerPosition(), southOfTheStairs);
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("minimap crosshairVisible")) == QLatin1String("true");
        }));
        const QPoint pixel =
            minimapPixelOf(target.x, target.y) - itemRect(QStringLiteral("minimap")).topLeft().toPoint();
        ASSERT_TRUE(ok(QStringLiteral("click minimap %1 %2 left").arg(pixel.x()).arg(pixel.y())));
    } else {
        ASSERT_TRUE(ok(QStringLiteral("click mapWindow %1 left").arg(at(target.x, target.y))));
    }
    const auto arrived = [&] { return m_world.playerPosition() == target; };
    EXPECT_TRUE(waitUntil([&] { return arrived() || floors.count(8) > 0; })) << m_output.toStdString();
    EXPECT_EQ(floors, std::set<int> { 7 }) << "the path went down the stairs";
    const TWorldPosition end = m_world.playerPosition();
    EXPECT_TRUE(arrived()) << "the walk ended on " << end.x << "," << end.y << "," << end.z;
}

// In the cellar the minimap shows its floor; switched with its floor bar to
// the ground floor, a click on the square cannot walk there and says why:
// the player must first go up. Nothing is sent to the world.
class ClientWorldMinimapFloorWalkTest : public clienttest::ClientDemoFixture {
protected:
    clienttest::TClientLoggingRules m_loggingRules { "movement.debug=true" };
};

TEST_F(ClientWorldMinimapFloorWalkTest, AClickOnTheFloorAboveTellsThePlayerToGoUpstairs)
{
    using dravo::testserver::TWorldPosition;
    m_world.setRoamInterval(0);
    m_world.placePlayer({ 32030, 32040, 7 });
    m_playerX = 32030;
    m_playerY = 32040;
    enterTheVillage();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(stepOnto(QStringLiteral("Left"), 32029, 32040, 8)) << m_output.toStdString();
    ASSERT_TRUE(waitUntil(
        [this] { return property(QStringLiteral("minimap crosshairVisible")) == QLatin1String("true"); }));
    const QPoint square =
        minimapPixelOf(32022, 32016) - itemRect(QStringLiteral("minimap")).topLeft().toPoint();
    ASSERT_TRUE(ok(QStringLiteral("click minimap %1 %2 left").arg(square.x()).arg(square.y())));
    EXPECT_TRUE(theStatusLineSays(QStringLiteral("There is no way.")));

    ASSERT_TRUE(ok(QStringLiteral("click minimapLayersSlider 5 2 left")));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("minimap crosshairVisible")) == QLatin1String("false");
    })) << "the minimap shows the ground floor";
    const int stepsBefore = framesWithOpcode(GoPathOpcode);
    ASSERT_TRUE(ok(QStringLiteral("click minimap %1 %2 left").arg(square.x()).arg(square.y())));
    EXPECT_TRUE(theStatusLineSays(QStringLiteral("First go upstairs.")));
    EXPECT_EQ(framesWithOpcode(GoPathOpcode), stepsBefore);
    EXPECT_EQ(m_world.playerPosition(), (TWorldPosition { 32029, 32040, 8 }));
}

INSTANTIATE_TEST_SUITE_P(ClickWalk, ClientWorldClickWalkTest,
    ::testing::Values(TClickWalkCase { "MinimapClickOnTheSquare", true, 32021, 32030 },
        TClickWalkCase { "MapClickBeyondTheStairs", false, 32029, 32039 }),
    [](const ::testing::TestParamInfo<TClickWalkCase> &info) { return std::string(info.param.label); });

} // namespace
