#pragma once

#include "input/gameactions/TGameActionSimple.h"
#include "mapcoordinates/TWorldMapCoordinate.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace dravo::input {

// An action of one fixed type that carries nothing but its type; the class
// name lets handlers cast to it like to any other action.
template<int Type>
class TGameActionOfType : public gameactions::TGameActionSimple {
public:
    static constexpr int ActionType = Type;

    TGameActionOfType()
        : TGameActionSimple(Type)
    {
    }
};

// An action of one fixed type that carries a single value (the page to open,
// the mode to set, the bar to show or hide) or one record whose fields are the
// action's fields in their order.
template<int Type, typename Value>
class TGameActionValue : public IGameAction {
public:
    static constexpr int ActionType = Type;
    using ValueType = Value;

    explicit TGameActionValue(Value value)
        : m_value(std::move(value))
    {
    }

    int getActionType() const override { return ActionType; }
    const Value &getValue() const { return m_value; }

private:
    Value m_value;
};

// Teleports the character (minimap and cyclopedia map, where the player may).
using TGameActionTeleportToCoordinate = TGameActionValue<25, worldmap::TWorldMapCoordinate>;
// Leaves the game; true when the player asked for it, false when the client
// reconnects with the stored credentials.
using TGameActionQuitGame = TGameActionValue<69, bool>;
// Greets the non-player character of this creature id.
using TGameActionStartTalkingToNPC = TGameActionValue<71, std::uint32_t>;
using TGameActionMakeBattleListPrimary = TGameActionValue<76, std::uint8_t>;
// Opens the options dialog at a page: 0 the first, 1 hotkeys, 2 the button bar's buttons.
using TGameActionOpenOptionsMenuDialog = TGameActionValue<82, std::int32_t>;
// Opens the prey dialog at a page: 0 prey, 1 hunting tasks.
using TGameActionOpenPreyDialog = TGameActionValue<83, std::int32_t>;
using TGameActionSetSharedExperience = TGameActionValue<116, bool>;
// 1 offensive, 2 balanced, 3 defensive.
using TGameActionSetCombatMode = TGameActionValue<117, std::int32_t>;
// 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
using TGameActionSetPvPMode = TGameActionValue<118, std::int32_t>;
// Chase the attacked creature (true) or stand still; nothing in the client makes it yet.
using TGameActionSetChaseMode = TGameActionValue<119, bool>;
// Secure mode on or off; nothing in the client makes it yet.
using TGameActionSetSecureMode = TGameActionValue<122, bool>;
using TGameActionIgnoreName = TGameActionValue<161, QString>;
using TGameActionUnignoreName = TGameActionValue<162, QString>;
// Shows what was recently traded with the named speaker of a chat message.
using TGameActionRecentlyTraded = TGameActionValue<163, QString>;
using TGameActionReportMapBug = TGameActionValue<170, worldmap::TWorldMapCoordinate>;
// Opens the get-premium page; the number is appended to its address.
using TGameActionOpenGetPremiumUrl = TGameActionValue<172, std::int32_t>;
using TGameActionOpenUrl = TGameActionValue<185, QString>;
using TGameActionShowTutorialHint = TGameActionValue<194, std::int32_t>;
// Skips a session-dump playback to this time of the recording.
using TGameActionSessiondumpSkipTo = TGameActionValue<211, std::int64_t>;
using TGameActionTutorialProgress = TGameActionValue<217, QString>;
using TGameActionChangeContextMenuEnabled = TGameActionValue<218, bool>;
using TGameActionChangeTutorialModeEnabled = TGameActionValue<219, bool>;
// Opens the news at a category; 0 from the hotkey.
using TGameActionOpenNewsDialog = TGameActionValue<223, std::int32_t>;
// Reserved: the news dialog selects the tab of the category, but nothing opens it so.
using TGameActionOpenNewsDialogWithCategory = TGameActionValue<224, std::int32_t>;
// 0 off, 1 on, 2 on for one message.
using TGameActionSwitchChatMode = TGameActionValue<227, std::int32_t>;
using TGameActionRequestResourceBalance = TGameActionValue<228, std::int32_t>;
// Shows or hides the action bar of an id.
using TGameActionToggleActionBar = TGameActionValue<229, std::uint8_t>;
// Shows or hides the action bars of a position: 0 bottom, 1 left, 2 right.
using TGameActionToggleActionBars = TGameActionValue<230, std::int32_t>;
// Starts or stops tracking the quest flags; any other mode changes nothing.
struct TTrackedQuestflagsChange {
    enum EChangeMode : std::int32_t { StartTracking = 0, StopTracking = 1 };

    std::vector<std::uint16_t> questflagIDs;
    std::int32_t changeMode = StartTracking;
};
using TGameActionChangeTrackedQuestflags = TGameActionValue<245, TTrackedQuestflagsChange>;
using TGameActionSetLootContainerFallback = TGameActionValue<255, bool>;
// The screenshot of an event; the value is the screenshot manager's event kind.
using TGameActionTakeAutomaticScreenshot = TGameActionValue<264, std::int32_t>;
using TGameActionRequestTransactionDetailsFromServer = TGameActionValue<277, std::int32_t>;
// Opens the social dialog at a tab: 0 friends ... 6 assemble team.
using TGameActionOpenSocialDialog = TGameActionValue<279, std::int32_t>;
using TGameActionFriendsDialogSearchAccount = TGameActionValue<280, QString>;
using TGameActionLoadDefaultMinimapTilesFromResources = TGameActionValue<310, QString>;

namespace gameactions {
// The gem that the atelier revealed.
using TSelectAtelierGemGameAction = TGameActionValue<308, std::int32_t>;
} // namespace gameactions

} // namespace dravo::input
