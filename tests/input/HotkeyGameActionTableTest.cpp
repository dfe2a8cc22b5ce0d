/*
 * Tests the table that maps hotkey names to prepared game actions. Each test looks names up, casts
 * the result to the concrete class it expects and compares the type and values stored in it. Other
 * tests cover the table as a whole: its size, the names that are known but hold no action, the
 * names that find nothing, and the one action allowed while a dialog has the focus. Most tests
 * keep their cases in a local row struct, so a new hotkey of a known class usually needs just
 * another row.
 */
#include "input/gameactions/HotkeyGameActionTable.h"

#include "input/chatidentifiers/TChannelIDChatChannelIdentifier.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionSimple.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

using namespace dravo::input;

// Finds an action by its name. A null result has two meanings, an unknown name or a known name
// without an action, and the lookup alone cannot tell them apart.
std::shared_ptr<IGameAction> lookUp(const char *name)
{
    return findHotkeyGameAction(QString::fromLatin1(name));
}

// The class and type an entry holds matter as much as its value: handlers
// pick actions by type and then cast to the class they expect.
template<typename Action>
const Action &actionOf(const char *name)
{
    // A dynamic_cast of a null pointer gives null, so a name without an action ends in the same
    // exception as an action of another class.
    const auto *action = dynamic_cast<const Action *>(lookUp(name).get());
    if (!action)
        throw std::logic_error(std::string(name) + " holds another class");
    // The pointer returned by lookUp is gone after the cast, so this reference stays valid only
    // because the table keeps the action alive.
    return *action;
}

// Turns the value of any action class with getValue into an int. That gives every instantiation
// the same signature, so rows can store one as a plain function pointer.
template<typename Action>
int valueOf(const char *name)
{
    return static_cast<int>(actionOf<Action>(name).getValue());
}

// The names that option files and the built-in hotkey sets store.
const char *const NamedActions[] = { "ToggleBattlelist", "OpenSecondaryBattleList", "TogglePartyBattlelist",
    "ToggleMounted", "RequestOutfitsFromServer", "Logout", "ShowOptions", "ShowOptionsHotkeys", "SelectAll",
    "ClearOldestMessage", "OpenHelpChannel", "StopPlayer", "ToggleCreatureHudsVisible", "ShowDefaultChannel",
    "OpenServerChannel", "OpenNPCChannel", "OpenLootChannel", "OpenChannelList", "CloseCurrentChannel",
    "ToggleShowServermessagesInCurrentChannel", "NextChannel", "PreviousChannel", "AttackNextTarget",
    "AttackPreviousTarget", "ToggleVipWidget", "ToggleSkillsWidget", "ToggleSpellListWidget",
    "TogglePreyWidget", "ToggleAnalyticsSelectorWidget", "ToggleBestiaryTrackerWidget",
    "ToggleBosscodexTrackerWidget", "ToggleQuestTrackerWidget", "ToggleLootTrackerWidget",
    "ToggleLootAnalyserWidget", "ToggleSupplyAnalyserWidget", "ToggleImpactAnalyserWidget",
    "ToggleDamageInputAnalyserWidget", "ToggleXPAnalyserWidget", "ToggleHuntingSessionAnalyserWidget",
    "ToggleBossCooldownsWidget", "PartyHuntAnalyserWidget", "ImbuementTrackerWidget", "MinimapFloorUp",
    "MinimapFloorDown", "MinimapZoomOut", "MinimapZoomIn", "MinimapScrollWest", "MinimapScrollEast",
    "MinimapScrollNorth", "MinimapScrollSouth", "MinimapCenter", "Copy", "ChangeCharacter", "ShowIgnorelist",
    "ShowLocateOptions", "NextHotkeyPreset", "PreviousHotkeyPreset", "ToggleFPSLagIndicator", "Bugreport",
    "ToggleFullscreen", "ShowLenshelp", "ShowPrey", "ShowCompendium", "ShowQuestlog", "ShowItemInformation",
    "ShowBestiary", "ShowCharacterInfo", "ShowCharms", "ShowCyclopediaMap", "OpenRewardWall",
    "OpenManageLootContainer", "SetCombatModeBalanced", "SetCombatModeDefensive", "SetCombatModeOffensive",
    "SetPvPModeDove", "SetPvPModeRedFist", "SetPvPModeWhiteHand", "SetPvPModeYellowHand",
    "ChatModeTemporaryOn", "ChatModeOff", "ChatModeOn", "PressEnterInChat", "ToggleActionBar1",
    "ToggleActionBar2", "ToggleActionBar3", "ToggleBottomActionBars", "ToggleLeftActionBar1",
    "ToggleLeftActionBar2", "ToggleLeftActionBar3", "ToggleLeftActionBars", "ToggleRightActionBar1",
    "ToggleRightActionBar2", "ToggleRightActionBar3", "ToggleRightActionBars", "ToggleChaseOpponents",
    "ToggleSecureMode", "ToggleExiaAllowAll", "TakeScreenshot", "FriendList", "FriendInvites",
    "AccountSearch", "Badges", "FriendsConfiguration", "JoinTeam", "AssembleTeam",
    "OpenExaltationForgeDialog", "ToggleSound", "OpenOwnSkillWheel", "QuickLootAreaAtPlayer",
    "ToggleManualSortMode" };

// Kept apart from NamedActions because a lookup of these names is expected to give null.
const char *const MovementNames[] = { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest",
    "GoNorthEast", "GoSouthEast" };

TEST(HotkeyGameActionTableTest, EveryNamedActionIsPrepared)
{
    initializeHotkeyGameActionTable();
    for (const char *name : NamedActions)
        EXPECT_NE(lookUp(name), nullptr) << name;
    // Movement keys are read by the movement tracking, so their names are
    // known but publish nothing.
    for (const char *name : MovementNames)
        EXPECT_EQ(lookUp(name), nullptr) << name;
    // The lookups cannot show that movement names are keys of the table, since unknown names give
    // null as well; the size does. It adds the named actions, 8 movement names and 9 * 50 = 450
    // button triggers. An entry added to the table without being listed here breaks the sum, and
    // so does a name listed twice.
    EXPECT_EQ(getHotkeyGameActionTable().size(), std::size(NamedActions) + std::size(MovementNames) + 9 * 50);
}

TEST(HotkeyGameActionTableTest, TypeOnlyActionsCarryTheirType)
{
    // These actions hold nothing but a type, so the name and the type are all there is to compare.
    // StopPlayer maps to StopAll and ShowLenshelp to ToggleLenshelp, so the type cannot be derived
    // from the name.
    struct Row {
        const char *name;
        EGameActionType type;
    };
    // Among them names whose action is easily mixed up with a neighbour's.
    const Row rows[] = { { "ChangeCharacter", EGameActionType::ChangeCharacter },
        { "StopPlayer", EGameActionType::StopAll }, { "ShowLenshelp", EGameActionType::ToggleLenshelp },
        { "MinimapZoomIn", EGameActionType::MinimapZoomIn },
        { "MinimapZoomOut", EGameActionType::MinimapZoomOut },
        { "MinimapScrollEast", EGameActionType::MinimapScrollEast },
        { "QuickLootAreaAtPlayer", EGameActionType::QuickLootAreaAtPlayer },
        { "ToggleManualSortMode", EGameActionType::ToggleManualSortMode },
        { "ToggleMounted", EGameActionType::ToggleMounted } };
    // The cast to TGameActionSimple is part of the check: the right type in another class throws
    // instead of passing.
    for (const Row &row : rows)
        EXPECT_EQ(actionOf<gameactions::TGameActionSimple>(row.name).getActionType(), row.type) << row.name;
}

TEST(HotkeyGameActionTableTest, ActionsWithAValueCarryTypeAndValue)
{
    struct Row {
        const char *name;
        EGameActionType type;
        int value;
        // Reads the value through the action class that belongs to the row, which lets one loop
        // cover classes unrelated in their value types.
        int (*read)(const char *);
    };
    // Single action bars share one numbering: bottom bar 3 is 3, the first left bar follows with 4
    // and the third right bar is 9. The actions for a whole side count separately, with 0 for the
    // bottom and 2 for the right. The order of the mode names says nothing about their numbers
    // either: offensive is 1 and defensive 3.
    const Row rows[] = {
        { "Logout", EGameActionType::QuitGame, 1, valueOf<TGameActionQuitGame> },
        { "ShowOptionsHotkeys", EGameActionType::OpenOptionsMenuDialog, 1,
            valueOf<TGameActionOpenOptionsMenuDialog> },
        { "ShowPrey", EGameActionType::OpenPreyDialog, 0, valueOf<TGameActionOpenPreyDialog> },
        { "SetCombatModeOffensive", EGameActionType::SetCombatMode, 1, valueOf<TGameActionSetCombatMode> },
        { "SetCombatModeDefensive", EGameActionType::SetCombatMode, 3, valueOf<TGameActionSetCombatMode> },
        { "SetPvPModeRedFist", EGameActionType::SetPvpMode, 3, valueOf<TGameActionSetPvPMode> },
        { "SetPvPModeWhiteHand", EGameActionType::SetPvpMode, 1, valueOf<TGameActionSetPvPMode> },
        { "ShowCompendium", EGameActionType::OpenNewsDialog, 0, valueOf<TGameActionOpenNewsDialog> },
        { "ChatModeTemporaryOn", EGameActionType::SwitchChatMode, 2, valueOf<TGameActionSwitchChatMode> },
        { "ChatModeOff", EGameActionType::SwitchChatMode, 0, valueOf<TGameActionSwitchChatMode> },
        { "ToggleActionBar3", EGameActionType::ToggleActionBar, 3, valueOf<TGameActionToggleActionBar> },
        { "ToggleLeftActionBar1", EGameActionType::ToggleActionBar, 4, valueOf<TGameActionToggleActionBar> },
        { "ToggleRightActionBar3", EGameActionType::ToggleActionBar, 9, valueOf<TGameActionToggleActionBar> },
        { "ToggleBottomActionBars", EGameActionType::ToggleActionBars, 0,
            valueOf<TGameActionToggleActionBars> },
        { "ToggleRightActionBars", EGameActionType::ToggleActionBars, 2,
            valueOf<TGameActionToggleActionBars> },
        { "FriendList", EGameActionType::OpenSocialDialog, 0, valueOf<TGameActionOpenSocialDialog> },
        { "AssembleTeam", EGameActionType::OpenSocialDialog, 6, valueOf<TGameActionOpenSocialDialog> },
    };
    for (const Row &row : rows) {
        // The type is read through the interface and needs no cast; the value below does, and
        // throws if the entry holds another class than the row names.
        EXPECT_EQ(lookUp(row.name)->getActionType(), row.type) << row.name;
        EXPECT_EQ(row.read(row.name), row.value) << row.name;
    }
}

TEST(HotkeyGameActionTableTest, WidgetTogglesNameTheirWidgetAndLeaveTheSidebarOpen)
{
    struct Row {
        const char *name;
        int widgetType;
    };
    // Type 0 is a real widget here, the skills, so zero cannot be used to mean that no widget is
    // given.
    const Row rows[] = { { "ToggleBattlelist", 1 }, { "TogglePartyBattlelist", 2 },
        { "ToggleSkillsWidget", 0 }, { "ToggleXPAnalyserWidget", 15 }, { "ImbuementTrackerWidget", 23 } };
    for (const Row &row : rows) {
        const auto &toggle = actionOf<TGameActionToggleWidget>(row.name);
        EXPECT_EQ(toggle.getActionType(), EGameActionType::ToggleWidget) << row.name;
        EXPECT_EQ(toggle.getWidgetType(), row.widgetType) << row.name;
        // Each listed toggle carries 255 as its sidebar, the value this test treats as no
        // particular sidebar.
        EXPECT_EQ(toggle.getSidebar(), 255) << row.name;
    }

    // The secondary battle list has a class of its own, with a list id beside the sidebar, so it
    // cannot be a row in the table above. Both fields expect 255.
    const auto &secondary =
        actionOf<TGameActionOpenSecondaryBattleListInSpecificSidebar>("OpenSecondaryBattleList");
    EXPECT_EQ(secondary.getActionType(), EGameActionType::OpenSecondaryBattleListInSpecificSidebar);
    EXPECT_EQ(secondary.getSidebar(), 255);
    EXPECT_EQ(secondary.getBattleListId(), 255);

    // The outfit request has three further fields besides its type, and the hotkey leaves all of
    // them at zero.
    const auto &outfits = actionOf<TGameActionRequestOutfitsFromServer>("RequestOutfitsFromServer");
    EXPECT_EQ(outfits.getActionType(), EGameActionType::RequestOutfitsFromServer);
    EXPECT_EQ(outfits.getRequestKind(), 0);
    EXPECT_EQ(outfits.getTypeId(), 0);
    EXPECT_EQ(outfits.getCreatureId(), 0u);
}

TEST(HotkeyGameActionTableTest, ChannelHotkeysOpenTheirChannel)
{
    struct Row {
        const char *name;
        // The kind of identifier, which is not the channel id: the help channel has kind 3 here
        // but channel id 7 further down.
        int kind;
        const char *caption;
    };
    // Without loaded translations a translation id stands for itself.
    const Row rows[] = { { "ShowDefaultChannel", 0, "chat_channel_name_local_chat" },
        { "OpenServerChannel", 1, "chat_channel_name_server_log" },
        { "OpenNPCChannel", 2, "chat_channel_name_npcs" }, { "OpenHelpChannel", 3, "chat_channel_name_help" },
        { "OpenLootChannel", 6, "chat_channel_name_loot" } };
    for (const Row &row : rows) {
        const auto &open = actionOf<TGameActionChatChannel>(row.name);
        EXPECT_EQ(open.getActionType(), EGameActionType::OpenChatChannel) << row.name;
        // ASSERT leaves the test here, because the next two checks dereference the identifier.
        ASSERT_NE(open.getIdentifier(), nullptr) << row.name;
        EXPECT_EQ(open.getIdentifier()->getKind(), row.kind) << row.name;
        EXPECT_EQ(open.getIdentifier()->getDisplayText(), QString::fromLatin1(row.caption)) << row.name;
    }
    // The interface offers kind and caption; the channel id is read after a cast to the concrete
    // identifier. The cast gives null for another class, hence the ASSERT before the id is read.
    const auto help = std::dynamic_pointer_cast<dravo::chat::TChannelIDChatChannelIdentifier>(
        actionOf<TGameActionChatChannel>("OpenHelpChannel").getIdentifier());
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getChannelId(), 7);
}

TEST(HotkeyGameActionTableTest, OnlyTheScreenshotWorksWhileADialogHasTheFocus)
{
    // Walks the whole table instead of a list of names, so an action added later is covered
    // without a change here.
    for (const auto &[name, pAction] : getHotkeyGameActionTable()) {
        // Movement names are in the table with a null action and must be skipped.
        if (pAction) {
            // The expected value is itself a comparison, so the check works both ways:
            // TakeScreenshot must be allowed and every other action must not.
            EXPECT_EQ(pAction->isAllowedWhileDialogHasFocus(), name == QLatin1String("TakeScreenshot"))
                << name.toStdString();
        }
    }
    EXPECT_EQ(lookUp("TakeScreenshot")->getActionType(), EGameActionType::TakeManualScreenshot);
}

TEST(HotkeyGameActionTableTest, ActionButtonTriggersCarryTheirBarAndButton)
{
    struct Row {
        const char *name;
        int bar;
        int button;
    };
    // Takes the first and last trigger, 1.1 and 9.50, and one between. In 4.7 the bar and button
    // differ, so swapping them would be noticed.
    for (const Row row : { Row { "TriggerActionButton_1.1", 1, 1 }, Row { "TriggerActionButton_4.7", 4, 7 },
             Row { "TriggerActionButton_9.50", 9, 50 } }) {
        const auto &trigger = actionOf<TGameActionActionButtonTriggered>(row.name);
        EXPECT_EQ(trigger.getActionType(), EGameActionType::ActionButtonTriggered) << row.name;
        EXPECT_EQ(trigger.getActionBar(), row.bar) << row.name;
        // The cast makes both sides unsigned, which avoids a comparison of signed with unsigned.
        EXPECT_EQ(trigger.getButton(), static_cast<std::uint32_t>(row.button)) << row.name;
    }
}

TEST(HotkeyGameActionTableTest, UnknownNamesFindNothing)
{
    // Each name misses by one step: bar 10 is past the ninth, button 51 past the fiftieth, and bar
    // 0 lies before the first because counting starts at 1. The lower-case names show that case
    // matters, and GoUp resembles a movement name without being one.
    for (const char *name : { "TriggerActionButton_10.1", "TriggerActionButton_1.51",
             "TriggerActionButton_0.1", "triggeractionbutton_1.1", "togglebattlelist", "GoUp", "" })
        EXPECT_EQ(lookUp(name), nullptr) << name;
}

// The builder must produce exactly the spelling the table uses as keys, bar first, then a dot,
// then the button without padding. It does not check the range: bar 10 gives a well-formed name
// whose lookup is null.
TEST(HotkeyGameActionTableTest, TriggerNamesAreBuiltForAnyBarAndButton)
{
    EXPECT_EQ(actionButtonTriggerName(9, 50), QStringLiteral("TriggerActionButton_9.50"));
    EXPECT_EQ(actionButtonTriggerName(1, 12), QStringLiteral("TriggerActionButton_1.12"));
    // Names outside the nine bars of fifty buttons are made but bound to nothing.
    EXPECT_EQ(lookUp(actionButtonTriggerName(10, 1).toLatin1().constData()), nullptr);
}

TEST(HotkeyGameActionTableTest, CyclopediaPagesGiveNeitherPlaceNorZoom)
{
    struct Row {
        const char *name;
        int page;
    };
    // Pages count from 0 in this order, so the item page has the same number as an unset field.
    for (const Row row : { Row { "ShowItemInformation", 0 }, Row { "ShowBestiary", 1 },
             Row { "ShowCharacterInfo", 2 }, Row { "ShowCharms", 3 }, Row { "ShowCyclopediaMap", 4 } }) {
        const auto &open = actionOf<TGameActionOpenCyclopedia>(row.name);
        EXPECT_EQ(open.getActionType(), EGameActionType::OpenCyclopedia) << row.name;
        // The value is a struct rather than a number, so valueOf cannot read it and its fields are
        // checked one by one.
        EXPECT_EQ(open.getValue().page, row.page) << row.name;
        EXPECT_EQ(open.getValue().coordinate.x, 0) << row.name;
        EXPECT_EQ(open.getValue().objectTypeID, 0) << row.name;
        // Not a number means no zoom; a comparison would say nothing.
        EXPECT_TRUE(std::isnan(open.getValue().zoom)) << row.name;
    }
}

} // namespace
