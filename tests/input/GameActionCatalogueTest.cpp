#include "input/gameactions/GameActionCatalogue.h"

#include "input/chatidentifiers/TLocalChatChannelIdentifier.h"
#include "input/chatidentifiers/TMessageToChatChannelIdentifier.h"
#include "input/gameactioncontexts/TLocationUnknownContext.h"
#include "input/gameactioncontexts/TObjectApperanceTypeGameActionContext.h"
#include "input/gameactions/ChatGameActions.h"
#include "input/gameactions/ClipboardGameActions.h"
#include "input/gameactions/ContainerGameActions.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/CyclopediaGameActions.h"
#include "input/gameactions/FeatureGameActions.h"
#include "input/gameactions/GameActionType.h"
#include "input/gameactions/InterfaceGameActions.h"
#include "input/gameactions/LenshelpGameActions.h"
#include "input/gameactions/MinimapMarkerGameActions.h"
#include "input/gameactions/PlayerGameActions.h"
#include "input/gameactions/ReportGameActions.h"
#include "input/gameactions/SocialGameActions.h"
#include "input/gameactions/TGameActionActionButtonTriggered.h"
#include "input/gameactions/TGameActionFinishedTutorialForCharacter.h"
#include "input/gameactions/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "input/gameactions/TGameActionRefreshCompendiumNews.h"
#include "input/gameactions/TGameActionRemoveSpriteIdentifierFromCache.h"
#include "input/gameactions/TGameActionRequestOutfitsFromServer.h"
#include "input/gameactions/TGameActionResolveSprite.h"
#include "input/gameactions/TGameActionSetTactics.h"
#include "input/gameactions/TGameActionSpriteResolved.h"
#include "input/gameactions/TGameActionSwitchClientOptions.h"
#include "input/gameactions/TGameActionTakeManualScreenshot.h"
#include "input/gameactions/TGameActionToggleWidget.h"
#include "input/gameactions/TGameActionTryToSwitchHotkeySet.h"
#include "input/gameactions/TutorialGameActions.h"
#include "input/gameactions/VipGameActions.h"
#include "input/gameactions/WebsiteGameActions.h"
#include "input/movement/TGameActionPlayerMovementIntent.h"
#include "input/movement/TPlayerMovementIntent.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace dravo::input;
using dravo::input::gameactions::TGameActionSimple;
using TMake = std::function<std::shared_ptr<IGameAction>()>;

TGameActionContextPointer place()
{
    return std::make_shared<TLocationUnknownContext>();
}

TGameActionContextPointer thing()
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
}

template<typename Action, typename... Args>
TMake make(Args... args)
{
    return [=] { return std::make_shared<Action>(args...); };
}

TMake simple(EGameActionType type)
{
    return make<TGameActionSimple>(type);
}

template<typename Action>
TMake onObject()
{
    return [] { return std::make_shared<Action>(place(), thing()); };
}

// How the client makes an action of each type, one line per type; the walk
// below holds it against the catalogue.
std::map<EGameActionType, TMake> producers()
{
    std::map<EGameActionType, TMake> p {
        { GAME_ACTION_CONTEXT_MENU_SEPARATOR, make<TGameActionContextMenuSeparator>() },
        { GAME_ACTION_CONTEXT_MENU, make<TGameActionContextMenu>() },
        { GAME_ACTION_USE, onObject<TGameActionUse>() },
        { GAME_ACTION_USE_WITH, onObject<TGameActionUseWith>() },
        { GAME_ACTION_USE_ON_CREATURE,
            [] { return std::make_shared<TGameActionUseOnCreature>(place(), thing(), 7u); } },
        { GAME_ACTION_USE_ON_TARGET, onObject<TGameActionUseOnTarget>() },
        { GAME_ACTION_USE_ON_YOURSELF, onObject<TGameActionUseOnYourself>() },
        { GAME_ACTION_TRY_TO_EQUIP,
            make<TGameActionTryToEquip>(std::uint16_t(3031), 0, 0, std::uint8_t(0), false) },
        { GAME_ACTION_LOOK, onObject<TGameActionLook>() },
        { GAME_ACTION_INSPECT_OBJECT, [] { return std::make_shared<TGameActionInspectObject>(place()); } },
        { GAME_ACTION_QUICK_LOOT, onObject<TGameActionQuickLoot>() },
        { GAME_ACTION_WRAP, onObject<TGameActionWrap>() },
        { GAME_ACTION_UNWRAP, onObject<TGameActionUnwrap>() },
        { GAME_ACTION_ROTATE, onObject<TGameActionRotate>() },
        { GAME_ACTION_CONFIGURE_SHOW_OFF_SOCKET, onObject<TGameActionConfigureShowOffSocket>() },
        { GAME_ACTION_TELEPORT_TO_COORDINATE,
            make<TGameActionTeleportToCoordinate>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { GAME_ACTION_BROWSE_FIELD, [] { return std::make_shared<TGameActionBrowseField>(place()); } },
        { GAME_ACTION_OPEN, onObject<TGameActionOpen>() },
        { GAME_ACTION_OPEN_IN_NEW_WINDOW, onObject<TGameActionOpenInNewWindow>() },
        { GAME_ACTION_OPEN_PARENT_CONTAINER,
            [] { return std::make_shared<TGameActionOpenParentContainer>(place()); } },
        { GAME_ACTION_MOVE_UP,
            [] { return std::make_shared<TGameActionMoveUp>(place(), thing(), std::uint8_t(255)); } },
        { GAME_ACTION_REQUEST_SEARCH_TYPE_IN_DEPOT,
            make<TGameActionRequestSearchTypeInDepot>(TObjectTypeWithTier { 3031, true, 2 }) },
        { GAME_ACTION_MOVE_OBJECT,
            [] {
                return std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place());
            } },
        { GAME_ACTION_SHOW_CONFIRM_MOVE_OBJECT_TO_STASH_DIALOG,
            [] {
                return std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place()));
            } },
        { GAME_ACTION_PLAYER_MOVEMENT_INTENT,
            [] {
                return std::make_shared<TGameActionPlayerMovementIntent>(
                    std::make_shared<TMovementIntentStop>());
            } },
        { GAME_ACTION_GET_CHAT_CHANNEL_LIST, make<TGameActionGetChatChannelList>() },
        { GAME_ACTION_OPEN_MESSAGE_TO_CHAT_CHANNEL,
            [] {
                return std::make_shared<TGameActionOpenMessageToChatChannel>(
                    std::make_shared<dravo::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Ana")));
            } },
        { GAME_ACTION_CLOSE_CURRENT_CHAT_CHANNEL, make<TGameActionCloseCurrentChatChannel>() },
        { GAME_ACTION_TOGGLE_SERVER_LOG_SUBSCRIPTION_IN_CURRENT_CHAT_CHANNEL,
            make<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>() },
        { GAME_ACTION_COPY_CHAT_ENTRY_TO_CLIPBOARD,
            make<TGameActionCopyChatEntryToClipboard>(QStringLiteral("hi")) },
        { GAME_ACTION_COPY_CREATURE_NAME_TO_CLIPBOARD,
            make<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("Ana")) },
        { GAME_ACTION_INVITE_PLAYER_TO_CHAT_CHANNEL,
            make<TGameActionInvitePlayerToChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { GAME_ACTION_INVITE_PLAYER_TO_PRIVATE_CHAT_CHANNEL,
            make<TGameActionInvitePlayerToPrivateChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { GAME_ACTION_EXCLUDE_PLAYER_FROM_CHAT_CHANNEL,
            make<TGameActionExcludePlayerFromChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { GAME_ACTION_MOUNT_PLAYER, make<TGameActionMountPlayer>() },
        { GAME_ACTION_UNMOUNT_PLAYER, make<TGameActionUnmountPlayer>() },
        { GAME_ACTION_TOGGLE_MOUNTED, make<TGameActionToggleMounted>() },
        { GAME_ACTION_QUIT_GAME, make<TGameActionQuitGame>(true) },
        { GAME_ACTION_SET_CURRENT_CHAT_CHANNEL_INPUT_TEXT,
            make<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), false) },
        { GAME_ACTION_START_TALKING_TO_NPC, make<TGameActionStartTalkingToNPC>(7u) },
        { GAME_ACTION_TOGGLE_WIDGET, make<TGameActionToggleWidget>(1, std::uint8_t(255)) },
        { GAME_ACTION_OPEN_CONTAINER_IN_SPECIFIC_SIDEBAR,
            make<TGameActionOpenContainerInSpecificSidebar>(TContainerPlaceInSidebar { 1, 2 }) },
        { GAME_ACTION_OPEN_SECONDARY_BATTLE_LIST_IN_SPECIFIC_SIDEBAR,
            make<TGameActionOpenSecondaryBattleListInSpecificSidebar>(std::uint8_t(255), std::uint8_t(255)) },
        { GAME_ACTION_MAKE_BATTLE_LIST_PRIMARY, make<TGameActionMakeBattleListPrimary>(std::uint8_t(3)) },
        { GAME_ACTION_START_TARGET_SELECTION, make<TGameActionStartTargetSelection>() },
        { GAME_ACTION_TARGET_SELECTED, onObject<TGameActionTargetSelected>() },
        { GAME_ACTION_SHOW_SPLIT_STACK_DIALOG,
            [] {
                return std::make_shared<TGameActionShowSplitStackDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(5), place()));
            } },
        { GAME_ACTION_OPEN_OPTIONS_MENU_DIALOG, make<TGameActionOpenOptionsMenuDialog>(0) },
        { GAME_ACTION_OPEN_PREY_DIALOG, make<TGameActionOpenPreyDialog>(0) },
        { GAME_ACTION_SHOW_DIALOG_CREATE_MINIMAP_MARKER,
            make<TGameActionShowDialogCreateMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { GAME_ACTION_SHOW_DIALOG_EDIT_MINIMAP_MARKER,
            make<TGameActionShowDialogEditMinimapMarker>(TMinimapMarkerData {}) },
        { GAME_ACTION_DELETE_MINIMAP_MARKER,
            make<TGameActionDeleteMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { GAME_ACTION_SET_STATUS_LINE, make<TGameActionSetStatusLine>(QStringLiteral("hi")) },
        { GAME_ACTION_CLEAR_OLDEST_MESSAGE_FROM_MAPWINDOW,
            make<TGameActionClearOldestMessageFromMapwindow>() },
        { GAME_ACTION_TOGGLE_CREATURE_HUDS_VISIBLE, make<TGameActionToggleCreatureHudsVisible>() },
        { GAME_ACTION_REQUEST_OUTFITS_FROM_SERVER,
            make<TGameActionRequestOutfitsFromServer>(0, std::uint16_t(0), 0u) },
        { GAME_ACTION_SET_PLAYER_OUTFIT, make<TGameActionSetPlayerOutfit>(TPlayerOutfitData {}) },
        { GAME_ACTION_SET_HIRELING_OUTFIT, make<TGameActionSetHirelingOutfit>(THirelingOutfitData {}) },
        { GAME_ACTION_SET_HIRELING_NAME, make<TGameActionSetHirelingName>(THirelingNameData {}) },
        { GAME_ACTION_SET_SHOW_OFF_SOCKET_CONFIGURATION,
            make<TGameActionSetShowOffSocketConfiguration>(TShowOffSocketConfigurationData {}) },
        { GAME_ACTION_DISPLAY_NEXT_CHAT_CHANNEL_TAB, make<TGameActionDisplayNextChatChannelTab>() },
        { GAME_ACTION_DISPLAY_PREVIOUS_CHAT_CHANNEL_TAB, make<TGameActionDisplayPreviousChatChannelTab>() },
        { GAME_ACTION_SET_SHARED_EXPERIENCE, make<TGameActionSetSharedExperience>(true) },
        { GAME_ACTION_SET_COMBAT_MODE, make<TGameActionSetCombatMode>(1) },
        { GAME_ACTION_SET_PVP_MODE, make<TGameActionSetPvPMode>(0) },
        // Chase and secure mode by value: classes the panel reads, though nothing makes them yet.
        { GAME_ACTION_SET_CHASE_MODE, make<TGameActionSetChaseMode>(true) },
        { GAME_ACTION_SET_SECURE_MODE, make<TGameActionSetSecureMode>(false) },
        { GAME_ACTION_OPEN_ADD_VIP_DIALOG, make<TGameActionOpenAddVipDialog>() },
        { GAME_ACTION_ADD_NEW_VIP, make<TGameActionAddNewVip>(QStringLiteral("Ana")) },
        { GAME_ACTION_REMOVE_VIP, make<TGameActionRemoveVip>(QStringLiteral("Ana")) },
        { GAME_ACTION_OPEN_EDIT_VIP_DIALOG, make<TGameActionOpenEditVipDialog>(QStringLiteral("Ana")) },
        { GAME_ACTION_REQUEST_VIP_DATA_UPDATE, make<TGameActionRequestVipDataUpdate>(TVipEntryData {}) },
        { GAME_ACTION_OPEN_ADD_VIP_GROUP_DIALOG, make<TGameActionOpenAddVipGroupDialog>() },
        { GAME_ACTION_ADD_NEW_VIP_GROUP, make<TGameActionAddNewVipGroup>(QStringLiteral("Guild")) },
        { GAME_ACTION_REMOVE_VIP_GROUP, make<TGameActionRemoveVipGroup>(QStringLiteral("Guild")) },
        { GAME_ACTION_OPEN_EDIT_VIP_GROUP_DIALOG,
            make<TGameActionOpenEditVipGroupDialog>(QStringLiteral("Guild")) },
        { GAME_ACTION_REQUEST_VIP_GROUP_UPDATE,
            make<TGameActionRequestVipGroupUpdate>(TVipGroupUpdateData {}) },
        { GAME_ACTION_SELECT_ALL_TEXT, make<TGameActionSelectAllText>() },
        { GAME_ACTION_REQUEST_COPY_SELECTED_TEXT_TO_CLIPBOARD,
            make<TGameActionRequestCopySelectedTextToClipboard>() },
        { GAME_ACTION_COPY_TEXT_TO_CLIPBOARD,
            make<TGameActionCopyTextToClipboard>(GAME_ACTION_COPY_TEXT_TO_CLIPBOARD, QStringLiteral("hi")) },
        { GAME_ACTION_COPY_TRUSTED_TEXT_TO_CLIPBOARD,
            make<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("hi")) },
        { GAME_ACTION_REQUEST_CONFIRMATION_FOR_COPYING_TEXT_TO_CLIPBOARD,
            make<TGameActionRequestConformationForCopyingTextToClipboard>(QStringLiteral("a.b")) },
        { GAME_ACTION_PLAYER_TRADE_ITEM,
            [] { return std::make_shared<TGameActionPlayerTradeItem>(place(), thing(), 0u); } },
        { GAME_ACTION_CHANGE_CHARACTER, make<TGameActionChangeCharacter>() },
        { GAME_ACTION_REPORT_STATEMENT,
            make<TGameActionReportStatement>(QStringLiteral("Ana"), 3, QStringLiteral("hi")) },
        { GAME_ACTION_REPORT_HIRELING, make<TGameActionReportHireling>(QStringLiteral("Hal"), 9) },
        { GAME_ACTION_REPORT_TEXT,
            make<TGameActionReportText>(QStringLiteral("Ana"), 1, QStringLiteral("hi")) },
        { GAME_ACTION_GET_TEXT_FOR_REPORT, onObject<TGameActionGetTextForReport>() },
        { GAME_ACTION_ADD_SYSTEM_CHAT_MESSAGE,
            make<TGameActionAddTextMessage>(
                GAME_ACTION_ADD_SYSTEM_CHAT_MESSAGE, QStringLiteral("hi"), QColor()) },
        { GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE,
            make<TGameActionAddTextMessage>(
                GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, QStringLiteral("hi"), QColor()) },
        { GAME_ACTION_ATTACK_NEXT_TARGET, make<TGameActionAttackNextTarget>() },
        { GAME_ACTION_ATTACK_PREVIOUS_TARGET, make<TGameActionAttackPreviousTarget>() },
        { GAME_ACTION_IGNORE_NAME, make<TGameActionIgnoreName>(QStringLiteral("Ana")) },
        { GAME_ACTION_UNIGNORE_NAME, make<TGameActionUnignoreName>(QStringLiteral("Ana")) },
        { GAME_ACTION_RECENTLY_TRADED, make<TGameActionRecentlyTraded>(QStringLiteral("Ana")) },
        { GAME_ACTION_GET_GUILD_MESSAGE, make<TGameActionGetGuildMessage>() },
        { GAME_ACTION_REPORT_MAP_BUG,
            make<TGameActionReportMapBug>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { GAME_ACTION_REPORT_TYPO, make<TGameActionReportTypo>(QStringLiteral("hi"), QStringLiteral("Ana")) },
        { GAME_ACTION_OPEN_GET_PREMIUM_PAGE, make<TGameActionOpenGetPremiumUrl>(3) },
        { GAME_ACTION_OPEN_SURVEY_PAGE, make<TGameActionOpenSurveyUrl>(12u, QStringLiteral("token")) },
        { GAME_ACTION_OPEN_URL, make<TGameActionOpenUrl>(QStringLiteral("https://example.org")) },
        { GAME_ACTION_TRY_TO_SWITCH_HOTKEY_SET,
            make<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Ana"), false) },
        { GAME_ACTION_SHOW_LENSHELP, make<TGameActionShowLenshelp>(TLenshelpTopic {}) },
        { GAME_ACTION_SHOW_TUTORIAL_HINT, make<TGameActionShowTutorialHint>(1) },
        { GAME_ACTION_SMART_CLICK,
            [] {
                return std::make_shared<TGameActionSmartClick>(
                    std::make_shared<TGameActionLook>(place(), thing()));
            } },
        { GAME_ACTION_SEND_CHAT_MESSAGE_WITH_SPEECH_VOLUME,
            make<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1) },
        { GAME_ACTION_SEND_GAMEMASTER_BROADCAST,
            make<TGameActionSendChatMessage>(
                GAME_ACTION_SEND_GAMEMASTER_BROADCAST, QStringLiteral("#b hi")) },
        { GAME_ACTION_SEND_CHAT_MESSAGE_WITH_CHANNEL_ID,
            make<TGameActionSendChatMessageWithChannelID>(QStringLiteral("hi"), std::uint16_t(5), false) },
        { GAME_ACTION_SEND_CHAT_MESSAGE_WITH_RECIPIENT,
            make<TGameActionSendChatMessageWithRecipient>(
                QStringLiteral("hi"), QStringLiteral("Ana"), TPrivateMessageDetails {}) },
        { GAME_ACTION_SEND_CHAT_MESSAGE_TO_NPC,
            make<TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QString(), 0) },
        { GAME_ACTION_PREY_REROLL_CREATURE_LIST,
            make<TGameActionPreySystem>(GAME_ACTION_PREY_REROLL_CREATURE_LIST, std::uint8_t(0)) },
        { GAME_ACTION_PREY_SELECT_MONSTER_FROM_LIST,
            make<TGameActionSelectPreyMonsterFromList>(std::uint8_t(0), std::uint8_t(2)) },
        { GAME_ACTION_PREY_REROLL_BONUS,
            make<TGameActionPreySystem>(GAME_ACTION_PREY_REROLL_BONUS, std::uint8_t(0)) },
        { GAME_ACTION_PREY_CHANGE_AUTO_EXTEND_TYPE,
            make<TGameActionChangeAutoPreyExtendType>(std::uint8_t(0), 2) },
        { GAME_ACTION_PREY_CONFIRM, make<TGameActionPreySystem>(GAME_ACTION_PREY_CONFIRM, std::uint8_t(0)) },
        { GAME_ACTION_PREY_SELECT_MONSTER_FROM_BESTIARY,
            make<TGameActionSelectPreyMonsterFromBestiary>(std::uint8_t(0), std::uint16_t(40)) },
        { GAME_ACTION_SWITCH_CLIENT_OPTIONS, make<TGameActionSwitchClientOptions>(1) },
        { GAME_ACTION_SESSIONDUMP_START, make<TGameActionSessiondumpStart>() },
        { GAME_ACTION_SESSIONDUMP_SKIP_TO, make<TGameActionSessiondumpSkipTo>(std::int64_t(5000)) },
        { GAME_ACTION_ADD_GUI_TUTORIAL_MARKER,
            [] { return std::make_shared<TGameActionAddGUITutorialMarker>(place(), thing()); } },
        { GAME_ACTION_REMOVE_ALL_TUTORIAL_MARKERS, make<TGameActionRemoveAllTutorialMarkers>() },
        { GAME_ACTION_ADD_HINT_AT_TUTORIAL_MARKER,
            make<TGameActionAddHintAtTutorialMarker>(TTutorialHintAtMarker {}) },
        { GAME_ACTION_ADD_MOUSE_TRAIL_HINT_AT_TUTORIAL_MARKER,
            make<TGameActionAddMouseTrailHintAtTutorialMarker>(TTutorialMouseTrailHint {}) },
        { GAME_ACTION_FINISHED_TUTORIAL_FOR_CHARACTER,
            make<TGameActionFinishedTutorialForCharacter>(QStringLiteral("Ana")) },
        { GAME_ACTION_TUTORIAL_PROGRESS, make<TGameActionTutorialProgress>(QStringLiteral("TutorialEnd")) },
        { GAME_ACTION_CHANGE_CONTEXT_MENU_ENABLED, make<TGameActionChangeContextMenuEnabled>(true) },
        { GAME_ACTION_CHANGE_TUTORIAL_MODE_ENABLED, make<TGameActionChangeTutorialModeEnabled>(true) },
        { GAME_ACTION_OPEN_STORE, make<TGameActionOpenStore>(dravo::store::TStoreOpenParameters {}) },
        { GAME_ACTION_BUY_HIRELING_NAME_OR_SEX_CHANGE,
            make<TGameActionBuyHirelingNameOrSexChange>(dravo::store::TStoreOpenParameters {}) },
        { GAME_ACTION_OPEN_NEWS_DIALOG, make<TGameActionOpenNewsDialog>(0) },
        { GAME_ACTION_OPEN_NEWS_DIALOG_WITH_CATEGORY, make<TGameActionOpenNewsDialogWithCategory>(2) },
        { GAME_ACTION_REFRESH_COMPENDIUM_NEWS, make<TGameActionRefreshCompendiumNews>() },
        { GAME_ACTION_SET_TACTICS, make<TGameActionSetTactics>(1, false, true, 0) },
        { GAME_ACTION_SWITCH_CHAT_MODE, make<TGameActionSwitchChatMode>(1) },
        { GAME_ACTION_REQUEST_RESOURCE_BALANCE, make<TGameActionRequestResourceBalance>(84) },
        { GAME_ACTION_TOGGLE_ACTION_BAR, make<TGameActionToggleActionBar>(std::uint8_t(1)) },
        { GAME_ACTION_TOGGLE_ACTION_BARS, make<TGameActionToggleActionBars>(0) },
        { GAME_ACTION_ACTION_BUTTON_TRIGGERED, make<TGameActionActionButtonTriggered>(std::uint8_t(1), 12u) },
        { GAME_ACTION_SHOW_DAILY_REWARD_MESSAGE,
            make<TGameActionShowMessageDialog>(GAME_ACTION_SHOW_DAILY_REWARD_MESSAGE, QStringLiteral("hi")) },
        { GAME_ACTION_COLLECT_PICKED_DAILY_REWARD_ITEMS,
            make<TGameActionCollectPickItemsDailyReward>(std::any()) },
        { GAME_ACTION_OPEN_CYCLOPEDIA, make<TGameActionOpenCyclopedia>(TCyclopediaPage {}) },
        { GAME_ACTION_CHANGE_TRACKED_QUESTFLAGS,
            make<TGameActionChangeTrackedQuestflags>(TTrackedQuestflagsChange { { 1, 2 }, 0 }) },
        { GAME_ACTION_SELECT_LOOT_CONTAINER,
            [] { return std::make_shared<TGameActionSelectLootContainer>(3, place(), thing()); } },
        { GAME_ACTION_CLEAR_LOOT_CONTAINER, make<TGameActionClearLootContainer>(3) },
        { GAME_ACTION_OPEN_LOOT_CONTAINER, make<TGameActionOpenLootContainer>(3) },
        { GAME_ACTION_SELECT_OBTAIN_CONTAINER,
            [] { return std::make_shared<TGameActionSelectObtainContainer>(3, place(), thing()); } },
        { GAME_ACTION_CLEAR_OBTAIN_CONTAINER, make<TGameActionClearObtainContainer>(3) },
        { GAME_ACTION_OPEN_OBTAIN_CONTAINER, make<TGameActionOpenObtainContainer>(3) },
        { GAME_ACTION_SET_LOOT_CONTAINER_FALLBACK, make<TGameActionSetLootContainerFallback>(true) },
        { GAME_ACTION_ADD_TO_LOOT_BLACK_WHITELIST,
            make<TGameActionToggleBlackWhitelistStatus>(
                GAME_ACTION_ADD_TO_LOOT_BLACK_WHITELIST, std::uint16_t(3031)) },
        { GAME_ACTION_REMOVE_FROM_LOOT_BLACK_WHITELIST,
            make<TGameActionToggleBlackWhitelistStatus>(
                GAME_ACTION_REMOVE_FROM_LOOT_BLACK_WHITELIST, std::uint16_t(3031)) },
        { GAME_ACTION_UPDATE_LOCATE_OPTIONS, make<TGameActionUpdateLocateOptions>(TLocateOptionsData {}) },
        { GAME_ACTION_ADD_TO_LOCATE_WHITELIST,
            make<TGameActionVip>(QStringLiteral("Ana"), GAME_ACTION_ADD_TO_LOCATE_WHITELIST) },
        { GAME_ACTION_REMOVE_FROM_LOCATE_WHITELIST,
            make<TGameActionVip>(QStringLiteral("Ana"), GAME_ACTION_REMOVE_FROM_LOCATE_WHITELIST) },
        { GAME_ACTION_TAKE_MANUAL_SCREENSHOT, make<TGameActionTakeManualScreenshot>() },
        { GAME_ACTION_TAKE_AUTOMATIC_SCREENSHOT, make<TGameActionTakeAutomaticScreenshot>(3) },
        { GAME_ACTION_STASH_STOW_TYPE, onObject<TGameActionStashStowType>() },
        { GAME_ACTION_STASH_STOW_CONTAINER_CONTENT,
            [] { return std::make_shared<TGameActionStashStowContainerContent>(place(), thing()); } },
        { GAME_ACTION_STASH_STOW_STACK,
            [] { return std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)); } },
        { GAME_ACTION_STASH_OPEN_STOW_STACK_DIALOG,
            [] {
                return std::make_shared<TGameActionStashOpenStowStackDialog>(
                    std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)));
            } },
        { GAME_ACTION_STASH_RETRIEVE, make<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0) },
        { GAME_ACTION_STASH_OPEN_RETRIEVE_DIALOG,
            [] {
                return std::make_shared<TGameActionStashOpenRetrieveDialog>(
                    std::make_shared<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0));
            } },
        { GAME_ACTION_DEPOT_SEARCH_RETRIEVE,
            make<TGameActionDepotSearchRetrieve>(TObjectTypeWithTier { 3031, false, 0 }, 1) },
        { GAME_ACTION_MARKET_BROWSE, make<TGameActionMarketBrowse>(TObjectTypeWithTier { 3031, false, 0 }) },
        { GAME_ACTION_REMOVE_SPRITE_IDENTIFIER_FROM_CACHE,
            make<TGameActionRemoveSpriteIdentifierFromCache>(nullptr) },
        { GAME_ACTION_RESOLVE_SPRITE, make<TGameActionResolveSprite>(nullptr) },
        { GAME_ACTION_SPRITE_RESOLVED, make<TGameActionSpriteResolved>(nullptr, nullptr) },
        { GAME_ACTION_CYCLOPEDIA_MAP_SELECTION_ITEM,
            make<TGameActionCyclopediaMapSelectionItem>(TCyclopediaMapSelection {}) },
        { GAME_ACTION_REQUEST_TRANSACTION_DETAILS_FROM_SERVER,
            make<TGameActionRequestTransactionDetailsFromServer>(5) },
        { GAME_ACTION_OPEN_SOCIAL_DIALOG, make<TGameActionOpenSocialDialog>(0) },
        { GAME_ACTION_FRIENDS_DIALOG_SEARCH_ACCOUNT,
            make<TGameActionFriendsDialogSearchAccount>(QStringLiteral("Ana")) },
        { GAME_ACTION_OPEN_HIGHSCORES_DIALOG, make<TGameActionOpenHighscoresDialog>() },
        { GAME_ACTION_OPEN_TRADE_CHARACTER_DIALOG, make<TGameActionOpenTradeCharacterDialog>() },
        { GAME_ACTION_SAVE_TEXT_TO_FILE, make<TGameActionSaveTextToFile>(TTextFile {}) },
        { GAME_ACTION_SAVE_JSON_DOCUMENT_TO_FILE,
            make<TGameActionSaveJsonDocumentToFile>(TJsonDocumentFile {}) },
        { GAME_ACTION_EXALTATION_FORGE_FUSION, make<TGameActionExaltationForgeFusion>(TForgeFusionData {}) },
        { GAME_ACTION_EXALTATION_FORGE_CONVERGENCE_FUSION,
            make<TGameActionExaltationForgeConvergenceFusion>(TForgeConvergenceFusionData {}) },
        { GAME_ACTION_EXALTATION_FORGE_TRANSFER,
            make<TGameActionExaltationForgeTransfer>(TForgeTransferData {}) },
        { GAME_ACTION_SHOW_EXALTATION_RESULT_DIALOG,
            make<TGameActionShowExaltationResultDialog>(std::any()) },
        { GAME_ACTION_SHOW_EXALTATION_MESSAGE_DIALOG,
            make<TGameActionShowMessageDialog>(
                GAME_ACTION_SHOW_EXALTATION_MESSAGE_DIALOG, QStringLiteral("hi")) },
        { GAME_ACTION_SET_CREATURE_PODIUM_CONFIGURATION,
            make<TGameActionSetCreaturePodiumConfiguration>(TCreaturePodiumConfigurationData {}) },
        { GAME_ACTION_SHOW_BOSSCODEX_MESSAGE_DIALOG,
            make<TGameActionShowMessageDialog>(
                GAME_ACTION_SHOW_BOSSCODEX_MESSAGE_DIALOG, QStringLiteral("hi")) },
        { GAME_ACTION_SOUND_TRIGGER, make<TGameActionSoundTrigger>(std::any()) },
        { GAME_ACTION_GATHER_ALL, onObject<gameactions::TGameActionGatherAll>() },
        { GAME_ACTION_SAVE_SKILL_WHEEL, make<TGameActionSaveSkillWheel>(std::any()) },
        { GAME_ACTION_SELECT_ATELIER_GEM, make<gameactions::TSelectAtelierGemGameAction>(4) },
        { GAME_ACTION_SELECT_FRAGMENT_WORKSHOP_MOD,
            make<gameactions::TSelectFragmentWorkshopModGameAction>(TFragmentWorkshopModSelection {}) },
        { GAME_ACTION_LOAD_DEFAULT_MINIMAP_TILES_FROM_RESOURCES,
            make<TGameActionLoadDefaultMinimapTilesFromResources>(QStringLiteral(":/minimap/default")) },
    };
    for (EGameActionType type : { GAME_ACTION_LOOK_AT_CREATURE, GAME_ACTION_ATTACK, GAME_ACTION_STOP_ATTACK,
             GAME_ACTION_FOLLOW, GAME_ACTION_STOP_FOLLOW, GAME_ACTION_HIGHLIGHT_CREATURE,
             GAME_ACTION_COPY_CREATURE_NAME, GAME_ACTION_INSPECT_SKILL_WHEEL })
        p[type] = make<TGameActionCreature>(type, 7u);
    for (EGameActionType type : { GAME_ACTION_INVITE_TO_INSPECT_PLAYER, GAME_ACTION_ASK_TO_INSPECT_PLAYER,
             GAME_ACTION_ALLOW_TO_INSPECT_PLAYER, GAME_ACTION_INSPECT_PLAYER,
             GAME_ACTION_REVOKE_INSPECT_PLAYER, GAME_ACTION_JOIN_AGGRESSION, GAME_ACTION_INVITE_TO_PARTY,
             GAME_ACTION_JOIN_PARTY, GAME_ACTION_REVOKE_PARTY_INVITATION, GAME_ACTION_PASS_PARTY_LEADERSHIP })
        p[type] = make<TGameActionCreatureWithName>(type, 7u, QStringLiteral("Ana"));
    for (EGameActionType type : { GAME_ACTION_OPEN_CHAT_CHANNEL, GAME_ACTION_CLOSE_CHAT_CHANNEL,
             GAME_ACTION_CLEAR_CHAT_CHANNEL, GAME_ACTION_SHOW_SERVER_MESSAGES_IN_CHAT_CHANNEL,
             GAME_ACTION_HIDE_SERVER_MESSAGES_IN_CHAT_CHANNEL, GAME_ACTION_MUTE_CHAT_CHANNEL,
             GAME_ACTION_UNMUTE_CHAT_CHANNEL, GAME_ACTION_SHOW_AS_SECONDARY_CHAT,
             GAME_ACTION_SELECT_AS_SECONDARY_CHAT, GAME_ACTION_HIDE_AS_SECONDARY_CHAT })
        p[type] =
            make<TGameActionChatChannel>(type, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
    for (EGameActionType type : { GAME_ACTION_SAVE_CHAT_CHANNEL, GAME_ACTION_SELECT_ALL_IN_CHAT_CHANNEL,
             GAME_ACTION_INVITE_TO_OWN_CHAT_CHANNEL, GAME_ACTION_EXCLUDE_FROM_OWN_CHAT_CHANNEL })
        p[type] = make<TGameActionVisibleChatChannel>(type);
    for (EGameActionType type : { GAME_ACTION_SORT_VIPS_BY_NAME, GAME_ACTION_SORT_VIPS_BY_ICON,
             GAME_ACTION_SORT_VIPS_BY_STATUS, GAME_ACTION_HIDE_OFFLINE_VIPS, GAME_ACTION_SHOW_OFFLINE_VIPS,
             GAME_ACTION_SHOW_VIP_GROUPS, GAME_ACTION_HIDE_VIP_GROUPS })
        p[type] = make<TGameActionSortFilterVipList>(type);
    for (EGameActionType type : { GAME_ACTION_REPORT_NAME, GAME_ACTION_REPORT_BOT })
        p[type] = make<TGameActionReportCharacter>(type, QStringLiteral("Ana"));
    for (EGameActionType type : { GAME_ACTION_QUICK_LOOT_AREA_AT_PLAYER,
             GAME_ACTION_ALLOW_EVERYONE_TO_INSPECT, GAME_ACTION_DISALLOW_EVERYONE_TO_INSPECT,
             GAME_ACTION_OPEN_DEPOT_SEARCH, GAME_ACTION_CLOSE_DEPOT_SEARCH, GAME_ACTION_PRESS_ENTER_IN_CHAT,
             GAME_ACTION_TARGET_SELECTION_ENDED, GAME_ACTION_OPEN_EVENT_CALENDAR,
             GAME_ACTION_MINIMAP_FLOOR_UP, GAME_ACTION_MINIMAP_FLOOR_DOWN, GAME_ACTION_MINIMAP_ZOOM_IN,
             GAME_ACTION_MINIMAP_ZOOM_OUT, GAME_ACTION_MINIMAP_SCROLL_NORTH, GAME_ACTION_MINIMAP_SCROLL_EAST,
             GAME_ACTION_MINIMAP_SCROLL_SOUTH, GAME_ACTION_MINIMAP_SCROLL_WEST, GAME_ACTION_MINIMAP_CENTER,
             GAME_ACTION_LEAVE_PARTY, GAME_ACTION_TOGGLE_CHASE_MODE, GAME_ACTION_TOGGLE_SECURE_MODE,
             GAME_ACTION_PLAYER_MOVED_BY_HAND, GAME_ACTION_SHOW_QUEST_LOG, GAME_ACTION_SHOW_IGNORE_LIST,
             GAME_ACTION_SHOW_LOCATE_OPTIONS, GAME_ACTION_TOGGLE_FPS_LAG_INDICATOR,
             GAME_ACTION_SHOW_JOIN_LEAVE_MESSAGES, GAME_ACTION_HIDE_JOIN_LEAVE_MESSAGES,
             GAME_ACTION_OPEN_BUG_REPORT, GAME_ACTION_OPEN_GET_COINS_PAGE, GAME_ACTION_OPEN_GAME_PAGE,
             GAME_ACTION_OPEN_ACCOUNT_CREATION_PAGE, GAME_ACTION_OPEN_ACCOUNT_MANAGEMENT_PAGE,
             GAME_ACTION_OPEN_MAKER_PAGE, GAME_ACTION_OPEN_MANUAL_PAGE, GAME_ACTION_OPEN_FAQ_PAGE,
             GAME_ACTION_OPEN_LOST_ACCOUNT_PAGE, GAME_ACTION_OPEN_PREMIUM_FEATURES_PAGE,
             GAME_ACTION_OPEN_TWITCH_PAGE, GAME_ACTION_OPEN_YOUTUBE_PAGE, GAME_ACTION_NEXT_HOTKEY_SET,
             GAME_ACTION_PREVIOUS_HOTKEY_SET, GAME_ACTION_STOP_ALL, GAME_ACTION_TOGGLE_FULLSCREEN,
             GAME_ACTION_TOGGLE_LENSHELP, GAME_ACTION_HIDE_LENSHELP, GAME_ACTION_OPEN_REWARD_WALL,
             GAME_ACTION_REWARD_WALL_OPENED, GAME_ACTION_REWARD_WALL_CLOSED,
             GAME_ACTION_REWARD_WALL_NOT_AVAILABLE, GAME_ACTION_REQUEST_DAILY_REWARD_HISTORY,
             GAME_ACTION_COLLECT_FIXED_DAILY_REWARD_ITEMS, GAME_ACTION_DAILY_REWARD_READY,
             GAME_ACTION_DAILY_REWARD_NOT_READY, GAME_ACTION_CLOSE_CYCLOPEDIA,
             GAME_ACTION_RESET_HUNTING_SESSION, GAME_ACTION_OPEN_MANAGE_LOOT_CONTAINERS,
             GAME_ACTION_OPEN_MANAGE_LOOT_CONTAINERS_FROM_STASH, GAME_ACTION_TOGGLE_LOCATE_ALLOW_EVERYONE,
             GAME_ACTION_LOCATE_SUPPRESSED, GAME_ACTION_SESSIONDUMP_SESSION_STARTED,
             GAME_ACTION_OPEN_EXALTATION_FORGE, GAME_ACTION_CLOSE_EXALTATION_FORGE,
             GAME_ACTION_REFRESH_EXALTATION_FORGE, GAME_ACTION_EXALTATION_FORGE_CLOSED,
             GAME_ACTION_EXALTATION_FORGE_HISTORY_FIRST_PAGE, GAME_ACTION_EXALTATION_FORGE_HISTORY_NEXT_PAGE,
             GAME_ACTION_EXALTATION_FORGE_HISTORY_PREVIOUS_PAGE, GAME_ACTION_TOGGLE_SOUND,
             GAME_ACTION_SHOW_SKILL_WHEEL, GAME_ACTION_NO_SKILL_WHEEL, GAME_ACTION_SKILL_WHEEL_PREVIEW_OFFER,
             GAME_ACTION_REQUEST_OWN_SKILL_WHEEL, GAME_ACTION_CAPACITY_WARNING, GAME_ACTION_RESTART_CLIENT,
             GAME_ACTION_TOGGLE_MANUAL_SORT_MODE })
        p[type] = simple(type);
    return p;
}

// The catalogue is the one list of the numbers in use: the gaps in it are the
// unused ones, and the lookup finds exactly its entries.
TEST(GameActionCatalogueTest, EveryTypeInUseHasOneEntryInAscendingOrder)
{
    const auto &catalogue = getGameActionCatalogue();
    ASSERT_FALSE(catalogue.empty());
    EXPECT_EQ(catalogue.front().type, GAME_ACTION_CONTEXT_MENU_SEPARATOR);
    EXPECT_EQ(catalogue.back().type, GAME_ACTION_TOGGLE_MANUAL_SORT_MODE);
    std::set<int> inUse;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(catalogue[i - 1].type, catalogue[i].type) << "after " << catalogue[i - 1].type;
        }
        inUse.insert(catalogue[i].type);
    }
    for (int type = -1; type <= catalogue.back().type + 1; ++type) {
        const TGameActionTypeInfo *pInfo = findGameActionTypeInfo(type);
        if (inUse.count(type)) {
            ASSERT_NE(pInfo, nullptr) << type;
            EXPECT_EQ(pInfo->type, type);
        } else {
            EXPECT_EQ(pInfo, nullptr) << type;
        }
    }
}

// Every type with a class has a way to be made, and the made action reports
// its type and is of the class the catalogue names. Reserved types have no
// class, or a class nothing makes.
TEST(GameActionCatalogueTest, EveryTypeHasItsClassAndProducer)
{
    const auto makers = producers();
    const std::set<EGameActionType> withoutProducer { GAME_ACTION_TOGGLE_PREMIUM_PANEL,
        GAME_ACTION_SET_CHASE_MODE, GAME_ACTION_SET_SECURE_MODE, GAME_ACTION_WALK_CURSOR,
        GAME_ACTION_SESSIONDUMP_START, GAME_ACTION_PAUSE_SESSIONDUMP, GAME_ACTION_RESUME_SESSIONDUMP,
        GAME_ACTION_CLOSE_STORE_NOTIFICATION, GAME_ACTION_OPEN_NEWS_DIALOG_WITH_CATEGORY };
    const std::set<EGameActionType> withoutClass { GAME_ACTION_TOGGLE_PREMIUM_PANEL, GAME_ACTION_WALK_CURSOR,
        GAME_ACTION_PAUSE_SESSIONDUMP, GAME_ACTION_RESUME_SESSIONDUMP, GAME_ACTION_CLOSE_STORE_NOTIFICATION };
    for (const auto &entry : getGameActionCatalogue()) {
        SCOPED_TRACE(entry.type);
        EXPECT_EQ(entry.hasProducer, withoutProducer.count(entry.type) == 0);
        if (withoutClass.count(entry.type)) {
            EXPECT_EQ(entry.isOfClass, nullptr);
            EXPECT_EQ(makers.count(entry.type), 0u);
            continue;
        }
        ASSERT_NE(entry.isOfClass, nullptr);
        EXPECT_STRNE(entry.className, "");
        const auto maker = makers.find(entry.type);
        ASSERT_NE(maker, makers.end()) << entry.className;
        const auto pAction = maker->second();
        EXPECT_EQ(pAction->getActionType(), entry.type) << entry.className;
        EXPECT_TRUE(entry.isOfClass(*pAction)) << entry.className;
    }
    EXPECT_EQ(makers.size() + withoutClass.size(), getGameActionCatalogue().size());
}

TEST(GameActionCatalogueTest, AnActionOfAnotherClassIsNotOfTheTypesClass)
{
    const TGameActionSimple plainLook(GAME_ACTION_LOOK);
    EXPECT_FALSE(findGameActionTypeInfo(GAME_ACTION_LOOK)->isOfClass(plainLook));
    // A subclass of the simple action does not pass for the simple action.
    EXPECT_FALSE(
        findGameActionTypeInfo(GAME_ACTION_QUICK_LOOT_AREA_AT_PLAYER)->isOfClass(TGameActionMountPlayer()));
    // Opening is a use, but not every use is an open.
    EXPECT_FALSE(findGameActionTypeInfo(GAME_ACTION_USE)->isOfClass(TGameActionOpen(place(), thing())));
    // The skill wheel's export copy comes as the plain copy class with the trusted type.
    EXPECT_TRUE(findGameActionTypeInfo(GAME_ACTION_COPY_TRUSTED_TEXT_TO_CLIPBOARD)
                    ->isOfClass(TGameActionCopyTextToClipboard(
                        GAME_ACTION_COPY_TRUSTED_TEXT_TO_CLIPBOARD, QStringLiteral("x"))));
}

} // namespace
