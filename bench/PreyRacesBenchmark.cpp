// The prey system over a race table of 2,000 races: a prey slot's message,
// whose active monster is found in the table by its name before the races
// pass to the hunting tasks; a hunting-task message offering all 2,000 races,
// which the slot's list copies and sorts; and each keystroke of a name typed
// into that list's search field. Each run is repeated; the median and the
// 99th percentile of single events show what one step costs a frame.

#include "BenchmarkStatistics.h"
#include "QtBenchmarkMain.h"
#include "assets/staticdata/TStaticContentInformation.h"
#include "cyclopedia/staticdata/StaticDataTables.h"
#include "prey/handlers/TPreyProtocolMessageHandler.h"
#include "prey/storage/TPreyHuntingTaskStorage.h"
#include "prey/storage/TPreyStorage.h"
#include "prey/view/TSinglePreyHuntingTaskController.h"
#include "proto/PreyMessages.pb.h"

#include <QAbstractItemModel>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

namespace pp = dravo::protobuf::protocol;

constexpr int RaceCount = 2000;

// Names that share their first words, as real ones do; the last race is the
// one the active prey hunts, so that the look-up walks the whole table.
QString raceName(int race)
{
    static const char *const kinds[] = { "rat", "wolf", "dragon", "demon", "spider" };
    return QStringLiteral("%1 %2 of the %3")
        .arg(QLatin1String(kinds[race % 5]))
        .arg(race)
        .arg(race % 7 ? "hills" : "caves");
}

struct TPreyRaces {
    TPreyRaces()
    {
        dravo::cyclopedia::TStaticContentInformation information;
        for (int race = 1; race <= RaceCount; ++race) {
            dravo::cyclopedia::TStaticMonster monster;
            monster.m_RaceID = static_cast<std::uint16_t>(race);
            monster.m_Name = raceName(race);
            information.m_Monsters.push_back(monster);
        }
        dravo::cyclopedia::installStaticDataTables(std::move(information));
        pp::GameserverMessagePreyHuntingTaskData allRaces;
        allRaces.set_slot(0);
        allRaces.set_state(3);
        for (int race = 1; race <= RaceCount; ++race)
            allRaces.add_races()->set_race_id(static_cast<std::uint32_t>(race));
        handler.handlePreyHuntingTaskDataMessage(allRaces);
    }

    pp::GameserverMessagePreyData activeSlot(std::uint32_t slot) const
    {
        pp::GameserverMessagePreyData message;
        message.set_slot(slot);
        message.set_state(2);
        message.set_value_5(1);
        message.set_value_6(20);
        message.set_value_7(4);
        message.set_value_8(3600);
        message.add_names_and_outfits()->set_name(raceName(RaceCount).toStdString());
        return message;
    }

    std::shared_ptr<dravo::prey::TPreyStorage> pPrey = std::make_shared<dravo::prey::TPreyStorage>();
    std::shared_ptr<dravo::prey::TPreyHuntingTaskStorage> pHuntingTasks =
        std::make_shared<dravo::prey::TPreyHuntingTaskStorage>();
    dravo::prey::TPreyProtocolMessageHandler handler { pPrey, pHuntingTasks, nullptr };
};

void aPreyMessageFindingItsRaceAmong2000(benchmark::State &state)
{
    TPreyRaces races;
    // All three slots active: every message looks up three names.
    for (std::uint32_t slot = 0; slot < 3; ++slot)
        races.handler.handlePreyDataMessage(races.activeSlot(slot));
    std::uint32_t slot = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        slot = (slot + 1) % 3;
        races.handler.handlePreyDataMessage(races.activeSlot(slot));
        benchmark::DoNotOptimize(races.pHuntingTasks->getHuntingTasks()[0]->races.back().isPreySelected);
    }
}
BENCHMARK(aPreyMessageFindingItsRaceAmong2000)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void aHuntingTaskSlotSortingIts2000Races(benchmark::State &state)
{
    TPreyRaces races;
    dravo::prey::TSinglePreyHuntingTaskController slot(
        races.pHuntingTasks->getHuntingTasks()[0], races.pPrey->getClockService());
    const auto pData = races.pHuntingTasks->getHuntingTasks()[0];
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        emit pData->preyHuntingTaskChanged();
        benchmark::DoNotOptimize(static_cast<QAbstractItemModel *>(slot.races())->rowCount());
    }
}
BENCHMARK(aHuntingTaskSlotSortingIts2000Races)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

void typingOverA2000RaceList(benchmark::State &state)
{
    TPreyRaces races;
    dravo::prey::TSinglePreyHuntingTaskController slot(
        races.pHuntingTasks->getHuntingTasks()[0], races.pPrey->getClockService());
    const QString typed = QStringLiteral("dragon 1 of the caves");
    int letters = 0;
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        // One keystroke more, and after the whole name the field is emptied.
        letters = letters % typed.size() + 1;
        slot.setRacesFilter(typed.left(letters == typed.size() ? 0 : letters));
        benchmark::DoNotOptimize(static_cast<QAbstractItemModel *>(slot.races())->rowCount());
    }
}
BENCHMARK(typingOverA2000RaceList)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

int main(int argc, char **argv)
{
    return dravo::bench::runBenchmarksInApplication<QGuiApplication>(argc, argv);
}
