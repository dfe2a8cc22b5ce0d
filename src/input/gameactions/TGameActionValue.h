#pragma once

#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionSimple.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::worldmap {
class TWorldMapCoordinate;
}

namespace dravo::input {

// An action of one fixed type that carries nothing but its type; the class
// name lets handlers cast to it like to any other action.
template<EGameActionType Type>
class TGameActionOfType : public gameactions::TGameActionSimple {
public:
    static constexpr EGameActionType ActionType = Type;

    TGameActionOfType()
        : TGameActionSimple(Type)
    {
    }
};

// An action of one fixed type that carries a single value (the page to open,
// the mode to set, the bar to show or hide) or one record whose fields are the
// action's fields in their order.
template<EGameActionType Type, typename Value>
class TGameActionValue : public IGameAction {
public:
    static constexpr EGameActionType ActionType = Type;
    using ValueType = Value;

    explicit TGameActionValue(Value value)
        : m_value(std::move(value))
    {
    }

    EGameActionType getActionType() const override { return ActionType; }
    const Value &getValue() const { return m_value; }

private:
    Value m_value;
};

// Teleports the character (minimap and cyclopedia map, where the player may).
using TGameActionTeleportToCoordinate =
    TGameActionValue<GAME_ACTION_TELEPORT_TO_COORDINATE, worldmap::TWorldMapCoordinate>;
// Leaves the game; true when the player asked for it, false when the client
// reconnects with the stored credentials.
using TGameActionQuitGame = TGameActionValue<GAME_ACTION_QUIT_GAME, bool>;
// Greets the non-player character of this creature id.
using TGameActionStartTalkingToNPC = TGameActionValue<GAME_ACTION_START_TALKING_TO_NPC, std::uint32_t>;
using TGameActionMakeBattleListPrimary = TGameActionValue<GAME_ACTION_MAKE_BATTLE_LIST_PRIMARY, std::uint8_t>;
// Opens the options dialog at a page: 0 the first, 1 hotkeys, 2 the button bar's buttons.
using TGameActionOpenOptionsMenuDialog = TGameActionValue<GAME_ACTION_OPEN_OPTIONS_MENU_DIALOG, std::int32_t>;
// Opens the prey dialog at a page: 0 prey, 1 hunting tasks.
using TGameActionOpenPreyDialog = TGameActionValue<GAME_ACTION_OPEN_PREY_DIALOG, std::int32_t>;
using TGameActionSetSharedExperience = TGameActionValue<GAME_ACTION_SET_SHARED_EXPERIENCE, bool>;
// 1 offensive, 2 balanced, 3 defensive.
using TGameActionSetCombatMode = TGameActionValue<GAME_ACTION_SET_COMBAT_MODE, std::int32_t>;
// 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
using TGameActionSetPvPMode = TGameActionValue<GAME_ACTION_SET_PVP_MODE, std::int32_t>;
// Chase the attacked creature (true) or stand still; nothing in the client makes it yet.
using TGameActionSetChaseMode = TGameActionValue<GAME_ACTION_SET_CHASE_MODE, bool>;
// Secure mode on or off; nothing in the client makes it yet.
using TGameActionSetSecureMode = TGameActionValue<GAME_ACTION_SET_SECURE_MODE, bool>;
using TGameActionIgnoreName = TGameActionValue<GAME_ACTION_IGNORE_NAME, QString>;
using TGameActionUnignoreName = TGameActionValue<GAME_ACTION_UNIGNORE_NAME, QString>;
// Shows what was recently traded with the named speaker of a chat message.
using TGameActionRecentlyTraded = TGameActionValue<GAME_ACTION_RECENTLY_TRADED, QString>;
using TGameActionReportMapBug = TGameActionValue<GAME_ACTION_REPORT_MAP_BUG, worldmap::TWorldMapCoordinate>;
// Opens the get-premium page; the number is appended to its address.
using TGameActionOpenGetPremiumUrl = TGameActionValue<GAME_ACTION_OPEN_GET_PREMIUM_PAGE, std::int32_t>;
using TGameActionOpenUrl = TGameActionValue<GAME_ACTION_OPEN_URL, QString>;
using TGameActionShowTutorialHint = TGameActionValue<GAME_ACTION_SHOW_TUTORIAL_HINT, std::int32_t>;
// Skips a session-dump playback to this time of the recording.
using TGameActionSessiondumpSkipTo = TGameActionValue<GAME_ACTION_SESSIONDUMP_SKIP_TO, std::int64_t>;
using TGameActionTutorialProgress = TGameActionValue<GAME_ACTION_TUTORIAL_PROGRESS, QString>;
using TGameActionChangeContextMenuEnabled = TGameActionValue<GAME_ACTION_CHANGE_CONTEXT_MENU_ENABLED, bool>;
using TGameActionChangeTutorialModeEnabled = TGameActionValue<GAME_ACTION_CHANGE_TUTORIAL_MODE_ENABLED, bool>;
// Opens the news at a category; 0 from the hotkey.
using TGameActionOpenNewsDialog = TGameActionValue<GAME_ACTION_OPEN_NEWS_DIALOG, std::int32_t>;
// Reserved: the news dialog selects the tab of the category, but nothing opens it so.
using TGameActionOpenNewsDialogWithCategory =
    TGameActionValue<GAME_ACTION_OPEN_NEWS_DIALOG_WITH_CATEGORY, std::int32_t>;
// 0 off, 1 on, 2 on for one message.
using TGameActionSwitchChatMode = TGameActionValue<GAME_ACTION_SWITCH_CHAT_MODE, std::int32_t>;
using TGameActionRequestResourceBalance =
    TGameActionValue<GAME_ACTION_REQUEST_RESOURCE_BALANCE, std::int32_t>;
// Shows or hides the action bar of an id.
using TGameActionToggleActionBar = TGameActionValue<GAME_ACTION_TOGGLE_ACTION_BAR, std::uint8_t>;
// Shows or hides the action bars of a position: 0 bottom, 1 left, 2 right.
using TGameActionToggleActionBars = TGameActionValue<GAME_ACTION_TOGGLE_ACTION_BARS, std::int32_t>;
// Starts or stops tracking the quest flags; any other mode changes nothing.
struct TTrackedQuestflagsChange {
    enum EChangeMode : std::int32_t { StartTracking = 0, StopTracking = 1 };

    std::vector<std::uint16_t> questflagIDs;
    std::int32_t changeMode = StartTracking;
};
using TGameActionChangeTrackedQuestflags =
    TGameActionValue<GAME_ACTION_CHANGE_TRACKED_QUESTFLAGS, TTrackedQuestflagsChange>;
using TGameActionSetLootContainerFallback = TGameActionValue<GAME_ACTION_SET_LOOT_CONTAINER_FALLBACK, bool>;
// The screenshot of an event; the value is the screenshot manager's event kind.
using TGameActionTakeAutomaticScreenshot =
    TGameActionValue<GAME_ACTION_TAKE_AUTOMATIC_SCREENSHOT, std::int32_t>;
using TGameActionRequestTransactionDetailsFromServer =
    TGameActionValue<GAME_ACTION_REQUEST_TRANSACTION_DETAILS_FROM_SERVER, std::int32_t>;
// Opens the social dialog at a tab: 0 friends ... 6 assemble team.
using TGameActionOpenSocialDialog = TGameActionValue<GAME_ACTION_OPEN_SOCIAL_DIALOG, std::int32_t>;
using TGameActionFriendsDialogSearchAccount =
    TGameActionValue<GAME_ACTION_FRIENDS_DIALOG_SEARCH_ACCOUNT, QString>;
using TGameActionLoadDefaultMinimapTilesFromResources =
    TGameActionValue<GAME_ACTION_LOAD_DEFAULT_MINIMAP_TILES_FROM_RESOURCES, QString>;

namespace gameactions {
// The gem that the atelier revealed.
using TSelectAtelierGemGameAction = TGameActionValue<GAME_ACTION_SELECT_ATELIER_GEM, std::int32_t>;
} // namespace gameactions

} // namespace dravo::input
