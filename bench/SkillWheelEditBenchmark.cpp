// One edit of the skill wheel as the wheel page makes it: points change on
// one slot, then every tile asks whether it could be filled or emptied, and
// the wheel is evaluated anew for the perk lists and the bonus summary.
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "SkillWheelBenchmarkWheel.h"
#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"

#include <benchmark/benchmark.h>

namespace {

using namespace skillwheel;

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
    TSkillWheelData wheel = dravo::bench::advancedWheel();
    if (!isSkillWheelDataValid(wheel))
        state.SkipWithError("the wheel is not valid");
    // Slot 0 hangs on the full slots 1 and 6: it fills and empties in turn.
    int delta = 200;
    benchmark::DoNotOptimize(reevaluate(wheel));
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    dravo::bench::TSingleEventTimes eventTimes(state);
    for (auto _ : eventTimes) {
        if (!addPointsToSlot(wheel, 0, delta))
            state.SkipWithError("the edit was refused");
        delta = -delta;
        benchmark::DoNotOptimize(reevaluate(wheel));
    }
    state.counters["allocations_per_edit"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(BM_SkillWheelEditRevalidatedAndReevaluated)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(dravo::bench::repeatedWithEventPercentiles<15>);

} // namespace

BENCHMARK_MAIN();
