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
    TGameActionValue<EGameActionType::TeleportToCoordinate, worldmap::TWorldMapCoordinate>;
// Leaves the game; true when the player asked for it, false when the client
// reconnects with the stored credentials.
using TGameActionQuitGame = TGameActionValue<EGameActionType::QuitGame, bool>;
// Greets the non-player character of this creature id.
using TGameActionStartTalkingToNPC = TGameActionValue<EGameActionType::StartTalkingToNpc, std::uint32_t>;
using TGameActionMakeBattleListPrimary =
    TGameActionValue<EGameActionType::MakeBattleListPrimary, std::uint8_t>;
// Opens the options dialog at a page: 0 the first, 1 hotkeys, 2 the button bar's buttons.
using TGameActionOpenOptionsMenuDialog =
    TGameActionValue<EGameActionType::OpenOptionsMenuDialog, std::int32_t>;
// Opens the prey dialog at a page: 0 prey, 1 hunting tasks.
using TGameActionOpenPreyDialog = TGameActionValue<EGameActionType::OpenPreyDialog, std::int32_t>;
using TGameActionSetSharedExperience = TGameActionValue<EGameActionType::SetSharedExperience, bool>;
// 1 offensive, 2 balanced, 3 defensive.
using TGameActionSetCombatMode = TGameActionValue<EGameActionType::SetCombatMode, std::int32_t>;
// 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
using TGameActionSetPvPMode = TGameActionValue<EGameActionType::SetPvpMode, std::int32_t>;
// Chase the attacked creature (true) or stand still; nothing in the client makes it yet.
using TGameActionSetChaseMode = TGameActionValue<EGameActionType::SetChaseMode, bool>;
// Secure mode on or off; nothing in the client makes it yet.
using TGameActionSetSecureMode = TGameActionValue<EGameActionType::SetSecureMode, bool>;
using TGameActionIgnoreName = TGameActionValue<EGameActionType::IgnoreName, QString>;
using TGameActionUnignoreName = TGameActionValue<EGameActionType::UnignoreName, QString>;
// Shows what was recently traded with the named speaker of a chat message.
using TGameActionRecentlyTraded = TGameActionValue<EGameActionType::RecentlyTraded, QString>;
using TGameActionReportMapBug =
    TGameActionValue<EGameActionType::ReportMapBug, worldmap::TWorldMapCoordinate>;
// Opens the get-premium page; the number is appended to its address.
using TGameActionOpenGetPremiumUrl = TGameActionValue<EGameActionType::OpenGetPremiumPage, std::int32_t>;
using TGameActionOpenUrl = TGameActionValue<EGameActionType::OpenUrl, QString>;
using TGameActionShowTutorialHint = TGameActionValue<EGameActionType::ShowTutorialHint, std::int32_t>;
// Skips a session-dump playback to this time of the recording.
using TGameActionSessiondumpSkipTo = TGameActionValue<EGameActionType::SessiondumpSkipTo, std::int64_t>;
using TGameActionTutorialProgress = TGameActionValue<EGameActionType::TutorialProgress, QString>;
using TGameActionChangeContextMenuEnabled = TGameActionValue<EGameActionType::ChangeContextMenuEnabled, bool>;
using TGameActionChangeTutorialModeEnabled =
    TGameActionValue<EGameActionType::ChangeTutorialModeEnabled, bool>;
// Opens the news at a category; 0 from the hotkey.
using TGameActionOpenNewsDialog = TGameActionValue<EGameActionType::OpenNewsDialog, std::int32_t>;
// Reserved: the news dialog selects the tab of the category, but nothing opens it so.
using TGameActionOpenNewsDialogWithCategory =
    TGameActionValue<EGameActionType::OpenNewsDialogWithCategory, std::int32_t>;
// 0 off, 1 on, 2 on for one message.
using TGameActionSwitchChatMode = TGameActionValue<EGameActionType::SwitchChatMode, std::int32_t>;
using TGameActionRequestResourceBalance =
    TGameActionValue<EGameActionType::RequestResourceBalance, std::int32_t>;
// Shows or hides the action bar of an id.
using TGameActionToggleActionBar = TGameActionValue<EGameActionType::ToggleActionBar, std::uint8_t>;
// Shows or hides the action bars of a position: 0 bottom, 1 left, 2 right.
using TGameActionToggleActionBars = TGameActionValue<EGameActionType::ToggleActionBars, std::int32_t>;
// Starts or stops tracking the quest flags; any other mode changes nothing.
struct TTrackedQuestflagsChange {
    enum EChangeMode : std::int32_t { StartTracking = 0, StopTracking = 1 };

    std::vector<std::uint16_t> questflagIDs;
    std::int32_t changeMode = StartTracking;
};
using TGameActionChangeTrackedQuestflags =
    TGameActionValue<EGameActionType::ChangeTrackedQuestflags, TTrackedQuestflagsChange>;
using TGameActionSetLootContainerFallback = TGameActionValue<EGameActionType::SetLootContainerFallback, bool>;
// The screenshot of an event; the value is the screenshot manager's event kind.
using TGameActionTakeAutomaticScreenshot =
    TGameActionValue<EGameActionType::TakeAutomaticScreenshot, std::int32_t>;
using TGameActionRequestTransactionDetailsFromServer =
    TGameActionValue<EGameActionType::RequestTransactionDetailsFromServer, std::int32_t>;
// Opens the social dialog at a tab: 0 friends ... 6 assemble team.
using TGameActionOpenSocialDialog = TGameActionValue<EGameActionType::OpenSocialDialog, std::int32_t>;
using TGameActionFriendsDialogSearchAccount =
    TGameActionValue<EGameActionType::FriendsDialogSearchAccount, QString>;
using TGameActionLoadDefaultMinimapTilesFromResources =
    TGameActionValue<EGameActionType::LoadDefaultMinimapTilesFromResources, QString>;

namespace gameactions {
// The gem that the atelier revealed.
using TSelectAtelierGemGameAction = TGameActionValue<EGameActionType::SelectAtelierGem, std::int32_t>;
} // namespace gameactions

} // namespace dravo::input
