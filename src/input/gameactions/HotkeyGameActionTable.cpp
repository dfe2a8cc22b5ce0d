/*
 * Builds once, and then looks up, the prepared actions that hotkeys and action-bar buttons trigger
 * by name. makeTable first takes the fixed rows of namedActions, which the small helpers
 * construct, and then adds one generated row per action-bar button. getHotkeyGameActionTable keeps
 * the result in a function-local static, so whichever call comes first builds it and later ones
 * only read it; initializeHotkeyGameActionTable merely brings that moment forward. The map is
 * const from then on, but lookups of the same name share one action object.
 */
#include "input/gameactions/HotkeyGameActionTable.h"

#include "input/chatidentifiers/THelpChannelIdentifier.h"
#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TLootChannelIdentifier.h"
#include "input/chatidentifiers/TNpcChatChannelIdentifier.h"
#include "input/chatidentifiers/TServerLogChannelIdentifier.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionTakeManualScreenshot.h"
#include "input/gameactions/TGameActionToggleWidget.h"

#include <utility>
#include <vector>

namespace dravo::input {
namespace {

// Bars and buttons both count from 1, so the generated names run from TriggerActionButton_1.1 to
// TriggerActionButton_9.50, which is 9 * 50 = 450 rows. Lowering a limit makes
// findHotkeyGameAction return null for the names that drop out. The rows that toggle a single bar
// spell out bars 1 to 9 as literals and do not follow this constant.
constexpr int NumberOfActionBars = 9;
constexpr int ButtonsPerActionBar = 50;

// One fixed row before it becomes a map entry. The name is a borrowed pointer, which suits string
// literals because they live as long as the program; makeTable copies it into a QString. An empty
// pAction is valid and marks a name that publishes no action.
struct TNamedAction {
    const char *name;
    std::shared_ptr<IGameAction> pAction;
};

// For types that need nothing beyond the type itself. Use it only where the type's class is
// TGameActionSimple: callWithActionOfClass casts to the class a slot expects and drops the action
// when the cast fails, so a type with a class of its own needs one of the helpers below.
std::shared_ptr<IGameAction> simple(EGameActionType actionType)
{
    return std::make_shared<gameactions::TGameActionSimple>(actionType);
}

// Passes AnySidebar because a hotkey carries no sidebar of its own; only the widget number differs
// between the rows, such as 1 for ToggleBattlelist and 2 for TogglePartyBattlelist.
std::shared_ptr<IGameAction> toggleWidget(std::int32_t widgetType)
{
    return std::make_shared<TGameActionToggleWidget>(widgetType, TGameActionToggleWidget::AnySidebar);
}

// The identifier's class alone tells which channel to open, so it must be default-constructible.
// It is created together with the action while the table is built, not when the key is pressed.
template<typename Identifier>
std::shared_ptr<IGameAction> openChatChannel()
{
    return std::make_shared<TGameActionChatChannel>(
        EGameActionType::OpenChatChannel, std::make_shared<Identifier>());
}

// Action cannot be deduced from a nested ValueType, so each row names it, and the literal converts
// to whatever type that action stores. For example, withValue<TGameActionQuitGame>(true) passes
// true as that action's ValueType.
template<typename Action>
std::shared_ptr<IGameAction> withValue(typename Action::ValueType value)
{
    return std::make_shared<Action>(value);
}

// For action classes whose default constructor already settles everything, including their type.
template<typename Action>
std::shared_ptr<IGameAction> make()
{
    return std::make_shared<Action>();
}

// A cyclopedia page without a place or zoom.
std::shared_ptr<IGameAction> cyclopediaPage(std::int32_t page)
{
    // Starts from the defaults, so only the page is set: cyclopediaPage(4) yields page 4 with
    // race, object and house 0 and a zoom that is not a number, which readers take as no zoom
    // given.
    TCyclopediaPage target;
    target.page = page;
    return std::make_shared<TGameActionOpenCyclopedia>(target);
}

// The names are what the option file and the built-in hotkey sets store, so
// they never change. Movement keys are read by the movement tracking, not
// published as actions, so their names hold no action.
std::vector<TNamedAction> namedActions()
{
    // Names must be unique, since makeTable keeps the first row of a name and silently drops a
    // later one. The order of rows has no other effect, as the map sorts by name. The rows with
    // nullptr are the movement names; they do get a map entry, so code that walks the table must
    // expect empty pointers.
    return {
        { "ToggleBattlelist", toggleWidget(1) },
        { "OpenSecondaryBattleList",
            std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>(255, 255) },
        { "TogglePartyBattlelist", toggleWidget(2) },
        { "ToggleMounted", make<TGameActionToggleMounted>() },
        { "RequestOutfitsFromServer", std::make_shared<TGameActionRequestOutfitsFromServer>(0, 0, 0) },
        { "Logout", withValue<TGameActionQuitGame>(true) },
        { "ShowOptions", withValue<TGameActionOpenOptionsMenuDialog>(0) },
        { "ShowOptionsHotkeys", withValue<TGameActionOpenOptionsMenuDialog>(1) },
        { "SelectAll", make<TGameActionSelectAllText>() },
        { "ClearOldestMessage", make<TGameActionClearOldestMessageFromMapwindow>() },
        { "OpenHelpChannel", openChatChannel<chat::THelpChannelIdentifier>() },
        { "StopPlayer", simple(EGameActionType::StopAll) },
        { "ToggleCreatureHudsVisible", make<TGameActionToggleCreatureHudsVisible>() },
        { "ShowDefaultChannel", openChatChannel<chat::TLocalChatChannelIdentifier>() },
        { "OpenServerChannel", openChatChannel<chat::TServerLogChannelIdentifier>() },
        { "OpenNPCChannel", openChatChannel<chat::TNpcChatChannelIdentifier>() },
        { "OpenLootChannel", openChatChannel<chat::TLootChannelIdentifier>() },
        { "OpenChannelList", make<TGameActionGetChatChannelList>() },
        { "CloseCurrentChannel", make<TGameActionCloseCurrentChatChannel>() },
        { "ToggleShowServermessagesInCurrentChannel",
            make<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>() },
        { "NextChannel", make<TGameActionDisplayNextChatChannelTab>() },
        { "PreviousChannel", make<TGameActionDisplayPreviousChatChannelTab>() },
        { "AttackNextTarget", make<TGameActionAttackNextTarget>() },
        { "AttackPreviousTarget", make<TGameActionAttackPreviousTarget>() },
        { "ToggleVipWidget", toggleWidget(3) },
        { "ToggleSkillsWidget", toggleWidget(0) },
        { "ToggleSpellListWidget", toggleWidget(6) },
        { "TogglePreyWidget", toggleWidget(5) },
        { "ToggleAnalyticsSelectorWidget", toggleWidget(21) },
        { "ToggleBestiaryTrackerWidget", toggleWidget(11) },
        { "ToggleBosscodexTrackerWidget", toggleWidget(12) },
        { "ToggleQuestTrackerWidget", toggleWidget(10) },
        { "ToggleLootTrackerWidget", toggleWidget(14) },
        { "ToggleLootAnalyserWidget", toggleWidget(16) },
        { "ToggleSupplyAnalyserWidget", toggleWidget(17) },
        { "ToggleImpactAnalyserWidget", toggleWidget(18) },
        { "ToggleDamageInputAnalyserWidget", toggleWidget(19) },
        { "ToggleXPAnalyserWidget", toggleWidget(15) },
        { "ToggleHuntingSessionAnalyserWidget", toggleWidget(20) },
        { "ToggleBossCooldownsWidget", toggleWidget(13) },
        { "PartyHuntAnalyserWidget", toggleWidget(22) },
        { "ImbuementTrackerWidget", toggleWidget(23) },
        { "MinimapFloorUp", simple(EGameActionType::MinimapFloorUp) },
        { "MinimapFloorDown", simple(EGameActionType::MinimapFloorDown) },
        { "MinimapZoomOut", simple(EGameActionType::MinimapZoomOut) },
        { "MinimapZoomIn", simple(EGameActionType::MinimapZoomIn) },
        { "MinimapScrollWest", simple(EGameActionType::MinimapScrollWest) },
        { "MinimapScrollEast", simple(EGameActionType::MinimapScrollEast) },
        { "MinimapScrollNorth", simple(EGameActionType::MinimapScrollNorth) },
        { "MinimapScrollSouth", simple(EGameActionType::MinimapScrollSouth) },
        { "MinimapCenter", simple(EGameActionType::MinimapCenter) },
        { "Copy", make<TGameActionRequestCopySelectedTextToClipboard>() },
        { "ChangeCharacter", make<TGameActionChangeCharacter>() },
        { "ShowIgnorelist", simple(EGameActionType::ShowIgnoreList) },
        { "ShowLocateOptions", simple(EGameActionType::ShowLocateOptions) },
        { "NextHotkeyPreset", simple(EGameActionType::NextHotkeySet) },
        { "PreviousHotkeyPreset", simple(EGameActionType::PreviousHotkeySet) },
        { "ToggleFPSLagIndicator", simple(EGameActionType::ToggleFpsLagIndicator) },
        { "Bugreport", simple(EGameActionType::OpenBugReport) },
        { "ToggleFullscreen", simple(EGameActionType::ToggleFullscreen) },
        { "ShowLenshelp", simple(EGameActionType::ToggleLenshelp) },
        { "ShowPrey", withValue<TGameActionOpenPreyDialog>(0) },
        { "ShowCompendium", withValue<TGameActionOpenNewsDialog>(0) },
        { "ShowQuestlog", simple(EGameActionType::ShowQuestLog) },
        { "ShowItemInformation", cyclopediaPage(0) },
        { "ShowBestiary", cyclopediaPage(1) },
        { "ShowCharacterInfo", cyclopediaPage(2) },
        { "ShowCharms", cyclopediaPage(3) },
        { "ShowCyclopediaMap", cyclopediaPage(4) },
        { "OpenRewardWall", simple(EGameActionType::OpenRewardWall) },
        { "OpenManageLootContainer", simple(EGameActionType::OpenManageLootContainers) },
        { "SetCombatModeBalanced", withValue<TGameActionSetCombatMode>(2) },
        { "SetCombatModeDefensive", withValue<TGameActionSetCombatMode>(3) },
        { "SetCombatModeOffensive", withValue<TGameActionSetCombatMode>(1) },
        { "SetPvPModeDove", withValue<TGameActionSetPvPMode>(0) },
        { "SetPvPModeRedFist", withValue<TGameActionSetPvPMode>(3) },
        { "SetPvPModeWhiteHand", withValue<TGameActionSetPvPMode>(1) },
        { "SetPvPModeYellowHand", withValue<TGameActionSetPvPMode>(2) },
        { "ChatModeTemporaryOn", withValue<TGameActionSwitchChatMode>(2) },
        { "ChatModeOff", withValue<TGameActionSwitchChatMode>(0) },
        { "ChatModeOn", withValue<TGameActionSwitchChatMode>(1) },
        { "PressEnterInChat", simple(EGameActionType::PressEnterInChat) },
        { "ToggleActionBar1", withValue<TGameActionToggleActionBar>(1) },
        { "ToggleActionBar2", withValue<TGameActionToggleActionBar>(2) },
        { "ToggleActionBar3", withValue<TGameActionToggleActionBar>(3) },
        { "ToggleBottomActionBars", withValue<TGameActionToggleActionBars>(0) },
        { "ToggleLeftActionBar1", withValue<TGameActionToggleActionBar>(4) },
        { "ToggleLeftActionBar2", withValue<TGameActionToggleActionBar>(5) },
        { "ToggleLeftActionBar3", withValue<TGameActionToggleActionBar>(6) },
        { "ToggleLeftActionBars", withValue<TGameActionToggleActionBars>(1) },
        { "ToggleRightActionBar1", withValue<TGameActionToggleActionBar>(7) },
        { "ToggleRightActionBar2", withValue<TGameActionToggleActionBar>(8) },
        { "ToggleRightActionBar3", withValue<TGameActionToggleActionBar>(9) },
        { "ToggleRightActionBars", withValue<TGameActionToggleActionBars>(2) },
        { "ToggleChaseOpponents", simple(EGameActionType::ToggleChaseMode) },
        { "ToggleSecureMode", simple(EGameActionType::ToggleSecureMode) },
        { "ToggleExiaAllowAll", simple(EGameActionType::ToggleLocateAllowEveryone) },
        { "TakeScreenshot", std::make_shared<TGameActionTakeManualScreenshot>() },
        { "FriendList", withValue<TGameActionOpenSocialDialog>(0) },
        { "FriendInvites", withValue<TGameActionOpenSocialDialog>(1) },
        { "AccountSearch", withValue<TGameActionOpenSocialDialog>(2) },
        { "Badges", withValue<TGameActionOpenSocialDialog>(3) },
        { "FriendsConfiguration", withValue<TGameActionOpenSocialDialog>(4) },
        { "JoinTeam", withValue<TGameActionOpenSocialDialog>(5) },
        { "AssembleTeam", withValue<TGameActionOpenSocialDialog>(6) },
        { "OpenExaltationForgeDialog", simple(EGameActionType::OpenExaltationForge) },
        { "ToggleSound", simple(EGameActionType::ToggleSound) },
        { "OpenOwnSkillWheel", simple(EGameActionType::RequestOwnSkillWheel) },
        { "GoNorth", nullptr },
        { "GoWest", nullptr },
        { "GoSouth", nullptr },
        { "GoEast", nullptr },
        { "GoNorthWest", nullptr },
        { "GoSouthWest", nullptr },
        { "GoNorthEast", nullptr },
        { "GoSouthEast", nullptr },
        { "QuickLootAreaAtPlayer", simple(EGameActionType::QuickLootAreaAtPlayer) },
        { "ToggleManualSortMode", simple(EGameActionType::ToggleManualSortMode) },
    };
}

THotkeyGameActionTable makeTable()
{
    THotkeyGameActionTable table;
    // The reference is not const so that the action can be moved out of the row; the vector is a
    // temporary that the loop keeps alive until it ends and is then discarded. These rows go in
    // before the generated ones, so on a clash of names the fixed row would win.
    for (TNamedAction &row : namedActions())
        table.emplace(QString::fromLatin1(row.name), std::move(row.pAction));
    for (int bar = 1; bar <= NumberOfActionBars; ++bar) {
        for (int button = 1; button <= ButtonsPerActionBar; ++button) {
            // Both casts are lossless within the limits above: the highest bar, 9, fits the 8-bit
            // type. A limit over 255 would wrap and produce names that already exist, which
            // emplace ignores.
            const auto actionBar = static_cast<std::uint8_t>(bar);
            const auto actionButton = static_cast<std::uint32_t>(button);
            // The key comes from the same function that callers use to form a button's name, so
            // table and lookup cannot drift apart in spelling. The action stores the same pair of
            // numbers, so bar 2, button 10 is found as TriggerActionButton_2.10.
            table.emplace(actionButtonTriggerName(actionBar, actionButton),
                std::make_shared<TGameActionActionButtonTriggered>(actionBar, actionButton));
        }
    }
    return table;
}

} // namespace

const THotkeyGameActionTable &getHotkeyGameActionTable()
{
    // The language runs this initialisation exactly once even when several threads arrive
    // together; the others wait until the table is complete. The returned reference stays valid
    // until static objects are destroyed at program exit.
    static const THotkeyGameActionTable table = makeTable();
    return table;
}

void initializeHotkeyGameActionTable()
{
    // Called only for its side effect of building the table, so the result is ignored. Leaving
    // this call out changes no lookup result; the first lookup would then bear the cost of the
    // build.
    getHotkeyGameActionTable();
}

std::shared_ptr<IGameAction> findHotkeyGameAction(const QString &name)
{
    const THotkeyGameActionTable &table = getHotkeyGameActionTable();
    // Uses find rather than operator[], which would insert an empty entry for an unknown name and
    // does not compile on a const map.
    const auto found = table.find(name);
    // A missing name and a movement name both come back as null, so a caller that must tell them
    // apart has to search the table itself. Otherwise the caller gets a further owner of the
    // stored action, not a copy: a change made to the object would still be there on the next
    // lookup.
    return found == table.end() ? nullptr : found->second;
}

QString actionButtonTriggerName(std::uint8_t actionBar, std::uint32_t button)
{
    // The numbers are written in decimal without padding, and the dot keeps the pairs distinct:
    // bar 1, button 11 gives 1.11, while bar 11, button 1 gives 11.1. No range is checked here, so
    // bar 10 yields a well-formed name that the table does not hold.
    return QStringLiteral("TriggerActionButton_%1.%2").arg(actionBar).arg(button);
}

} // namespace dravo::input
