/*
 * Checks stored presets against a character's vocation and gem inventory, finds the preset a wheel
 * grew from, and trims a wheel to a point budget. The public functions share no state and need no
 * order of calls; they work on copies or const references, so the caller's wheel and presets stay
 * as they were. Trimming runs in rounds of shrinkPass, which changes its wheel in place.
 */
#include "skillwheel/view/SkillWheelPresetRules.h"

#include "skillwheel/evaluation/GridEvaluation.h"
#include "skillwheel/rules/PointDistributionRules.h"

#include <algorithm>
#include <numeric>

namespace skillwheel {

namespace {

// The 64-bit start value makes accumulate add in 64 bits too.
std::int64_t pointsOf(const TSkillWheelData &wheel)
{
    return std::accumulate(wheel.slotPoints.begin(), wheel.slotPoints.end(), std::int64_t { 0 });
}

// One pass over the slots of one kind: each takes the whole excess off, and
// a change that breaks the chain is taken back. True when a change held.
template<typename TAccepts>
bool shrinkPass(TSkillWheelData &wheel, int total, TAccepts accepts, bool stopAtFirstHold)
{
    const TGridConfiguration &grid = *wheel.slotGridConfiguration;
    bool held = false;
    for (const int slot : grid.getSlotsByRing()) {
        const std::int64_t excess = pointsOf(wheel) - total;
        if (excess <= 0)
            return true;
        auto &points = wheel.slotPoints[static_cast<std::size_t>(slot)];
        const std::int32_t maximum = grid.getSlotMaxPoints(slot);
        if (!accepts(points, maximum))
            continue;
        const std::int32_t old = points;
        // With an excess of 30, a slot holding 50 drops to 20 and the total is met; one holding 20
        // drops to 0 and leaves 10 to take elsewhere.
        points = static_cast<std::int32_t>(std::clamp<std::int64_t>(points - excess, 0, maximum));
        if (pointsOf(wheel) > total && !stopAtFirstHold)
            continue;
        if (isSlotDistributionValid(wheel)) {
            held = true;
            if (stopAtFirstHold)
                return true;
        } else {
            points = old;
        }
    }
    return held;
}

} // namespace

TPresetValidation validatePresets(
    const TSkillWheelPresets &presets, int wheelVocation, const TSkillWheelStorage &gemInventory)
{
    TPresetValidation result;
    for (const auto &[name, preset] : presets) {
        // Only ten are kept: the player is told of any beyond them.
        if (static_cast<int>(result.presets.size()) >= PresetLimit) {
            result.changed = true;
            break;
        }
        if (preset.vocation != wheelVocation || !isSlotDistributionValid(preset)) {
            result.changed = true;
            continue;
        }
        TSkillWheelData kept = preset;
        // Emptied first and refilled from the untouched preset, so a gem the inventory does not
        // hold leaves no trace.
        kept.socketedGems = {};
        for (const auto &socket : preset.socketedGems) {
            if (!socket)
                continue;
            // A gem read from an export code has no id of its own: the gem
            // with its mods stands for it, and nothing the player sees changes.
            if (const auto match = gemInventory.findMatchingGem(*socket)) {
                socketGem(kept.socketedGems, *match);
            } else if (const auto current = gemInventory.findGemById(socket->gemId)) {
                socketGem(kept.socketedGems, *current);
                result.changed = true;
            } else {
                result.changed = true;
            }
        }
        // Names that agree in their first 29 characters share one entry, the later preset
        // replacing the earlier; at least one of them is too long, so the change is reported.
        result.changed = result.changed || name.size() > PresetNameLength;
        result.presets[name.left(PresetNameLength)] = kept;
    }
    return result;
}

std::optional<QString> bestMatchingPreset(const TSkillWheelPresets &presets, const TSkillWheelData &wheel)
{
    std::optional<QString> best;
    std::int64_t bestDifference = 0;
    int bestSocketDifferences = 0;
    for (const auto &[name, preset] : presets) {
        bool fits = true;
        for (std::size_t slot = 0; slot < wheel.slotPoints.size(); ++slot)
            fits = fits && preset.slotPoints[slot] <= wheel.slotPoints[slot];
        if (!fits)
            continue;
        // Not negative, since a fitting preset exceeds the wheel in no slot. On a wheel of 100
        // points a preset of 90 beats one of 80 whatever their gems.
        const std::int64_t difference = pointsOf(wheel) - pointsOf(preset);
        int socketDifferences = 0;
        for (std::size_t domain = 0; domain < wheel.socketedGems.size(); ++domain)
            socketDifferences += preset.socketedGems[domain] != wheel.socketedGems[domain] ? 1 : 0;
        // Strict comparisons keep the earlier preset on a full tie.
        if (!best || difference < bestDifference ||
            (difference == bestDifference && socketDifferences < bestSocketDifferences)) {
            best = name;
            bestDifference = difference;
            bestSocketDifferences = socketDifferences;
        }
    }
    return best;
}

TSkillWheelData fitToPoints(TSkillWheelData wheel, int total)
{
    if (total < 1) {
        wheel.slotPoints.fill(0);
        return wheel;
    }
    const auto partlyFilled = [](std::int32_t points, std::int32_t maximum) {
        return points > 0 && points < maximum;
    };
    // The test for points above 0 keeps out a slot whose maximum is 0: it could hold without
    // giving up a point, and the loop below might not end.
    const auto full = [](std::int32_t points, std::int32_t maximum) {
        return points > 0 && points == maximum;
    };
    while (pointsOf(wheel) > total) {
        if (shrinkPass(wheel, total, partlyFilled, false) && pointsOf(wheel) <= total)
            break;
        // Each full slot that gives way lowers the sum, so the rounds come to an end; when none
        // can, another round would change nothing.
        if (!shrinkPass(wheel, total, full, true))
            break;
    }
    return wheel;
}

} // namespace skillwheel
