#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"

#include <cstdint>

namespace dravo::input {

struct TContainerPlaceInSidebar {
    std::uint8_t sidebar = 0;
    std::uint8_t position = 0;
};

// Separates groups of context-menu entries.
using TGameActionContextMenuSeparator = TGameActionOfType<GAME_ACTION_CONTEXT_MENU_SEPARATOR>;
// Opens the context menu of what was clicked.
using TGameActionContextMenu = TGameActionOfType<GAME_ACTION_CONTEXT_MENU>;
using TGameActionOpenContainerInSpecificSidebar =
    TGameActionValue<GAME_ACTION_OPEN_CONTAINER_IN_SPECIFIC_SIDEBAR, TContainerPlaceInSidebar>;
// Lets the player pick a target with the cross-hair.
using TGameActionStartTargetSelection = TGameActionOfType<GAME_ACTION_START_TARGET_SELECTION>;
using TGameActionToggleCreatureHudsVisible = TGameActionOfType<GAME_ACTION_TOGGLE_CREATURE_HUDS_VISIBLE>;
using TGameActionOpenHighscoresDialog = TGameActionOfType<GAME_ACTION_OPEN_HIGHSCORES_DIALOG>;
using TGameActionOpenTradeCharacterDialog = TGameActionOfType<GAME_ACTION_OPEN_TRADE_CHARACTER_DIALOG>;

} // namespace dravo::input
