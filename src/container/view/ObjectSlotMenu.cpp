#include "container/view/ObjectSlotMenu.h"

#include "input/gameactions/GameActionType.h"

namespace dravo::container {

const input::TGameActionTypes &objectSlotContextMenuLayout()
{
    static const input::TGameActionTypes layout { input::GAME_ACTION_LOOK, input::GAME_ACTION_INSPECT_OBJECT,
        input::GAME_ACTION_OPEN_CYCLOPEDIA, input::GAME_ACTION_USE, input::GAME_ACTION_USE_WITH,
        input::GAME_ACTION_OPEN_IN_NEW_WINDOW, input::GAME_ACTION_CONTEXT_MENU_SEPARATOR,
        input::GAME_ACTION_PLAYER_TRADE_ITEM, input::GAME_ACTION_INSPECT_PLAYER,
        input::GAME_ACTION_CONTEXT_MENU_SEPARATOR, input::GAME_ACTION_OPEN_MANAGE_LOOT_CONTAINERS,
        input::GAME_ACTION_ADD_TO_LOOT_BLACK_WHITELIST, input::GAME_ACTION_REMOVE_FROM_LOOT_BLACK_WHITELIST,
        input::GAME_ACTION_CONTEXT_MENU_SEPARATOR, input::GAME_ACTION_STASH_OPEN_STOW_STACK_DIALOG,
        input::GAME_ACTION_STASH_STOW_CONTAINER_CONTENT, input::GAME_ACTION_CONTEXT_MENU_SEPARATOR,
        input::GAME_ACTION_GET_TEXT_FOR_REPORT };
    return layout;
}

} // namespace dravo::container
