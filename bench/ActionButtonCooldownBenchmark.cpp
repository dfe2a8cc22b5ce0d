/*
 * Measures one frame of cooldown updates over 450 action buttons, nine bars of fifty, and counts
 * the heap blocks such a frame asks for. The benchmark fills the storages and buttons, runs three
 * unmeasured frames, notes the allocation count, and then each iteration moves a hand-set clock on
 * by 16 ms and updates every button. The count comes from AllocationCounter.cpp, so the program
 * has to link it.
 */
#include "AllocationCounter.h"
#include "BenchmarkStatistics.h"
#include "game/cooldowns/TCooldownStorage.h"
#include "game/spells/SpellInfo.h"
#include "game/spells/TPassiveAbilityInfoStorage.h"
#include "game/spells/TSpellInfoStorage.h"
#include "inputhandling/actionbars/TActionButtonController.h"
#include "shared/clock/IClockService.h"

#include <QDateTime>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using dravo::input::TActionButtonController;
using ::shared::TMilliseconds;

// Time stands still until the benchmark changes `now`, so the frames do not depend on the
// machine's speed. All readings derive from that one value and agree: 1000000 ms reads as
// 1000000000 microseconds.
class TFrameClock : public ::shared::IClockService {
public:
    TMilliseconds getCurrentTimeMilliseconds() override { return now; }
    std::int64_t getCurrentTime() override { return now * 1000000; }
    std::int64_t getCurrentTimeMicroseconds() override { return now * 1000; }
    QDateTime getCurrentDateTime() override { return QDateTime::fromMSecsSinceEpoch(now); }

    TMilliseconds now = 1000000;
};

constexpr int ActionBars = 9;
constexpr int ButtonsPerBar = 50;

// Nine full bars: spells of the table with their cooldowns running, the
// passive ability counting down, and chat texts, which have no cooldown.
void BM_UpdateCooldownsOfNineFullActionBars(benchmark::State &state)
{
    auto pClock = std::make_shared<TFrameClock>();
    const std::shared_ptr<dravo::game::TSpellInfoStorage> pSpells =
        std::make_shared<dravo::game::TSpellInfoStorage>();
    const std::shared_ptr<dravo::game::TPassiveAbilityInfoStorage> pAbilities =
        std::make_shared<dravo::game::TPassiveAbilityInfoStorage>();
    // The storage gets the same clock object that the frames advance below.
    dravo::game::TCooldownStorage cooldowns(pSpells, pAbilities, pClock);
    std::vector<std::uint16_t> spellIds;
    for (const auto &[spellId, info] : dravo::game::getSpellInfoTable()) {
        spellIds.push_back(spellId);
        cooldowns.setSpellCooldown(spellId, pClock->now + 600000);
    }
    cooldowns.setPassiveAbilityCooldown(1, 500000, 600000, true);

    std::vector<std::unique_ptr<TActionButtonController>> buttons;
    for (int bar = 1; bar <= ActionBars; ++bar) {
        for (int id = 1; id <= ButtonsPerBar; ++id) {
            auto pButton = std::make_unique<TActionButtonController>(
                pSpells, pAbilities, static_cast<std::uint8_t>(bar), static_cast<std::uint32_t>(id));
            // Taken before the push, so it runs from 0 to 449 across the bars. Bar 2, id 4 has
            // index 53, and 53 % 5 = 3 makes it a text button. Of every five buttons three hold
            // spells, which needs at least one spell in the table.
            const std::size_t index = buttons.size();
            if (index % 5 == 3)
                pButton->setText(QStringLiteral("hello"), false);
            else if (index % 5 == 4)
                pButton->setPassiveAbility(1, TActionButtonController::ANCHORED_COOLDOWN);
            else
                pButton->setSpell(spellIds[index % spellIds.size()], QString());
            buttons.push_back(std::move(pButton));
        }
    }
    // The first frames set up what later frames reuse.
    for (int frame = 0; frame < 3; ++frame) {
        pClock->now += 16;
        for (const auto &pButton : buttons)
            pButton->updateCooldown(cooldowns, pClock->now);
    }
    // Read after the setup and the first frames: the counter covers the whole process and is not
    // reset, so only the difference belongs to the measured frames.
    const std::uint64_t allocationsBefore = dravo::bench::allocationCount();
    for (auto _ : state) {
        pClock->now += 16;
        for (const auto &pButton : buttons)
            pButton->updateCooldown(cooldowns, pClock->now);
    }
    state.counters["allocations_per_frame"] = dravo::bench::allocationsPerIteration(allocationsBefore);
}
BENCHMARK(BM_UpdateCooldownsOfNineFullActionBars);

} // namespace

BENCHMARK_MAIN();
