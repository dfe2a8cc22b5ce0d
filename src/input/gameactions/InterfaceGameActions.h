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
using TGameActionContextMenuSeparator = TGameActionOfType<EGameActionType::ContextMenuSeparator>;
// Opens the context menu of what was clicked.
using TGameActionContextMenu = TGameActionOfType<EGameActionType::ContextMenu>;
using TGameActionOpenContainerInSpecificSidebar =
    TGameActionValue<EGameActionType::OpenContainerInSpecificSidebar, TContainerPlaceInSidebar>;
// Lets the player pick a target with the cross-hair.
using TGameActionStartTargetSelection = TGameActionOfType<EGameActionType::StartTargetSelection>;
using TGameActionToggleCreatureHudsVisible = TGameActionOfType<EGameActionType::ToggleCreatureHudsVisible>;
using TGameActionOpenHighscoresDialog = TGameActionOfType<EGameActionType::OpenHighscoresDialog>;
using TGameActionOpenTradeCharacterDialog = TGameActionOfType<EGameActionType::OpenTradeCharacterDialog>;

} // namespace dravo::input
