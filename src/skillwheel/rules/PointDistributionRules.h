#pragma once

#include "skillwheel/values/SkillWheelRecords.h"

namespace skillwheel {

// A slot may hold points when it is a centre slot or hangs on one through a
// chain of full slots; every slot stays within its maximum.
bool isSlotDistributionValid(const TGridConfiguration &grid, const TSlotPoints &slotPoints);
bool isSlotDistributionValid(const TSkillWheelData &wheel);

// The points of a slot; an index outside 0 to 35 throws std::runtime_error.
std::int32_t getSlotPoints(const TSkillWheelData &wheel, int slot);

// Adds delta (negative to remove) to a slot, clamped to 0 and its maximum;
// changes the wheel and answers true only when the points change and the
// result is valid.
bool addPointsToSlot(TSkillWheelData &wheel, int slot, int delta);
// Whether the slot, not yet full, may be filled to its maximum.
bool canFillSlot(const TSkillWheelData &wheel, int slot);
// Whether the slot holds points and may be emptied.
bool canClearSlot(const TSkillWheelData &wheel, int slot);

// A valid distribution whose every gem sits in the vessel of its own domain,
// and whose supreme mods sit only on gems with a second basic mod.
bool isSkillWheelDataValid(const TSkillWheelData &wheel);

} // namespace skillwheel
