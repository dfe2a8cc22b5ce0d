// The real client program in the scripted village opens the cyclopedia's map
// tab: it draws the village's picture around the player, from the tab and
// from the minimap's map button; the village square, the sub-area under the
// mouse, lights up over it, and a click selects it for the panel.
#include "ClientWorldMapWindowFixture.h"
#include "VillageMapPicture.h"

#include <QColor>

#include <functional>

namespace {

using dravo::testserver::TWorldPosition;

// Where the village's picture ends, the map shows its surface colour.
const QColor Surface = clienttest::MapSurface;

// Near enough for fields the map shrinks to two pixels each.
constexpr int Tolerance = 45;

class ClientWorldCyclopediaMapTest : public clienttest::ClientWorldMapWindowFixture {
protected:
    ClientWorldCyclopediaMapTest()
        : ClientWorldMapWindowFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    // The item's rectangle in the window; empty until it is shown.
    QRectF rectOf(const QString &item)
    {
        const QStringList rect = runDriverCommand(QStringLiteral("rect ") + item).split(QLatin1Char(' '));
        if (rect.size() != 4)
            return QRectF();
        return QRectF(
            rect.at(0).toDouble(), rect.at(1).toDouble(), rect.at(2).toDouble(), rect.at(3).toDouble());
    }

    QRectF mapRect() { return rectOf(QStringLiteral("cyclopediaMap")); }

    // The map's rectangle once it is shown at its size; empty when it is not.
    QRectF shownMap()
    {
        QRectF map;
        waitUntil([&] {
            map = mapRect();
            return map.width() > 100 && map.height() > 100;
        });
        return map.width() > 100 && map.height() > 100 ? map : QRectF();
    }

    void openTheMapTab() { openTheCyclopediaTab(4); }
};

TEST_F(ClientWorldCyclopediaMapTest, TheMapIsDrawnAroundThePlayerAndTheSubAreaUnderTheMouseLightsUp)
{
    enterTheWorld();
    openTheMapTab();
    if (HasFatalFailure())
        return;
    const QRectF map = shownMap();
    ASSERT_FALSE(map.isEmpty()) << runDriverCommand(QStringLiteral("rect cyclopediaMap")).toStdString();

    // At a sixteenth of the game's scale a field is two pixels wide; the
    // player's field lies at the centre, inside the square, which reaches 18
    // fields east of it; far to the west of it the village's picture ends.
    const QPointF centre = map.center();
    const QPoint inTheSquare = (centre + QPointF(2 * 8, 0)).toPoint();
    const QPoint farWest = (centre - QPointF(2 * 40, 0)).toPoint();
    QImage before;
    ASSERT_TRUE(waitUntil([&] {
        before = grabWindow();
        return !before.isNull() && before.pixelColor(inTheSquare) != Surface &&
            before.pixelColor(farWest) == Surface;
    })) << "the map around the player is drawn: "
        << (before.isNull() ? std::string("no grab") : before.pixelColor(inTheSquare).name().toStdString())
        << m_output.toStdString();
    const QColor unlit = before.pixelColor(inTheSquare);
    const QColor west = before.pixelColor(farWest);

    const QPointF inMap = centre - map.topLeft();
    ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaMapMouseArea %1 %2")
                                   .arg(qRound(inMap.x()))
                                   .arg(qRound(inMap.y()))),
        QStringLiteral("ok"));
    QImage lit;
    EXPECT_TRUE(waitUntil([&] {
        lit = grabWindow();
        return !lit.isNull() && lit.pixelColor(inTheSquare) != unlit;
    })) << "the square lights up: "
        << unlit.name().toStdString();
    EXPECT_GT(lit.pixelColor(inTheSquare).red(), unlit.red())
        << "in yellow: " << lit.pixelColor(inTheSquare).name().toStdString();
    EXPECT_EQ(lit.pixelColor(farWest), west) << "outside the square nothing changes";

    // The click selected the square: the panel beside the map names it, and
    // the square stays lit after the mouse has left.
    EXPECT_TRUE(waitUntil([&] {
        return runDriverCommand(QStringLiteral("property cyclopediaMapSelectionName text")) ==
            QLatin1String("Village Square");
    })) << runDriverCommand(QStringLiteral("property cyclopediaMapSelectionName text")).toStdString();
    EXPECT_EQ(runDriverCommand(QStringLiteral("property cyclopediaMapSelectionPanel visible")),
        QStringLiteral("true"));
}

// The map opens on the player's field from the cyclopedia's tab and from the
// minimap's map button; either way it draws the village's own picture: the
// fields around the player in the colours the picture gives them.
TEST_F(ClientWorldCyclopediaMapTest, TheVillagesPictureIsDrawnFromTheTabAndFromTheMinimapsMapButton)
{
    enterTheWorld();
    if (HasFatalFailure())
        return;
    const TWorldPosition player = m_world.playerPosition();
    // Blocks of fields of one ground: grass west of the temple, the
    // square's cobblestones, the river.
    const QRect blocks[] = { { 32001, 32014, 4, 4 }, { 32019, 32030, 4, 4 }, { 32044, 32010, 3, 4 } };
    struct TOpening {
        const char *name;
        std::function<void()> open;
    };
    const TOpening openings[] = { { "the cyclopedia's map tab", [this] { openTheMapTab(); } },
        { "the minimap's map button", [this] {
             ASSERT_EQ(runDriverCommand(QStringLiteral("click minimapCyclopediaMapButton 5 5")),
                 QStringLiteral("ok"));
         } } };
    for (const TOpening &opening : openings) {
        SCOPED_TRACE(opening.name);
        opening.open();
        if (HasFatalFailure())
            return;
        const QRectF map = shownMap();
        ASSERT_FALSE(map.isEmpty());
        for (const QRect &block : blocks) {
            // Two pixels a field around the player's field in the middle;
            // the block's edge pixels are left out.
            const QPoint topLeft =
                map.center().toPoint() + 2 * (block.topLeft() - QPoint(player.x, player.y));
            const QRect shownAt(topLeft, QSize(2 * block.width() - 2, 2 * block.height() - 2));
            const QColor drawn = clienttest::villagePictureColour(block);
            QColor shown;
            EXPECT_TRUE(waitUntil([&] {
                const QImage grab = grabWindow();
                shown = grab.isNull() ? QColor() : clienttest::meanColour(grab, shownAt);
                return clienttest::isNearColour(shown, drawn, Tolerance);
            })) << block.x()
                << "," << block.y() << " shows " << shown.name().toStdString() << ", the picture "
                << drawn.name().toStdString();
        }
        ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaClose 5 5")), QStringLiteral("ok"));
        ASSERT_TRUE(waitUntil([&] { return mapRect().isEmpty(); }));
    }
}

TEST_F(ClientWorldCyclopediaMapTest, TheNavigationPanelDrawsTheCompassAndFoldsAwayForTheCharacter)
{
    enterTheWorld();
    openTheMapTab();
    if (HasFatalFailure())
        return;
    QRectF compass;
    ASSERT_TRUE(waitUntil([&] {
        compass = rectOf(QStringLiteral("cyclopediaMapCompass"));
        return compass.width() > 50;
    })) << runDriverCommand(QStringLiteral("texts cyclopediaMapInformation")).toStdString();
    // Below the display panel, in a low window the wheel over the column
    // brings it into sight, and back up the panel's caption above it.
    const QRectF column = rectOf(QStringLiteral("cyclopediaMapInformation"));
    const auto bringIntoSight = [&](const QString &item, const char *direction) {
        QRectF shown = rectOf(item);
        for (int notch = 0; notch < 10 && !column.contains(shown); ++notch) {
            ASSERT_EQ(
                runDriverCommand(
                    QStringLiteral("wheel cyclopediaMapInformation 10 10 %1").arg(QLatin1String(direction))),
                "ok");
            shown = rectOf(item);
        }
        ASSERT_TRUE(column.contains(shown))
            << item.toStdString() << " at " << rectText(shown) << " in " << rectText(column);
    };
    const auto bringTheCompassIntoSight = [&] {
        bringIntoSight(QStringLiteral("cyclopediaMapCompass"), "down");
        compass = rectOf(QStringLiteral("cyclopediaMapCompass"));
    };
    const auto clickTheCaption = [&] {
        bringIntoSight(QStringLiteral("cyclopediaMapNavigationPanelCaption"), "up");
        ASSERT_EQ(runDriverCommand(QStringLiteral("click cyclopediaMapNavigationPanelCaption 5 5")),
            QStringLiteral("ok"));
    };
    bringTheCompassIntoSight();
    if (HasFatalFailure())
        return;

    // Two points of the dial between its buttons, on opposite sides: the hand
    // of the time of day can cover only one of them.
    const QColor Dial(0x30, 0x30, 0x30);
    const auto dialShown = [&](const QImage &grab) {
        const QPointF centre = compass.center();
        const QPoint dial[] = { (centre + QPointF(21, 21)).toPoint(), (centre - QPointF(21, 21)).toPoint() };
        return std::any_of(std::begin(dial), std::end(dial),
            [&](const QPoint &point) { return grab.pixelColor(point) == Dial; });
    };
    QImage grab;
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && dialShown(grab);
    })) << (grab.isNull() ? std::string("no grab")
                          : grab.pixelColor(compass.center().toPoint()).name().toStdString());

    // A click on the caption folds the panel: the dial is gone, and the
    // character's settings keep it folded.
    clickTheCaption();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && !dialShown(grab);
    })) << "the folded panel still shows the compass";
    EXPECT_EQ(
        runDriverCommand(QStringLiteral("property cyclopediaMapCompass visible")), QStringLiteral("false"));
    EXPECT_EQ(runDriverCommand(QStringLiteral("property cyclopediaMapNavigationPanel expanded")),
        QStringLiteral("false"));

    clickTheCaption();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(waitUntil([&] {
        compass = rectOf(QStringLiteral("cyclopediaMapCompass"));
        return compass.width() > 50;
    }));
    bringTheCompassIntoSight();
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(waitUntil([&] {
        grab = grabWindow();
        return !grab.isNull() && dialShown(grab);
    })) << "unfolded, the compass is back";
}

} // namespace
