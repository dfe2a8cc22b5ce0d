// One edit of the skill wheel as the wheel page makes it: points change on
// one slot, then every tile asks whether it could be filled or emptied, and
// the wheel is evaluated anew for the perk lists and the bonus summary.
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

gems::TInventoryGem greaterGem(std::uint16_t id, int domain, int basicMod1, int basicMod2, int supremeMod)
{
    gems::TInventoryGem gem;
    gem.gemId = id;
    gem.domainAffinity = domain;
    gem.basicMod1 = basicMod1;
    gem.basicMod2 = basicMod2;
    gem.hasBasicMod2 = true;
    gem.supremeMod = supremeMod;
    gem.hasSupremeMod = true;
    return gem;
}

// A knight's wheel far into the game: the inner two rings full, every
// vessel full and a greater gem in each.
TSkillWheelData advancedWheel()
{
    TSkillWheelData wheel;
    const TGridConfiguration &grid = *wheel.slotGridConfiguration;
    const auto &ring = grid.getSlotsByRing();
    for (std::size_t step = 0; step < 24; ++step) {
        const int slot = ring[step];
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    }
    for (const int slot : { 6, 4, 31, 29 })
        wheel.slotPoints[static_cast<std::size_t>(slot)] = grid.getSlotMaxPoints(slot);
    wheel.socketedGems = { greaterGem(1, 0, 31, 3, 6), greaterGem(2, 1, 37, 9, 22),
        greaterGem(3, 2, 30, 15, 1), greaterGem(4, 3, 48, 28, 10) };
    return wheel;
}

const TModGrades Grades { { { 3, 2 }, { 9, 1 }, { 15, 3 }, { 28, 1 }, { 30, 2 }, { 31, 3 }, { 37, 1 },
                              { 48, 2 } },
    { { 1, 2 }, { 6, 3 }, { 10, 1 }, { 22, 2 } } };

// What the page reads after an edit; summed so that nothing is left out.
std::int64_t reevaluate(const TSkillWheelData &wheel)
{
    std::int64_t sum = 0;
    for (int slot = 0; slot < SlotCount; ++slot)
        sum += canFillSlot(wheel, slot) + 2 * canClearSlot(wheel, slot);
    for (int domain = 0; domain < DomainCount; ++domain)
        sum += getDomainPoints(wheel, domain, Grades) + getDomainRevelationStage(wheel, domain, Grades);
    for (int type = 0; type <= 4; ++type)
        sum += sumPointsOfDedicationType(wheel, type);
    for (int perk = 5; perk <= 40; ++perk)
        sum += countFullSlotsWithConvictionPerk(wheel, perk);
    sum += getDamageAndHealingBonus(wheel, Grades);
    const TSkillWheelBonusSummary summary = evaluateSkillWheelBonuses(wheel, Grades);
    sum += static_cast<std::int64_t>(summary.basicModBonuses.size() + summary.spellAugmentations.size()) +
        summary.gemDamageAndHealing;
    return sum;
}

void BM_SkillWheelEditRevalidatedAndReevaluated(benchmark::State &state)
{
    TSkillWheelData wheel = advancedWheel();
    if (!isSkillWheelDataValid(wheel))
        state.SkipWithError("the wheel is not valid");
    // Slot 0 hangs on the full slots 1 and 6: it fills and empties in turn.
    int delta = 200;
    benchmark::DoNotOptimize(reevaluate(wheel));
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state) {
        if (!addPointsToSlot(wheel, 0, delta))
            state.SkipWithError("the edit was refused");
        delta = -delta;
        benchmark::DoNotOptimize(reevaluate(wheel));
    }
    state.counters["allocations_per_edit"] =
        benchmark::Counter(static_cast<double>(dravo::bench::allocationCount() - allocationsBefore),
            benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkillWheelEditRevalidatedAndReevaluated)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ComputeStatistics("p99", dravo::bench::percentile99);

} // namespace

BENCHMARK_MAIN();
