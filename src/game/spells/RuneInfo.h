#pragma once

#include "game/spells/SpellInfo.h"

#include <cstdint>
#include <map>
#include <optional>

namespace dravo::game {

// A rune item and what using it asks; its requirements and cooldowns differ
// from those of the rune spell that makes it.
struct TRuneInfo : TCastInfo {
    std::uint16_t objectTypeId = 0;
    // Usually a rune spell of the spell table; two runes name spells the
    // table lacks.
    std::uint16_t spellId = 0;
    // Compared with the player's magic level.
    double minimumMagicLevel = 0.0;
};

// Every rune by object type id; built on first use.
const std::map<std::uint16_t, TRuneInfo> &getRuneInfoTable();
// The rune of the lowest object type id that belongs to the spell; none for
// a spell without a rune.
std::optional<TRuneInfo> findRuneInfoOfSpell(std::uint16_t spellId);

} // namespace dravo::game
