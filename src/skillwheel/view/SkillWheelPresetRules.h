#pragma once

#include "skillwheel/storage/TSkillWheelStorage.h"

#include <optional>

namespace skillwheel {

constexpr int PresetLimit = 10;
constexpr int PresetNameLength = 29;

struct TPresetValidation {
    TSkillWheelPresets presets;
    // Something was dropped or changed: the player is told.
    bool changed = false;
};

// The presets the character may use: names cut to their length, presets of
// another vocation or off the chain dropped, gems the atelier no longer
// holds taken out and the others brought up to date, at most ten. Points
// beyond the character's are left alone: only the wheel loaded from a
// preset is fitted (fitToPoints).
TPresetValidation validatePresets(
    const TSkillWheelPresets &presets, int wheelVocation, const TSkillWheelStorage &gemInventory);
// The preset the wheel grew from: of those that hold in no slot more points
// than the wheel, the one closest in points, then in socketed gems; the
// first in name order among equals. None when no preset fits under the wheel.
std::optional<QString> bestMatchingPreset(const TSkillWheelPresets &presets, const TSkillWheelData &wheel);
// Takes points off, in the grid's order, until the wheel spends no more than
// `total` and stays valid; with no points at all every slot is emptied.
TSkillWheelData fitToPoints(TSkillWheelData wheel, int total);

} // namespace skillwheel
