// The cyclopedia map under the mouse, with 5,000 sub-areas in view: a hover
// looks up what lies under the pointer, names it in the tooltip and lights
// up the sub-area. Once the camera moved, the first hover also rebuilds the
// index of what the view shows; both are timed.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/view/map/TCyclopediaMapDialogController.h"
#include "map.pb.h"
#include "qmlcomponents/items/TMinimapRendererQuickItem.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/camera/TWorldMapCamera.h"
#include "renderer/minimap/TMinimapRenderInfoStorage.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

namespace pb = dravo::protobuf;

constexpr int Columns = 100;
constexpr int Rows = 50;
// In fields. With the grid of 100 by 50, the map is 400 by 200 fields in size.
constexpr int SubAreaSide = 4;
constexpr int OriginX = 32000;
constexpr int OriginY = 32000;

void setCoordinate(pb::shared::Coordinate &coordinate, int x, int y, int z)
{
    coordinate.set_x(static_cast<std::uint32_t>(x));
    coordinate.set_y(static_cast<std::uint32_t>(y));
    coordinate.set_z(static_cast<std::uint32_t>(z));
}

// One area of 5,000 sub-areas of 4 by 4 fields in a grid of 100 by 50.
QByteArray mapOfFiveThousandSubAreas()
{
    pb::map::Map map;
    setCoordinate(*map.mutable_top_left_tile_coordinate(), OriginX, OriginY, 7);
    // One past the last field: 32400, 32200.
    setCoordinate(*map.mutable_bottom_right_tile_coordinate(), OriginX + Columns * SubAreaSide,
        OriginY + Rows * SubAreaSide, 7);
    // This reference is used throughout the loop while further areas are added to the same map.
    // That works because a repeated message field keeps its elements in place when it grows.
    pb::map::Area &area = *map.add_areas();
    area.set_area_type(pb::map::AREA_TYPE_AREA);
    area.set_area_id(1);
    area.set_name("Everywhere");
    for (int index = 0; index < Columns * Rows; ++index) {
        // Ids start at 1, so the first sub-area shares its number with the area around it; the two
        // differ in their area type.
        const int id = index + 1;
        area.add_subarea_ids(static_cast<std::uint32_t>(id));
        pb::map::Area &subArea = *map.add_areas();
        subArea.set_area_type(pb::map::AREA_TYPE_SUBAREA);
        subArea.set_area_id(static_cast<std::uint32_t>(id));
        subArea.set_name("Sub-area " + std::to_string(id));
        pb::map::MapFile &mask = *map.add_resource_files();
        mask.set_file_type(pb::map::MAP_FILE_TYPE_SUBAREA);
        mask.set_file_name("map-subarea-" + std::to_string(id) + "-mask.png");
        // The index runs along the rows: 237 is column 37 of row 2, so its mask starts at 32148,
        // 32008.
        setCoordinate(*mask.mutable_top_left_coordinate(), OriginX + (index % Columns) * SubAreaSide,
            OriginY + (index / Columns) * SubAreaSide, 7);
        mask.set_fields_width(SubAreaSide);
        mask.set_fields_height(SubAreaSide);
        mask.set_area_id(static_cast<std::uint32_t>(id));
    }
    const std::string bytes = map.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// The whole grid in view: 400 by 200 fields at a sixteenth of the game's scale.
struct TMapTabFixture {
    TMapTabFixture()
    {
        pStaticMapData->loadStaticMapData(mapOfFiveThousandSubAreas());
        tab.setStaticMapData(pStaticMapData);
        // A field is 32 subfields wide and takes 2 pixels at a sixteenth of the scale, so 800 by
        // 400 pixels show exactly the 400 by 200 fields. The hover positions in the benchmarks
        // rely on this.
        map.setSize(QSizeF(800, 400));
        map.camera()->setScaleFactor(1.0F / 16);
        map.worldMapCamera()->setTopLeftSubfieldCoordinate(
            dravo::worldmap::TWorldMapSubfieldCoordinate(OriginX * 32, OriginY * 32, 7));
        map.worldMapCamera()->updateTransformation();
        // The map is handed over last, when its size, scale and position are already set.
        tab.setMinimapRendererQuickItem(&map);
    }

    std::shared_ptr<dravo::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticMapData =
        std::make_shared<dravo::cyclopedia::TCyclopediaMapStaticDataStorage>();
    dravo::qmlcomponents::TMinimapRendererQuickItem map;
    // Declared after the map, whose address it is given, so that it is destroyed before it.
    dravo::cyclopedia::TCyclopediaMapDialogController tab { nullptr, nullptr };
};

// The field one in from the corner belongs to the first sub-area alone, so exactly one entry is
// expected. None would mean that the hovers had nothing to find.
bool subAreasInView(TMapTabFixture &fixture)
{
    return fixture.map.renderInfoStorage()
               ->getAreasAtCoordinate(dravo::worldmap::TWorldMapCoordinate(OriginX + 1, OriginY + 1, 7))
               .size() == 1;
}

void hoveringOverFiveThousandSubAreas(benchmark::State &state)
{
    TMapTabFixture fixture;
    int step = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // Across the grid, into another sub-area with every hover.
        step = (step + 37) % (Columns * Rows);
        // A sub-area is 8 pixels wide, and the 3 lands inside it. Step 37 points at pixel 299, 3,
        // which is field 149 of the first row and so column 37. As 37 and 5,000 share no divisor,
        // all the sub-areas are visited before one comes round again.
        fixture.tab.hoverAtPixelCoordinate((step % Columns) * 8 + 3, (step / Columns) * 8 + 3);
    }
    if (!subAreasInView(fixture))
        state.SkipWithError("the sub-areas are not in view");
}
BENCHMARK(hoveringOverFiveThousandSubAreas)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

void hoveringAfterTheCameraMoved(benchmark::State &state)
{
    TMapTabFixture fixture;
    const std::shared_ptr<dravo::renderer::TWorldMapCamera> &camera = fixture.map.worldMapCamera();
    int step = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        eventTimes.pauseTiming();
        // Adding 37 turns an odd step even and an even one odd, also across the wrap at 5,000. The
        // camera thus alternates between 31999 and 32000 and really moves in every pass.
        step = (step + 37) % (Columns * Rows);
        // By one field to and fro, so that the whole grid stays in view.
        camera->setTopLeftSubfieldCoordinate(
            dravo::worldmap::TWorldMapSubfieldCoordinate((OriginX - step % 2) * 32, OriginY * 32, 7));
        camera->updateTransformation();
        // Emitted after the transformation is updated, so that listeners find the new position,
        // and while the timer is paused, so that the camera's own move is not counted.
        emit camera->cameraViewportChanged();
        eventTimes.resumeTiming();
        // The pointer stays in the intended sub-area when the view is shifted by a field: pixel
        // 299 then shows field 32148, the first one of column 37.
        fixture.tab.hoverAtPixelCoordinate((step % Columns) * 8 + 3, (step / Columns) * 8 + 3);
    }
    if (!subAreasInView(fixture))
        state.SkipWithError("the sub-areas are not in view");
}
BENCHMARK(hoveringAfterTheCameraMoved)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the benchmarks start, or log output could slow the hovers being timed.
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
