// The minimap panel of the real client in the scripted village: walking
// paints it, zoom and the compass rose move it, a marker set through the
// marker dialog is drawn on it, and after a restart the tiles and the marker
// come back from disk while a damaged tile file is set aside.
#include "ClientWorldFixture.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>
#include <QtMath>

namespace {

using dravo::testserver::TWorldPosition;

const QColor MinimapUnexplored(0, 0, 0);
// The marker strip's sixth symbol, as the graphics generator draws it.
constexpr int MarkerSymbol = 5;
const QRgb MarkerColour = QColor::fromHsv(MarkerSymbol * 360 / 20, 200, 230).rgb();

class ClientWorldMinimapTest : public clienttest::ClientWorldFixture {
protected:
    ClientWorldMinimapTest()
        : ClientWorldFixture(TScriptedWorld::villageFile(), EAssetSet::TestsWithWorlds)
    {
    }

    void SetUp() override
    {
        ClientWorldFixture::SetUp();
        m_world.setRoamInterval(0);
    }

    void enter(bool firstRun)
    {
        enterTheGameScreenInRun(firstRun);
        ASSERT_TRUE(waitUntil([this] {
            return property(QStringLiteral("minimap crosshairVisible")) == "true";
        })) << m_output.toStdString();
    }

    // Where a field of the village shows in the window.
    QPoint windowPixelOf(int x, int y, int pixelsPerField)
    {
        return minimapPixelOf(VillageX + x, VillageY + y, pixelsPerField);
    }

    // Waits until the minimap shows the colour on the village's field.
    bool showsOnMinimap(int x, int y, QRgb colour, int pixelsPerField = 1)
    {
        QRgb shown = 0;
        const bool reached = waitUntil([&] {
            const QImage grab = grabWindow();
            shown = grab.isNull() ? 0 : grab.pixel(windowPixelOf(x, y, pixelsPerField));
            return shown == colour;
        });
        if (!reached) {
            ADD_FAILURE() << "field " << x << "," << y << " shows " << QColor(shown).name().toStdString()
                          << ", not " << QColor(colour).name().toStdString();
        }
        return reached;
    }

    bool click(const QString &item, int x, int y, const char *button = "left")
    {
        return runDriverCommand(
                   QStringLiteral("click %1 %2 %3 %4").arg(item).arg(x).arg(y).arg(QLatin1String(button))) ==
            QLatin1String("ok");
    }

    // The minimap's files of this installation, by file name.
    QString minimapFile(const QString &name) const
    {
        QDirIterator files(m_root.path(), { name }, QDir::Files, QDirIterator::Subdirectories);
        return files.hasNext() ? files.next() : QString();
    }
};

TEST_F(ClientWorldMinimapTest, WalkingPaintsTheMinimapAndItsMarkersAndTilesOutliveARestart)
{
    enter(true);
    // The player stands on the square, (21, 25); the world shows rows 19 to
    // 32. The samples stand two columns west of the player, off the crosshair.
    EXPECT_TRUE(showsOnMinimap(19, 31, MinimapCobblestone.rgb()));
    EXPECT_TRUE(showsOnMinimap(19, 33, MinimapUnexplored.rgb()));

    // A step south brings row 33 into view, and the minimap paints it.
    ASSERT_EQ(runDriverCommand(QStringLiteral("key Down")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] { return m_world.playerPosition() == TWorldPosition { 32021, 32026, 7 }; }));
    EXPECT_TRUE(showsOnMinimap(19, 33, MinimapCobblestone.rgb()));

    // Zoomed in, each field is two pixels wide.
    ASSERT_TRUE(click(QStringLiteral("minimapZoomInButton"), 5, 5));
    EXPECT_TRUE(showsOnMinimap(27, 29, MinimapGrass.rgb(), 2));
    EXPECT_TRUE(showsOnMinimap(19, 31, MinimapCobblestone.rgb(), 2));

    // The rose's east edge scrolls six fields at this zoom, twelve pixels.
    const int crosshairX = property(QStringLiteral("minimap crosshairX")).toInt();
    ASSERT_TRUE(click(QStringLiteral("minimapRose"), 50, 27));
    EXPECT_TRUE(
        waitUntil([&] { return property(QStringLiteral("minimap crosshairX")).toInt() == crosshairX - 12; }));
    ASSERT_TRUE(click(QStringLiteral("minimapRose"), 27, 27));
    EXPECT_TRUE(
        waitUntil([&] { return property(QStringLiteral("minimap crosshairX")).toInt() == crosshairX; }));

    // A right click on the grass east of the square offers a marker; the
    // dialog sets it and the minimap draws its symbol on the field.
    const QPoint grass = windowPixelOf(27, 29, 2) - itemRect(QStringLiteral("minimap")).topLeft().toPoint();
    ASSERT_TRUE(click(QStringLiteral("minimap"), grass.x(), grass.y(), "right"));
    ASSERT_TRUE(waitUntil([this] {
        return runDriverCommand(QStringLiteral("menu")).contains(QLatin1String("Create Mark"));
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("choose context_create_mark")), QStringLiteral("ok"));
    ASSERT_TRUE(waitUntil([this] {
        return property(QStringLiteral("minimapMarkerTextField visible")) == "true";
    })) << m_output.toStdString();
    ASSERT_EQ(runDriverCommand(QStringLiteral("type minimapMarkerTextField Meadow")), QStringLiteral("ok"));
    ASSERT_TRUE(click(QStringLiteral("minimapMarkerSymbol%1").arg(MarkerSymbol), 5, 5));
    ASSERT_TRUE(click(QStringLiteral("minimapMarkerOkButton"), 5, 5));
    EXPECT_TRUE(showsOnMinimap(27, 29, MarkerColour, 2));

    // Back to one pixel per field, which the character's options keep.
    ASSERT_TRUE(click(QStringLiteral("minimapZoomOutButton"), 5, 5));
    EXPECT_TRUE(showsOnMinimap(19, 31, MinimapCobblestone.rgb()));

    // Logging out saves the tiles; the marker file follows its change.
    endTheRun([this] {
        return !minimapFile(QStringLiteral("Minimap_Color_32000_32000_7.png")).isEmpty() &&
            !minimapFile(QStringLiteral("minimapmarkers.bin")).isEmpty();
    });

    // A tile west of the village whose colour file is damaged on disk.
    const QString folder = QFileInfo(minimapFile(QStringLiteral("minimapmarkers.bin"))).path();
    const QString damaged = folder + QStringLiteral("/Minimap_Color_31744_32000_7.png");
    const QString cost = folder + QStringLiteral("/Minimap_WaypointCost_31744_32000_7.png");
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG\r\n\x1a\n not a picture");
        QImage costImage(256, 256, QImage::Format_Indexed8);
        costImage.setColorCount(256);
        costImage.fill(100);
        ASSERT_TRUE(costImage.save(cost, "PNG"));
    }

    enter(false);

    // A field seen in the first run and out of the world's view now comes
    // from the tile files.
    const int playerRow = m_world.playerPosition().y - VillageY;
    const int row = playerRow - 6 > 19 ? 19 : 33;
    ASSERT_TRUE(row == 19 || playerRow + 7 < 33) << "the player stands where both rows are in view";
    // Row 19 is the temple's stone floor, row 33 the square: the same grey.
    EXPECT_TRUE(showsOnMinimap(19, row, MinimapCobblestone.rgb()));
    EXPECT_TRUE(showsOnMinimap(27, 29, MarkerColour));

    EXPECT_TRUE(waitUntil([&] { return QFile::exists(damaged + QStringLiteral(".damaged")); }))
        << m_output.toStdString();
    EXPECT_FALSE(QFile::exists(damaged));
    EXPECT_TRUE(QFile::exists(cost + QStringLiteral(".damaged"))) << "the pair goes aside together";
    const QString log = m_output + readText(logPath());
    EXPECT_TRUE(log.contains(QRegularExpression(
        QStringLiteral("Failed to load minimap tile at coordinate \"?31744,32000,7\"? due to:"))))
        << log.toStdString();
}

} // namespace
