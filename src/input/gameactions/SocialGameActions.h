/*
 * Carries the locate permissions as one value; by default every switch is off and both lists are
 * empty.
 */
#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <QString>

#include <set>

namespace dravo::input {

// Who may locate the character by spell.
struct TLocateOptionsData {
    bool allowEveryone = false;
    bool allowGuild = false;
    bool allowParty = false;
    bool allowVips = false;
    bool allowCharacterWhitelist = false;
    bool allowGuildWhitelist = false;
    // The set drops duplicates, and QString compares case-sensitively, so names that differ only
    // in case are separate entries.
    std::set<QString> characterWhitelist;
    std::set<QString> guildWhitelist;
};

using TGameActionUpdateLocateOptions =
    TGameActionValue<EGameActionType::UpdateLocateOptions, TLocateOptionsData>;

} // namespace dravo::input
