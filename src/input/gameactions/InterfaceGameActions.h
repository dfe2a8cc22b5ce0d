#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionValue.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QRectF>

#include <cstdint>
#include <limits>

namespace dravo::input {

struct TContainerPlaceInSidebar {
    std::uint8_t sidebar = 0;
    std::uint8_t position = 0;
};

// Where the cyclopedia opens. A zoom that is not a number means that none is
// given, so readers must test it with an is-not-a-number test.
struct TCyclopediaPage {
    // 0 item information, 1 bestiary, 2 character information, 3 charms, 4 map, 5 houses, 6 boss list.
    std::int32_t page = 0;
    // The boss to show.
    std::uint16_t monsterRaceID = 0;
    // The object's cyclopedia type id.
    std::uint16_t objectTypeID = 0;
    worldmap::TWorldMapCoordinate coordinate;
    float zoom = std::numeric_limits<float>::quiet_NaN();
    // The house to show; 0 none.
    std::int32_t houseID = 0;
};

// The lens help for what lies at a place.
struct TLenshelpTopic {
    // 1000 creatures, 1001 the player, 1002 a container, 1100 and up places and objects.
    std::int32_t topic = 0;
    worldmap::TWorldMapCoordinate coordinate;
    // The object on the screen; empty from the object menu.
    QRectF screenRectangle;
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
using TGameActionShowLenshelp = TGameActionValue<GAME_ACTION_SHOW_LENSHELP, TLenshelpTopic>;
using TGameActionOpenCyclopedia = TGameActionValue<GAME_ACTION_OPEN_CYCLOPEDIA, TCyclopediaPage>;
using TGameActionOpenHighscoresDialog = TGameActionOfType<GAME_ACTION_OPEN_HIGHSCORES_DIALOG>;
using TGameActionOpenTradeCharacterDialog = TGameActionOfType<GAME_ACTION_OPEN_TRADE_CHARACTER_DIALOG>;

} // namespace dravo::input
