#include "QtBenchmarkMain.h"
#include "minimap/markers/TMinimapMarkerStorage.h"
#include "minimap/providers/TMinimapMarkerRenderProvider.h"
#include "minimap/tiles/TMinimapDiskIOAsync.h"
#include "minimap/tiles/TMinimapTileStorage.h"
#include "minimap/visiblearea/TMinimapVisibleArea.h"
#include "shared/dravofilesystemhelper/TDravoFileSystemHelper.h"
#include "shared/filesystemhelper/TFileSystemHelper.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace dravo;
using worldmap::TWorldMapCoordinate;

// One full map message's worth of fields: 18 x 14 fields on each of eight
// floors, painted in one turn of the event loop and announced on the next.
void BM_PaintFields(benchmark::State &state)
{
    minimap::TMinimapTileStorage storage;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (int z = 0; z < 8; ++z) {
            for (int y = 0; y < 14; ++y) {
                for (int x = 0; x < 18; ++x) {
                    storage.setMinimapDataOfField(TWorldMapCoordinate(32000 + x + z, 32000 + y + z, z),
                        QColor((round * 51 + x) % 256, y * 18, z * 30), static_cast<std::uint8_t>(100 + x),
                        false, (x + y) % 7 == 0);
                }
            }
        }
        storage.onAsyncEmitTileChangedTimerTimeout();
    }
    state.SetItemsProcessed(state.iterations() * 18 * 14 * 8);
}
BENCHMARK(BM_PaintFields);

// Writes both files of one changed tile and reads them back.
void BM_SaveAndLoadTile(benchmark::State &state)
{
    QTemporaryDir base;
    auto pHelper = std::make_shared<dravo::shared::TDravoFileSystemHelper>(
        QDir(base.path()), std::make_shared<::shared::TFileSystemHelper>());
    minimap::TMinimapDiskIOAsync diskIO(pHelper);
    const TWorldMapCoordinate origin(32000, 31744, 7);
    auto pTile = minimap::TMinimapTile::createEmpty(origin);
    for (int i = 0; i < 256 * 256; i += 3)
        pTile->setColorAndWaypointCost(TWorldMapCoordinate(origin.x + i % 256, origin.y + i / 256, 7),
            QColor((i * 7) % 256, (i * 13) % 256, (i * 29) % 256), static_cast<std::uint8_t>(i % 250),
            i % 11 == 0);
    std::int64_t loaded = 0;
    QObject::connect(&diskIO, &minimap::TMinimapDiskIO::loadingMinimapTileSucceeded, [&loaded] { ++loaded; });
    for (auto _ : state) {
        diskIO.saveTileToFileSystemIfPossible(pTile);
        diskIO.loadTileFromFileSystemIfItExists(origin);
        diskIO.waitUntilIdle();
    }
    if (loaded != static_cast<std::int64_t>(state.iterations()))
        state.SkipWithError("a tile was not read back");
}
BENCHMARK(BM_SaveAndLoadTile)->Unit(benchmark::kMillisecond);

// What the marker overlay asks for every time it is drawn: the markers of
// the visible area, with 30 of them in view among 300.
void BM_MarkerOverlay(benchmark::State &state)
{
    auto pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    auto pArea = std::make_shared<minimap::TMinimapVisibleArea>();
    pArea->setPixelSize(150, 100);
    pArea->setCenterCoordinate(TWorldMapCoordinate(32075, 32050, 7));
    for (int i = 0; i < 300; ++i) {
        // The first 30 lie in view, the others beyond it or on another floor.
        const TWorldMapCoordinate field = i < 30
            ? TWorldMapCoordinate(32000 + (i * 5) % 150, 32000 + (i * 3) % 100, 7)
            : TWorldMapCoordinate(32300 + i * 4, 32000 + i % 100, 7 + i % 2);
        pMarkers->setMarker(
            { field, static_cast<std::uint8_t>(i % 20), QStringLiteral("marker %1").arg(i), {} });
    }
    const minimap::TMinimapMarkerRenderProvider provider(pArea, pMarkers);
    std::size_t shown = 0;
    for (auto _ : state) {
        const auto markers = provider.getVisibleMinimapMarkers();
        shown = markers.size();
        benchmark::DoNotOptimize(markers.data());
    }
    state.counters["markers_shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_MarkerOverlay);

} // namespace

int main(int argc, char **argv)
{
    dravo::minimap::registerMinimapMetaTypes();
    return dravo::bench::runBenchmarksInApplication(argc, argv);
}
