// The houses tab with a thousand houses: handing the storage's list to the
// tab (filtered and sorted by name), and re-sorting the list in each of the
// five orders as the player picks them. Half the houses are on auction, a
// third of those with bids, the rest rented. And choosing a house of 40 by
// 40 fields over four floors, which builds its preview world and draws the
// part the view shows.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "assets/staticdata/TStaticMapData.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "cyclopedia/storage/THousesStorage.h"
#include "cyclopedia/view/houses/THousesInfoDialogController.h"
#include "game/worldvolume/TGameWorldVolumeStorage.h"
#include "network/ManualClock.h"
#include "proto/SharedStructures.pb.h"
#include "qmlcomponents/items/TWorldMapQuickItem.h"
#include "qmlcomponents/valuetypes/TWorldMapCameraQmlType.h"
#include "renderer/provider/TWorldMapRenderProvider.h"
#include "support/GeneratedAppearances.h"
#include "support/TMockGameSession.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace dravo::cyclopedia;

constexpr int HouseCount = 1000;

// The members are made in the order they are declared, and the constructor's body runs after all
// of them, so the clock and the mock session are ready when it fills the storage. The tab comes
// last and is therefore destroyed first, while the session and the houses still exist.
struct THousesTabFixture {
    THousesTabFixture()
    {
        TStaticContentInformation information;
        for (int index = 1; index <= HouseCount; ++index) {
            TStaticHouse house;
            house.m_HouseID = static_cast<std::uint32_t>(index);
            // The street runs from 0 to 36, so the order by name differs from the order by id:
            // house 38 is "Street 1, House 38" and belongs beside house 1, not house 37.
            house.m_Name = QStringLiteral("Street %1, House %2").arg(index % 37).arg(index);
            house.m_Town = QStringLiteral("Town %1").arg(index % 2);
            // The multiplier scatters the sizes: house 1 gets 319, house 2 gets 238. They repeat
            // after 400 houses, so sorting by size also meets equal values. The largest product,
            // 7,919,000, fits an int.
            house.m_Size = static_cast<std::uint16_t>((index * 7919) % 400);
            // The rents are scattered as well, 4729 for house 1 and 9458 for house 2, but no two
            // of the thousand are equal.
            house.m_Rent = (index * 104729) % 100000;
            // The middle of the mansion below, whose id is 1.
            house.m_Position = dravo::worldmap::TWorldMapCoordinate(32020, 32020, 7);
            information.m_Houses.push_back(house);
        }
        installStaticDataTables(std::move(information));
        pHouses = std::make_shared<THousesStorage>(pClock);
        pHouses->beginHouseUpdate();
        for (int index = 1; index <= HouseCount; ++index) {
            // Even ids are auctioned, and those divisible by 3 as well have a bidder: house 6 has
            // one, houses 2 and 4 get an empty name. That makes 166 of the 500 auctions.
            if (index % 2 == 0) {
                pHouses->setHouseAuctioned(index, index % 3 == 0 ? QStringLiteral("Bidder") : QString(),
                    false, 0, static_cast<std::uint32_t>(index * 600),
                    static_cast<std::uint64_t>(index) * 1000, 0);
            } else {
                pHouses->setHouseRented(index, QStringLiteral("Renter %1").arg(index), 0, false, 0, 0);
            }
        }
        pHouses->endHouseUpdate();
        // Return keeps a copy of the pointer it is given here, so this has to follow the creation
        // of the storage. Earlier, the session would hand out null.
        ON_CALL(*pSession, getHousesStorage()).WillByDefault(testing::Return(pHouses));
    }

    std::shared_ptr<TManualClock> pClock = std::make_shared<TManualClock>();
    std::shared_ptr<THousesStorage> pHouses;
    std::shared_ptr<testing::NiceMock<dravo::test::TMockGameSession>> pSession =
        std::make_shared<testing::NiceMock<dravo::test::TMockGameSession>>();
    THousesInfoDialogController tab { nullptr, nullptr };
};

void settingAThousandHouses(benchmark::State &state)
{
    THousesTabFixture fixture;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // Only connecting and reading the row count are timed. The disconnect below runs with the
        // timer paused, so that every timed pass starts from a tab without a session.
        fixture.tab.connectToGameSession(fixture.pSession);
        benchmark::DoNotOptimize(fixture.tab.sortProxy().rowCount());
        eventTimes.pauseTiming();
        fixture.tab.connectToGameSession(nullptr);
        eventTimes.resumeTiming();
    }
    // The last pass ended with a disconnect, so the model behind the proxy has to be empty by now.
    // Rows left over would mean that later passes did not start from an empty list.
    if (fixture.tab.sortProxy().housesModel().rowCount() != 0)
        state.SkipWithError("the houses were not released");
}
BENCHMARK(settingAThousandHouses)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

void sortingAThousandHouses(benchmark::State &state)
{
    THousesTabFixture fixture;
    fixture.tab.connectToGameSession(fixture.pSession);
    const int order = static_cast<int>(state.range(0));
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // From another order, so that each run sorts the whole list anew.
        eventTimes.pauseTiming();
        // Sorting by name is entered from size, every other order from name. Without this step,
        // each pass after the first would set the order that is already in force.
        fixture.tab.setSortOrder(order == HouseSortByName ? HouseSortBySize : HouseSortByName);
        eventTimes.resumeTiming();
        fixture.tab.setSortOrder(order);
        benchmark::DoNotOptimize(fixture.tab.sortProxy().index(0, 0));
    }
    // The filter has to let all the houses through, or the times would be those of a shorter list.
    if (fixture.tab.sortProxy().rowCount() != HouseCount)
        state.SkipWithError("not every house was listed");
}
BENCHMARK(sortingAThousandHouses)
    ->ArgName("order")
    ->DenseRange(HouseSortByName, HouseSortByAuctionEnd)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

// The id of the fixture's first house, which ties the map area below to an entry in the tab's
// list.
constexpr std::uint32_t MansionID = 1;
constexpr int MansionSide = 40;
constexpr int MansionFloors = 4;

// Every field has a floor, every fourth a wall on it besides; the floors lie
// above one another from floor 4 to 7.
THouseMapArea mansionArea()
{
    namespace pp = dravo::protobuf::protocol;
    namespace generated = dravo::assetgenerator::generatedappearances;
    pp::MapFields fields;
    // 40 by 40 by 4 makes 6,400 fields. Odd ones get ground, even ones a stone floor. The 1,600
    // walls go on indices divisible by 4, so they stand on stone and are added after it, as the
    // second thing of their field.
    for (int index = 0; index < MansionSide * MansionSide * MansionFloors; ++index) {
        pp::MapField &field = *fields.add_fields();
        field.add_things()->set_type_id(index % 2 ? generated::Ground : generated::StoneFloor);
        if (index % 4 == 0)
            field.add_things()->set_type_id(generated::Wall);
    }
    const std::string bytes = fields.SerializeAsString();
    THouseMapArea area;
    area.m_HouseID = MansionID;
    area.m_TopLeft = dravo::worldmap::TWorldMapCoordinate(32000, 32000, 4);
    area.m_Extent = dravo::worldmap::TWorldMapExtent { MansionSide, MansionSide, MansionFloors };
    // One past the last field on each axis: 32040, 32040 and floor 8, while the mansion itself
    // ends at 32039, 32039 and floor 7.
    area.m_BottomRight =
        dravo::worldmap::TWorldMapCoordinate(32000 + MansionSide, 32000 + MansionSide, 4 + MansionFloors);
    // The length is passed along because serialized bytes may contain zeros. The array copies
    // them, so the local string may go when the function returns.
    area.m_FieldData = QByteArray(bytes.data(), static_cast<int>(bytes.size()));
    return area;
}

void selectingAHouseOf40By40FieldsOnFourFloors(benchmark::State &state)
{
    THousesTabFixture fixture;
    installHouseMapAreas({ mansionArea() });
    const TGeneratedAppearances appearances = makeGeneratedAppearances();
    using testing::Return;
    // These answers are set before the tab connects, so that it gets the generated appearances and
    // the manual clock from its first request on.
    ON_CALL(*fixture.pSession, getAppearanceInstanceFactory()).WillByDefault(Return(appearances.pFactory));
    ON_CALL(*fixture.pSession, getAppearancesManager()).WillByDefault(Return(appearances.pManager));
    ON_CALL(*fixture.pSession, getClockService()).WillByDefault(Return(fixture.pClock));
    fixture.tab.connectToGameSession(fixture.pSession);
    dravo::worldmap::TWorldMapQuickItem item;
    dravo::qmlcomponents::TWorldMapCameraViewportQmlType camera;
    fixture.tab.setHouseWorldMapQuickItem(&item);
    fixture.tab.setHouseCameraViewport(&camera);
    // The size of the tab's preview.
    camera.setSize(QSize(480, 212));
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        eventTimes.pauseTiming();
        // Ids start at 1, so no house has id 0. Choosing it with the timer paused takes the
        // selection off the mansion, and the timed call below has to select it afresh.
        fixture.tab.selectHouse(0);
        eventTimes.resumeTiming();
        fixture.tab.selectHouse(MansionID);
    }
    // The mansion is still selected after the last pass, so its draw commands have to be there.
    // Without any, the times would be those of an empty preview.
    if (fixture.tab.houseWorld()->getWorldMapRenderProvider()->drawCommandInfos()->empty())
        state.SkipWithError("the house was not drawn");
    // The areas are installed through a free function and would outlast the fixture, so the
    // mansion is taken out again here.
    installHouseMapAreas({});
}
BENCHMARK(selectingAHouseOf40By40FieldsOnFourFloors)
    ->Unit(benchmark::kMillisecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<10>);

} // namespace

int main(int argc, char **argv)
{
    // Done before the first benchmark runs, so that writing log messages does not count towards
    // the times.
    dravo::bench::hideDebugAndInfoMessages();
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
