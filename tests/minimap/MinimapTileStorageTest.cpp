/*
 * Drives a TMinimapTileStorage by painting fields, reporting world map changes and answering its
 * load requests by hand, then checks pixels, costs and signals. A field belongs to the tile whose
 * origin is its position rounded down to multiples of 256, and its cost also goes into a mirror
 * read by world coordinate. A new tile asks for its files by signal; until the test reports
 * success or failure, it is neither evicted for another area nor saved. Change announcements wait
 * for the event loop, so tests call processEvents before counting them.
 */
#include "mapcoordinates/TWorldMapCuboid.h"
#include "minimap/tiles/IMinimapWorldMapStorage.h"
#include "minimap/tiles/TMinimapDataOfOneField.h"
#include "minimap/tiles/TMinimapTileStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using dravo::minimap::TMinimapDataOfOneField;
using dravo::minimap::TMinimapTileStorage;
using dravo::worldmap::TWorldMapCoordinate;
using dravo::worldmap::TWorldMapCuboid;
using dravo::worldmap::TWorldMapExtent;

// A world map that holds the fields the test gives it.
class TFakeWorldMap : public dravo::minimap::IMinimapWorldMapStorage {
public:
    TWorldMapCuboid storedVolume() const override { return volume; }
    bool hasField(const TWorldMapCoordinate &coordinate) const override
    {
        return fields.count(coordinate) != 0;
    }
    // Independent of volume: it claims every coordinate, so a test that only places fields need
    // not set a matching volume.
    bool isInStoredVolume(const TWorldMapCoordinate &) const override { return true; }
    // Does not return null: a field the map lacks yields default data. The result is a copy, so
    // later edits to fields reach the storage only when it asks again.
    std::shared_ptr<TMinimapDataOfOneField> minimapDataAt(
        const TWorldMapCoordinate &coordinate) const override
    {
        const auto found = fields.find(coordinate);
        return std::make_shared<TMinimapDataOfOneField>(
            found == fields.end() ? TMinimapDataOfOneField() : found->second);
    }
    std::map<TWorldMapCoordinate, TMinimapDataOfOneField> minimapDataOfFloor(int floor) const override
    {
        std::map<TWorldMapCoordinate, TMinimapDataOfOneField> result;
        for (const auto &[coordinate, data] : fields) {
            if (coordinate.z == floor)
                result.emplace(coordinate, data);
        }
        return result;
    }

    // Stays at its default except in the test for void fields, which needs a real footprint.
    TWorldMapCuboid volume;
    std::map<TWorldMapCoordinate, TMinimapDataOfOneField> fields;
};

// Reads the raw byte, which is a palette index in a colour image and a cost in a waypoint image.
// This works only for images of one byte per pixel, and x and y must lie inside the image, as
// nothing checks them.
int pixel(const QImage &image, int x, int y)
{
    return image.constScanLine(y)[x];
}

class MinimapTileStorageTest : public testing::Test {
protected:
    MinimapTileStorageTest() { m_Storage.setWorldMapStorage(m_pWorldMap); }

    // The key must be a tile origin, such as (256, 512, 7), not just a field in the tile; at()
    // throws when no such tile is held. The pointer refers to the storage's own tile, so a test
    // can keep it and see later changes.
    std::shared_ptr<dravo::minimap::TMinimapTile> tile(const TWorldMapCoordinate &origin) const
    {
        return m_Storage.getTiles().at(origin);
    }

    std::shared_ptr<TFakeWorldMap> m_pWorldMap = std::make_shared<TFakeWorldMap>();
    TMinimapTileStorage m_Storage;
    // Both spies take the address of m_Storage, so they have to be declared after it.
    QSignalSpy m_Changed { &m_Storage, &TMinimapTileStorage::minimapTileChanged };
    QSignalSpy m_Loading { &m_Storage, &TMinimapTileStorage::startLoadingMinimapTileFromDisk };
};

TEST_F(MinimapTileStorageTest, PaintsTheFieldsPixelOfItsTile)
{
    // The field sits 300 - 256 = 44 to the right and 700 - 512 = 188 down in its tile. The last
    // two arguments are blocksPath and the path flag, in that order.
    m_Storage.setMinimapDataOfField({ 300, 700, 7 }, QColor(255, 255, 255), 90, false, true);
    ASSERT_EQ(m_Storage.getTiles().size(), 1u);
    const auto pTile = tile({ 256, 512, 7 });
    // Each channel is reduced to a step from 0 to 5, and the index is red * 36 + green * 6 + blue.
    // White gives 5 * 36 + 5 * 6 + 5 = 215.
    EXPECT_EQ(pixel(pTile->getColorImage(), 44, 188), 215);
    EXPECT_EQ(pixel(pTile->getWaypointCostImage(), 44, 188), 90);
    // The neighbour shows what an unseen pixel holds: colour index 0 and cost 254.
    EXPECT_EQ(pixel(pTile->getColorImage(), 45, 188), 0);
    EXPECT_EQ(pixel(pTile->getWaypointCostImage(), 45, 188), 254);
    EXPECT_TRUE(pTile->isChanged());
    // Painting into a tile not yet held also requests its files, once.
    EXPECT_EQ(m_Loading.count(), 1);
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 300, 700, 7 }), 90);
    EXPECT_EQ(m_Storage.getPathFlaggedFields().count({ 300, 700, 7 }), 1u);

    // Expected results of repainting the same field. The image caps a walkable cost at 250, since
    // 254 and 255 have meanings of their own, while the mirror keeps the 252 of the first row.
    // Blocking beats the cost: 10 becomes 255 in both.
    struct Row {
        QColor color;
        int cost;
        bool blocksPath;
        int colorIndex;
        int storedCost;
    };
    // Channel steps are value / 51 rounded down: 50 gives 0, while 102, 51 and 255 give 2, 1 and
    // 5. A colour that is not valid ends as index 0.
    const Row rows[] = {
        { QColor(50, 50, 50), 252, false, 0, 250 },
        { QColor(), 10, true, 0, 255 },
        { QColor(102, 51, 255), 250, false, 2 * 36 + 6 + 5, 250 },
    };
    for (const Row &row : rows) {
        m_Storage.setMinimapDataOfField(
            { 300, 700, 7 }, row.color, static_cast<std::uint8_t>(row.cost), row.blocksPath, false);
        EXPECT_EQ(pixel(pTile->getColorImage(), 44, 188), row.colorIndex);
        EXPECT_EQ(pixel(pTile->getWaypointCostImage(), 44, 188), row.storedCost);
        EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 300, 700, 7 }), row.blocksPath ? 255 : row.cost);
    }
    // The rows pass false for the path flag, which takes out the entry made by the first paint.
    EXPECT_TRUE(m_Storage.getPathFlaggedFields().empty());
}

TEST_F(MinimapTileStorageTest, ChangesAreAnnouncedOncePerTileAndTurn)
{
    // The 1000 fields fill rows 512 to 515 from x = 256 on, so they all fall into tile (256, 512,
    // 7). With the field at (0, 0, 7) that makes two tiles and therefore two announcements.
    for (int i = 0; i < 1000; ++i)
        m_Storage.setMinimapDataOfField({ 256 + i % 256, 512 + i / 256, 7 }, Qt::green, 100, false, false);
    m_Storage.setMinimapDataOfField({ 0, 0, 7 }, Qt::green, 100, false, false);
    // Nothing may be sent from inside the paint call; the announcements are gathered until the
    // event loop runs.
    EXPECT_EQ(m_Changed.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Changed.count(), 2);

    // Painting what a tile holds already changes no pixel, yet is announced.
    tile({ 0, 0, 7 })->setChanged(false);
    m_Storage.setMinimapDataOfField({ 0, 0, 7 }, Qt::green, 100, false, false);
    EXPECT_FALSE(tile({ 0, 0, 7 })->isChanged());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Changed.count(), 3);
}

TEST_F(MinimapTileStorageTest, FollowsTheWorldMapOnItsFloor)
{
    TMinimapDataOfOneField grass;
    grass.color = QColor(0, 204, 0);
    grass.waypointCost = 150;
    grass.pathFlag = false;
    grass.blocksPath = false;
    m_pWorldMap->fields[{ 100, 100, 7 }] = grass;
    m_pWorldMap->fields[{ 100, 100, 6 }] = grass;

    // Floor 7 is not the current floor yet, so the change is ignored and no tile is made.
    m_Storage.onWorldMapFieldChanged({ 100, 100, 7 });
    EXPECT_TRUE(m_Storage.getTiles().empty());
    // Switching floors brings in the fields the world map already holds there. The one on floor 6
    // stays unseen at 254.
    m_Storage.setCurrentFloor(7);
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 100, 100, 7 }), 150);
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 100, 100, 6 }), 254);

    // The same floor again repaints nothing.
    m_pWorldMap->fields[{ 100, 100, 7 }].waypointCost = 80;
    m_Storage.setCurrentFloor(7);
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 100, 100, 7 }), 150);
    // The notice carries only a position; the new cost of 80 is fetched from the world map at this
    // moment.
    m_Storage.onWorldMapFieldChanged({ 100, 100, 7 });
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 100, 100, 7 }), 80);
    m_Storage.onWorldMapFieldChanged({ 100, 100, 6 });
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 100, 100, 6 }), 254);
}

TEST_F(MinimapTileStorageTest, FieldsTheWorldMapDoesNotHoldAreMarkedAsVoid)
{
    // Two floors, shifted one field per floor; floor 1 lies at (99, 99) to (100, 100).
    m_pWorldMap->volume = TWorldMapCuboid({ 100, 100, 0 }, TWorldMapExtent(2, 2, 2));
    m_pWorldMap->fields[{ 99, 99, 1 }] = TMinimapDataOfOneField();
    m_Storage.setCurrentFloor(1);
    m_Storage.markVoidFieldsOfStoredVolume();
    // This reference is read again after the floor change below, so it has to follow the storage's
    // live mirror.
    const auto &mirror = m_Storage.getWaypointCostMirror();
    EXPECT_EQ(mirror.cost({ 99, 100, 1 }), 255);
    EXPECT_EQ(mirror.cost({ 100, 99, 1 }), 255);
    EXPECT_EQ(mirror.cost({ 100, 100, 1 }), 255);
    // This field would lie in the footprint of floor 0, at (100, 100) to (101, 101), but is
    // outside that of floor 1.
    EXPECT_EQ(mirror.cost({ 101, 101, 1 }), 254);
    EXPECT_EQ(mirror.cost({ 99, 99, 1 }), 255); // painted from its own data: blocked by default
    EXPECT_TRUE(m_Storage.getPathFlaggedFields().count({ 99, 99, 1 }));
    // A void field costs 255 like a blocked one but carries no path flag, whereas default field
    // data sets both.
    EXPECT_FALSE(m_Storage.getPathFlaggedFields().count({ 99, 100, 1 }));

    // A floor outside the volume paints nothing.
    m_Storage.setCurrentFloor(5);
    // Counted after the floor switch, so a difference could come only from the marking.
    const std::size_t tiles = m_Storage.getTiles().size();
    m_Storage.markVoidFieldsOfStoredVolume();
    EXPECT_EQ(m_Storage.getTiles().size(), tiles);
    EXPECT_EQ(mirror.cost({ 100, 100, 5 }), 254);
}

// A tile of which every pixel was seen, one value per image.
dravo::minimap::TMinimapTile diskTile(const TWorldMapCoordinate &origin, int colorIndex, int cost)
{
    // Starting from an empty tile gives images of the right size and format. QImage shares its
    // data until written, so the fills below change only these copies.
    const auto pEmpty = dravo::minimap::TMinimapTile::createEmpty(origin);
    QImage color = pEmpty->getColorImage();
    QImage waypointCost = pEmpty->getWaypointCostImage();
    // For an indexed image the number passed to fill is the palette index itself, not a colour.
    color.fill(static_cast<uint>(colorIndex));
    waypointCost.fill(static_cast<uint>(cost));
    dravo::minimap::TMinimapTile tile(origin, color, waypointCost);
    tile.setDiskLoadFinished(true);
    return tile;
}

TEST_F(MinimapTileStorageTest, TheFilesFillWhatThisSessionHasNotSeen)
{
    m_Storage.setMinimapDataOfField({ 10, 10, 7 }, QColor(0, 0, 255), 90, false, false); // index 5
    const auto pTile = tile({ 0, 0, 7 });
    EXPECT_FALSE(pTile->isDiskLoadFinished());
    // Sends the announcement of the paint above, so that the count after loading covers the merge
    // alone.
    QCoreApplication::processEvents();
    m_Changed.clear();

    // Loaded values go only into pixels still unseen: (10, 10) keeps index 5 and cost 90, while
    // (11, 10) takes 7 and 120 from the files. The mirror is updated along with the images.
    m_Storage.loadingMinimapTileSucceeded(diskTile({ 0, 0, 7 }, 7, 120));
    EXPECT_EQ(pixel(pTile->getColorImage(), 10, 10), 5);
    EXPECT_EQ(pixel(pTile->getWaypointCostImage(), 10, 10), 90);
    EXPECT_EQ(pixel(pTile->getColorImage(), 11, 10), 7);
    EXPECT_EQ(pixel(pTile->getWaypointCostImage(), 11, 10), 120);
    EXPECT_EQ(m_Storage.getWaypointCostMirror().cost({ 11, 10, 7 }), 120);
    EXPECT_TRUE(pTile->isDiskLoadFinished());
    EXPECT_TRUE(pTile->isChanged());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_Changed.count(), 1);

    // The mask shows what is still unseen; it follows new paint.
    const QImage mask = pTile->getUnexploredMaskImage();
    EXPECT_EQ(mask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(mask.pixel(11, 10)), 0);

    // A result for a tile no longer held changes nothing.
    m_Storage.loadingMinimapTileSucceeded(diskTile({ 256, 0, 7 }, 7, 120));
    EXPECT_EQ(m_Storage.getTiles().count({ 256, 0, 7 }), 0u);
}

TEST_F(MinimapTileStorageTest, OnlyTilesAroundTheAreaStayAndEachLeavesThroughASave)
{
    QSignalSpy saving(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    m_Storage.setCurrentFloor(7);
    // Tile x origins step by 256: 31744 is one tile west of 32000, 31488 two and 31232 three.
    const TWorldMapCoordinate kept(31744, 32000, 7);
    const TWorldMapCoordinate farWest(31488, 32000, 7);
    const TWorldMapCoordinate otherFloor(32000, 32000, 6);
    const TWorldMapCoordinate stillLoading(31232, 32000, 7);
    for (const TWorldMapCoordinate &origin : { kept, farWest, otherFloor, stillLoading })
        m_Storage.requestTile(origin);
    // A failed load also ends the wait for files. Only stillLoading remains unanswered, which
    // later protects it from removal.
    for (const TWorldMapCoordinate &origin : { kept, farWest, otherFloor })
        m_Storage.loadingMinimapTileFailed(origin);

    // The area lies within the single tile at 32000. One tile of margin is kept around it, so kept
    // stays while farWest and otherFloor go.
    m_Storage.requestTilesForArea({ 32000, 32000, 7 }, TWorldMapExtent(150, 100, 1));
    std::vector<TWorldMapCoordinate> saved;
    // The signal carries the tile itself, so it can still be read here after the storage has let
    // go of it.
    for (const QList<QVariant> &arguments : saving)
        saved.push_back(
            arguments.at(0).value<std::shared_ptr<dravo::minimap::TMinimapTile>>()->getCoordinate());
    EXPECT_EQ(saved, (std::vector<TWorldMapCoordinate> { farWest, otherFloor }));
    EXPECT_EQ(m_Storage.getTiles().count(kept), 1u);
    EXPECT_EQ(m_Storage.getTiles().count(stillLoading), 1u);
    EXPECT_EQ(m_Storage.getTiles().count({ 32000, 32000, 7 }), 1u);
    EXPECT_EQ(m_Storage.getTiles().size(), 3u);

    // Saving everything passes over the tile that waits for its files.
    saving.clear();
    // Ends the wait of the tile the area request made; otherwise saving everything would pass over
    // it too.
    m_Storage.loadingMinimapTileFailed({ 32000, 32000, 7 });
    m_Storage.saveAllTilesToDisk();
    EXPECT_EQ(saving.count(), 2);
    ASSERT_EQ(m_Storage.getTiles().size(), 1u);
    EXPECT_EQ(m_Storage.getTiles().begin()->first, stillLoading);
    // Saving also removed kept, and copying a tile that is not held throws instead of doing
    // nothing.
    EXPECT_THROW(m_Storage.copyTileIntoWaypointCostMirror(kept), std::out_of_range);
}

// Coordinates off the map are rounded down and held to it: a bad area makes
// few tiles, never tiles without end, and never tiles of the wrong block.
TEST_F(MinimapTileStorageTest, AreasReachingOffTheMapAskForTheTilesOnTheMapOnly)
{
    struct TCase {
        TWorldMapCoordinate topLeft;
        TWorldMapExtent extent;
        std::size_t tileCount;
        TWorldMapCoordinate firstTile;
    };
    // In the last row 1000 + 2147483600 exceeds a 32-bit int, so the end of the area must not be
    // computed in one. 768 is 3 * 256 and 65280 is 255 * 256, which makes 255 - 3 + 1 = 253 tiles.
    const TCase cases[] = {
        { { -10, -300, 7 }, TWorldMapExtent(20, 310, 1), 1, { 0, 0, 7 } },
        { { 65500, 65500, 7 }, TWorldMapExtent(1000, 10, 1), 1, { 65280, 65280, 7 } },
        { { 300, 300, 7 }, TWorldMapExtent(0, 10, 1), 0, {} },
        // One row from 768 to the last tile, 65280.
        { { 1000, 1000, 7 }, TWorldMapExtent(2147483600, 1, 1), 253, { 768, 768, 7 } },
    };
    for (const TCase &area : cases) {
        TMinimapTileStorage storage;
        storage.requestTilesForArea(area.topLeft, area.extent);
        ASSERT_EQ(storage.getTiles().size(), area.tileCount);
        if (area.tileCount > 0) {
            EXPECT_EQ(storage.getTiles().begin()->first, area.firstTile);
        }
    }
    // The origin alone is rounded down but not held to the map: -1 gives -256 and -257 gives -512.
    // Division towards zero would give 0 and -256.
    EXPECT_EQ(
        dravo::minimap::TMinimapTile::tileOriginOf({ -1, -257, 7 }), TWorldMapCoordinate(-256, -512, 7));
}

// After the files were replaced on disk, what is held is stale: it is
// dropped unsaved and the tiles of the view are read again.
TEST_F(MinimapTileStorageTest, ReloadingDropsTheTilesUnsavedAndReadsTheViewAgain)
{
    QSignalSpy saving(&m_Storage, &TMinimapTileStorage::startSavingMinimapTileToDisk);
    m_Storage.setCurrentFloor(7);
    const TWorldMapCoordinate painted(32000, 32000, 7);
    m_Storage.requestTile(painted);
    m_Storage.loadingMinimapTileFailed(painted);
    // Leaves the tile with unsaved paint, the state in which an ordinary eviction would have to
    // save it.
    m_Storage.setMinimapDataOfField(painted, QColor(255, 0, 0), 100, false, false);
    // A tile still waiting for its files. Unlike a change of area, a reload drops this one as
    // well.
    m_Storage.requestTile({ 20000, 20000, 7 });
    m_Loading.clear();

    // The area runs from x = 32200 to 32299 and crosses the tile border at 32256, so two tiles are
    // read.
    m_Storage.reloadTilesForArea({ 32200, 32000, 7 }, TWorldMapExtent(100, 50, 1));
    EXPECT_EQ(saving.count(), 0);
    std::vector<TWorldMapCoordinate> read;
    for (const QList<QVariant> &arguments : m_Loading)
        read.push_back(arguments.at(0).value<TWorldMapCoordinate>());
    EXPECT_EQ(read, (std::vector<TWorldMapCoordinate> { { 32000, 32000, 7 }, { 32256, 32000, 7 } }));
    ASSERT_EQ(m_Storage.getTiles().size(), 2u);
    EXPECT_FALSE(tile(painted)->isChanged()) << "the painted tile was made anew, empty";
    // getColor takes world coordinates, not a position inside the tile. Index 0 shows that the red
    // paint is gone.
    EXPECT_EQ(tile(painted)->getColor(painted), dravo::minimap::TMinimapTile::colorOfIndex(0));
}

} // namespace
