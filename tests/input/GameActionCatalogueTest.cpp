/*
 * Checks the catalogue of game action types against a hand-written table that can build an action
 * of each type that has a class. producers() fills a map from type to a TMake, a callable that
 * builds a new action when called, using small helpers that bind the constructor arguments. The
 * first test checks the catalogue's order and its lookup, the second walks the catalogue and
 * builds each action to compare type and class, and the third gives the class check actions it
 * must refuse or accept. The tests share no state. A change to the catalogue normally needs a
 * matching change in producers() and, for reserved types, in the sets of the second test.
 */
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

// Returns a new context on each call, so two arguments filled by place() in one constructor call
// never point to the same object.
TGameActionContextPointer place()
{
    return std::make_shared<TLocationUnknownContext>();
}

// Stands in wherever an action needs an object besides a location. 3031 is the same number the
// table passes to actions that take a bare type number, and no check reads it back, so it only has
// to be accepted by the constructors.
TGameActionContextPointer thing()
{
    return std::make_shared<TObjectApperanceTypeGameActionContext>(3031);
}

// Binds constructor arguments now and builds the action later. Args is deduced by value, so the
// argument types are fixed at the call to make: std::uint8_t(0) stays a byte, a plain 0 is an int,
// and nullptr keeps its own type and can still convert to a pointer. A bare braced list has no
// type to deduce, which is why the entries spell out names such as TVipEntryData {}.
template<typename Action, typename... Args>
TMake make(Args... args)
{
    // The capture must be by value, because the callable outlives this call and references to args
    // would dangle. Each run passes the stored copies to the constructor again, so one producer
    // can be called repeatedly. A captured shared pointer is copied too, but still points to the
    // same object.
    return [=] { return std::make_shared<Action>(args...); };
}

// For types that carry nothing but their number. The class is the same for all of them, so the
// type passed here is the only thing that tells two such actions apart.
TMake simple(EGameActionType type)
{
    return make<TGameActionSimple>(type);
}

// For the classes whose constructor takes just a location and an object, in that order. An action
// that needs one more argument, such as UseOnCreature with its 7u, writes out its own lambda in
// the table.
template<typename Action>
TMake onObject()
{
    // The contexts are made inside the lambda, so each action gets its own pair; passing place()
    // and thing() through make would create them once and share them among all actions from that
    // producer.
    return [] { return std::make_shared<Action>(place(), thing()); };
}

// How the client makes an action of each type, one line per type; the walk
// below holds it against the catalogue.
std::map<EGameActionType, TMake> producers()
{
    // The key is the type the action must report, and the value builds it. Some classes serve
    // several types and take the type as an argument, so it appears twice on such a line:
    // TGameActionPreySystem is listed for PreyRerollCreatureList, PreyRerollBonus and PreyConfirm,
    // and key and argument must agree. If a key were repeated in this list, the map would keep the
    // first entry and drop the later one without any message.
    std::map<EGameActionType, TMake> p {
        { EGameActionType::ContextMenuSeparator, make<TGameActionContextMenuSeparator>() },
        { EGameActionType::ContextMenu, make<TGameActionContextMenu>() },
        { EGameActionType::Use, onObject<TGameActionUse>() },
        { EGameActionType::UseWith, onObject<TGameActionUseWith>() },
        { EGameActionType::UseOnCreature,
            [] { return std::make_shared<TGameActionUseOnCreature>(place(), thing(), 7u); } },
        { EGameActionType::UseOnTarget, onObject<TGameActionUseOnTarget>() },
        { EGameActionType::UseOnYourself, onObject<TGameActionUseOnYourself>() },
        { EGameActionType::TryToEquip,
            make<TGameActionTryToEquip>(std::uint16_t(3031), 0, 0, std::uint8_t(0), false) },
        { EGameActionType::Look, onObject<TGameActionLook>() },
        { EGameActionType::InspectObject,
            [] { return std::make_shared<TGameActionInspectObject>(place()); } },
        { EGameActionType::QuickLoot, onObject<TGameActionQuickLoot>() },
        { EGameActionType::Wrap, onObject<TGameActionWrap>() },
        { EGameActionType::Unwrap, onObject<TGameActionUnwrap>() },
        { EGameActionType::Rotate, onObject<TGameActionRotate>() },
        { EGameActionType::ConfigureShowOffSocket, onObject<TGameActionConfigureShowOffSocket>() },
        { EGameActionType::TeleportToCoordinate,
            make<TGameActionTeleportToCoordinate>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { EGameActionType::BrowseField, [] { return std::make_shared<TGameActionBrowseField>(place()); } },
        { EGameActionType::Open, onObject<TGameActionOpen>() },
        { EGameActionType::OpenInNewWindow, onObject<TGameActionOpenInNewWindow>() },
        { EGameActionType::OpenParentContainer,
            [] { return std::make_shared<TGameActionOpenParentContainer>(place()); } },
        { EGameActionType::MoveUp,
            [] { return std::make_shared<TGameActionMoveUp>(place(), thing(), std::uint8_t(255)); } },
        { EGameActionType::RequestSearchTypeInDepot,
            make<TGameActionRequestSearchTypeInDepot>(TObjectTypeWithTier { 3031, true, 2 }) },
        { EGameActionType::MoveObject,
            [] {
                // The two place() calls give the move separate context objects for its first and
                // last arguments.
                return std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place());
            } },
        { EGameActionType::ShowConfirmMoveObjectToStashDialog,
            [] {
                // The dialog action wraps a complete move. The inner action reports MoveObject,
                // while the outer one has to report ShowConfirmMoveObjectToStashDialog; the tests
                // look only at the outer action.
                return std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place()));
            } },
        { EGameActionType::PlayerMovementIntent,
            [] {
                // The action takes the movement as a separate intent object, and the stop intent
                // can be made without any arguments.
                return std::make_shared<TGameActionPlayerMovementIntent>(
                    std::make_shared<TMovementIntentStop>());
            } },
        { EGameActionType::GetChatChannelList, make<TGameActionGetChatChannelList>() },
        { EGameActionType::OpenMessageToChatChannel,
            [] {
                // The recipient is passed as a channel identifier built from the name, not as a
                // bare string, unlike the invite and exclude actions further down.
                return std::make_shared<TGameActionOpenMessageToChatChannel>(
                    std::make_shared<dravo::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Ana")));
            } },
        { EGameActionType::CloseCurrentChatChannel, make<TGameActionCloseCurrentChatChannel>() },
        { EGameActionType::ToggleServerLogSubscriptionInCurrentChatChannel,
            make<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>() },
        { EGameActionType::CopyChatEntryToClipboard,
            make<TGameActionCopyChatEntryToClipboard>(QStringLiteral("hi")) },
        { EGameActionType::CopyCreatureNameToClipboard,
            make<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("Ana")) },
        { EGameActionType::InvitePlayerToChatChannel,
            make<TGameActionInvitePlayerToChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { EGameActionType::InvitePlayerToPrivateChatChannel,
            make<TGameActionInvitePlayerToPrivateChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { EGameActionType::ExcludePlayerFromChatChannel,
            make<TGameActionExcludePlayerFromChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { EGameActionType::MountPlayer, make<TGameActionMountPlayer>() },
        { EGameActionType::UnmountPlayer, make<TGameActionUnmountPlayer>() },
        { EGameActionType::ToggleMounted, make<TGameActionToggleMounted>() },
        { EGameActionType::QuitGame, make<TGameActionQuitGame>(true) },
        { EGameActionType::SetCurrentChatChannelInputText,
            make<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), false) },
        { EGameActionType::StartTalkingToNpc, make<TGameActionStartTalkingToNPC>(7u) },
        { EGameActionType::ToggleWidget, make<TGameActionToggleWidget>(1, std::uint8_t(255)) },
        { EGameActionType::OpenContainerInSpecificSidebar,
            make<TGameActionOpenContainerInSpecificSidebar>(TContainerPlaceInSidebar { 1, 2 }) },
        { EGameActionType::OpenSecondaryBattleListInSpecificSidebar,
            make<TGameActionOpenSecondaryBattleListInSpecificSidebar>(std::uint8_t(255), std::uint8_t(255)) },
        { EGameActionType::MakeBattleListPrimary, make<TGameActionMakeBattleListPrimary>(std::uint8_t(3)) },
        { EGameActionType::StartTargetSelection, make<TGameActionStartTargetSelection>() },
        { EGameActionType::TargetSelected, onObject<TGameActionTargetSelected>() },
        { EGameActionType::ShowSplitStackDialog,
            [] {
                // Same nesting as the stash confirmation: the dialog holds the move it is about,
                // here with 5 as the third argument instead of 1.
                return std::make_shared<TGameActionShowSplitStackDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(5), place()));
            } },
        { EGameActionType::OpenOptionsMenuDialog, make<TGameActionOpenOptionsMenuDialog>(0) },
        { EGameActionType::OpenPreyDialog, make<TGameActionOpenPreyDialog>(0) },
        { EGameActionType::ShowDialogCreateMinimapMarker,
            make<TGameActionShowDialogCreateMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { EGameActionType::ShowDialogEditMinimapMarker,
            make<TGameActionShowDialogEditMinimapMarker>(TMinimapMarkerData {}) },
        { EGameActionType::DeleteMinimapMarker,
            make<TGameActionDeleteMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { EGameActionType::SetStatusLine, make<TGameActionSetStatusLine>(QStringLiteral("hi")) },
        { EGameActionType::ClearOldestMessageFromMapwindow,
            make<TGameActionClearOldestMessageFromMapwindow>() },
        { EGameActionType::ToggleCreatureHudsVisible, make<TGameActionToggleCreatureHudsVisible>() },
        { EGameActionType::RequestOutfitsFromServer,
            make<TGameActionRequestOutfitsFromServer>(0, std::uint16_t(0), 0u) },
        { EGameActionType::SetPlayerOutfit, make<TGameActionSetPlayerOutfit>(TPlayerOutfitData {}) },
        { EGameActionType::SetHirelingOutfit, make<TGameActionSetHirelingOutfit>(THirelingOutfitData {}) },
        { EGameActionType::SetHirelingName, make<TGameActionSetHirelingName>(THirelingNameData {}) },
        { EGameActionType::SetShowOffSocketConfiguration,
            make<TGameActionSetShowOffSocketConfiguration>(TShowOffSocketConfigurationData {}) },
        { EGameActionType::DisplayNextChatChannelTab, make<TGameActionDisplayNextChatChannelTab>() },
        { EGameActionType::DisplayPreviousChatChannelTab, make<TGameActionDisplayPreviousChatChannelTab>() },
        { EGameActionType::SetSharedExperience, make<TGameActionSetSharedExperience>(true) },
        { EGameActionType::SetCombatMode, make<TGameActionSetCombatMode>(1) },
        { EGameActionType::SetPvpMode, make<TGameActionSetPvPMode>(0) },
        // Chase and secure mode by value: classes the panel reads, though nothing makes them yet.
        { EGameActionType::SetChaseMode, make<TGameActionSetChaseMode>(true) },
        { EGameActionType::SetSecureMode, make<TGameActionSetSecureMode>(false) },
        { EGameActionType::OpenAddVipDialog, make<TGameActionOpenAddVipDialog>() },
        { EGameActionType::AddNewVip, make<TGameActionAddNewVip>(QStringLiteral("Ana")) },
        { EGameActionType::RemoveVip, make<TGameActionRemoveVip>(QStringLiteral("Ana")) },
        { EGameActionType::OpenEditVipDialog, make<TGameActionOpenEditVipDialog>(QStringLiteral("Ana")) },
        { EGameActionType::RequestVipDataUpdate, make<TGameActionRequestVipDataUpdate>(TVipEntryData {}) },
        { EGameActionType::OpenAddVipGroupDialog, make<TGameActionOpenAddVipGroupDialog>() },
        { EGameActionType::AddNewVipGroup, make<TGameActionAddNewVipGroup>(QStringLiteral("Guild")) },
        { EGameActionType::RemoveVipGroup, make<TGameActionRemoveVipGroup>(QStringLiteral("Guild")) },
        { EGameActionType::OpenEditVipGroupDialog,
            make<TGameActionOpenEditVipGroupDialog>(QStringLiteral("Guild")) },
        { EGameActionType::RequestVipGroupUpdate,
            make<TGameActionRequestVipGroupUpdate>(TVipGroupUpdateData {}) },
        { EGameActionType::SelectAllText, make<TGameActionSelectAllText>() },
        { EGameActionType::RequestCopySelectedTextToClipboard,
            make<TGameActionRequestCopySelectedTextToClipboard>() },
        { EGameActionType::CopyTextToClipboard,
            make<TGameActionCopyTextToClipboard>(
                EGameActionType::CopyTextToClipboard, QStringLiteral("hi")) },
        { EGameActionType::CopyTrustedTextToClipboard,
            make<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("hi")) },
        { EGameActionType::RequestConfirmationForCopyingTextToClipboard,
            make<TGameActionRequestConformationForCopyingTextToClipboard>(QStringLiteral("a.b")) },
        { EGameActionType::PlayerTradeItem,
            [] { return std::make_shared<TGameActionPlayerTradeItem>(place(), thing(), 0u); } },
        { EGameActionType::ChangeCharacter, make<TGameActionChangeCharacter>() },
        { EGameActionType::ReportStatement,
            make<TGameActionReportStatement>(QStringLiteral("Ana"), 3, QStringLiteral("hi")) },
        { EGameActionType::ReportHireling, make<TGameActionReportHireling>(QStringLiteral("Hal"), 9) },
        { EGameActionType::ReportText,
            make<TGameActionReportText>(QStringLiteral("Ana"), 1, QStringLiteral("hi")) },
        { EGameActionType::GetTextForReport, onObject<TGameActionGetTextForReport>() },
        { EGameActionType::AddSystemChatMessage,
            make<TGameActionAddTextMessage>(
                EGameActionType::AddSystemChatMessage, QStringLiteral("hi"), QColor()) },
        { EGameActionType::AddBeneathMiddleWorldmapMessage,
            make<TGameActionAddTextMessage>(
                EGameActionType::AddBeneathMiddleWorldmapMessage, QStringLiteral("hi"), QColor()) },
        { EGameActionType::AttackNextTarget, make<TGameActionAttackNextTarget>() },
        { EGameActionType::AttackPreviousTarget, make<TGameActionAttackPreviousTarget>() },
        { EGameActionType::IgnoreName, make<TGameActionIgnoreName>(QStringLiteral("Ana")) },
        { EGameActionType::UnignoreName, make<TGameActionUnignoreName>(QStringLiteral("Ana")) },
        { EGameActionType::RecentlyTraded, make<TGameActionRecentlyTraded>(QStringLiteral("Ana")) },
        { EGameActionType::GetGuildMessage, make<TGameActionGetGuildMessage>() },
        { EGameActionType::ReportMapBug,
            make<TGameActionReportMapBug>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { EGameActionType::ReportTypo,
            make<TGameActionReportTypo>(QStringLiteral("hi"), QStringLiteral("Ana")) },
        { EGameActionType::OpenGetPremiumPage, make<TGameActionOpenGetPremiumUrl>(3) },
        { EGameActionType::OpenSurveyPage, make<TGameActionOpenSurveyUrl>(12u, QStringLiteral("token")) },
        { EGameActionType::OpenUrl, make<TGameActionOpenUrl>(QStringLiteral("https://example.org")) },
        { EGameActionType::TryToSwitchHotkeySet,
            make<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Ana"), false) },
        { EGameActionType::ShowLenshelp, make<TGameActionShowLenshelp>(TLenshelpTopic {}) },
        { EGameActionType::ShowTutorialHint, make<TGameActionShowTutorialHint>(1) },
        { EGameActionType::SmartClick,
            [] {
                // A smart click carries another action inside it. Look is used here, but the outer
                // action must still report SmartClick and not the type of what it wraps.
                return std::make_shared<TGameActionSmartClick>(
                    std::make_shared<TGameActionLook>(place(), thing()));
            } },
        { EGameActionType::SendChatMessageWithSpeechVolume,
            make<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1) },
        { EGameActionType::SendGamemasterBroadcast,
            make<TGameActionSendChatMessage>(
                EGameActionType::SendGamemasterBroadcast, QStringLiteral("#b hi")) },
        { EGameActionType::SendChatMessageWithChannelId,
            make<TGameActionSendChatMessageWithChannelID>(QStringLiteral("hi"), std::uint16_t(5), false) },
        { EGameActionType::SendChatMessageWithRecipient,
            make<TGameActionSendChatMessageWithRecipient>(
                QStringLiteral("hi"), QStringLiteral("Ana"), TPrivateMessageDetails {}) },
        { EGameActionType::SendChatMessageToNpc,
            make<TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QString(), 0) },
        { EGameActionType::PreyRerollCreatureList,
            make<TGameActionPreySystem>(EGameActionType::PreyRerollCreatureList, std::uint8_t(0)) },
        { EGameActionType::PreySelectMonsterFromList,
            make<TGameActionSelectPreyMonsterFromList>(std::uint8_t(0), std::uint8_t(2)) },
        { EGameActionType::PreyRerollBonus,
            make<TGameActionPreySystem>(EGameActionType::PreyRerollBonus, std::uint8_t(0)) },
        { EGameActionType::PreyChangeAutoExtendType,
            make<TGameActionChangeAutoPreyExtendType>(std::uint8_t(0), 2) },
        { EGameActionType::PreyConfirm,
            make<TGameActionPreySystem>(EGameActionType::PreyConfirm, std::uint8_t(0)) },
        { EGameActionType::PreySelectMonsterFromBestiary,
            make<TGameActionSelectPreyMonsterFromBestiary>(std::uint8_t(0), std::uint16_t(40)) },
        { EGameActionType::SwitchClientOptions, make<TGameActionSwitchClientOptions>(1) },
        { EGameActionType::SessiondumpStart, make<TGameActionSessiondumpStart>() },
        { EGameActionType::SessiondumpSkipTo, make<TGameActionSessiondumpSkipTo>(std::int64_t(5000)) },
        { EGameActionType::AddGuiTutorialMarker,
            [] { return std::make_shared<TGameActionAddGUITutorialMarker>(place(), thing()); } },
        { EGameActionType::RemoveAllTutorialMarkers, make<TGameActionRemoveAllTutorialMarkers>() },
        { EGameActionType::AddHintAtTutorialMarker,
            make<TGameActionAddHintAtTutorialMarker>(TTutorialHintAtMarker {}) },
        { EGameActionType::AddMouseTrailHintAtTutorialMarker,
            make<TGameActionAddMouseTrailHintAtTutorialMarker>(TTutorialMouseTrailHint {}) },
        { EGameActionType::FinishedTutorialForCharacter,
            make<TGameActionFinishedTutorialForCharacter>(QStringLiteral("Ana")) },
        { EGameActionType::TutorialProgress,
            make<TGameActionTutorialProgress>(QStringLiteral("TutorialEnd")) },
        { EGameActionType::ChangeContextMenuEnabled, make<TGameActionChangeContextMenuEnabled>(true) },
        { EGameActionType::ChangeTutorialModeEnabled, make<TGameActionChangeTutorialModeEnabled>(true) },
        { EGameActionType::OpenStore, make<TGameActionOpenStore>(dravo::store::TStoreOpenParameters {}) },
        { EGameActionType::BuyHirelingNameOrSexChange,
            make<TGameActionBuyHirelingNameOrSexChange>(dravo::store::TStoreOpenParameters {}) },
        { EGameActionType::OpenNewsDialog, make<TGameActionOpenNewsDialog>(0) },
        { EGameActionType::OpenNewsDialogWithCategory, make<TGameActionOpenNewsDialogWithCategory>(2) },
        { EGameActionType::RefreshCompendiumNews, make<TGameActionRefreshCompendiumNews>() },
        { EGameActionType::SetTactics, make<TGameActionSetTactics>(1, false, true, 0) },
        { EGameActionType::SwitchChatMode, make<TGameActionSwitchChatMode>(1) },
        { EGameActionType::RequestResourceBalance, make<TGameActionRequestResourceBalance>(84) },
        { EGameActionType::ToggleActionBar, make<TGameActionToggleActionBar>(std::uint8_t(1)) },
        { EGameActionType::ToggleActionBars, make<TGameActionToggleActionBars>(0) },
        { EGameActionType::ActionButtonTriggered,
            make<TGameActionActionButtonTriggered>(std::uint8_t(1), 12u) },
        { EGameActionType::ShowDailyRewardMessage,
            make<TGameActionShowMessageDialog>(
                EGameActionType::ShowDailyRewardMessage, QStringLiteral("hi")) },
        { EGameActionType::CollectPickedDailyRewardItems,
            make<TGameActionCollectPickItemsDailyReward>(std::any()) },
        { EGameActionType::OpenCyclopedia, make<TGameActionOpenCyclopedia>(TCyclopediaPage {}) },
        { EGameActionType::ChangeTrackedQuestflags,
            make<TGameActionChangeTrackedQuestflags>(TTrackedQuestflagsChange { { 1, 2 }, 0 }) },
        { EGameActionType::SelectLootContainer,
            [] { return std::make_shared<TGameActionSelectLootContainer>(3, place(), thing()); } },
        { EGameActionType::ClearLootContainer, make<TGameActionClearLootContainer>(3) },
        { EGameActionType::OpenLootContainer, make<TGameActionOpenLootContainer>(3) },
        { EGameActionType::SelectObtainContainer,
            [] { return std::make_shared<TGameActionSelectObtainContainer>(3, place(), thing()); } },
        { EGameActionType::ClearObtainContainer, make<TGameActionClearObtainContainer>(3) },
        { EGameActionType::OpenObtainContainer, make<TGameActionOpenObtainContainer>(3) },
        { EGameActionType::SetLootContainerFallback, make<TGameActionSetLootContainerFallback>(true) },
        { EGameActionType::AddToLootBlackWhitelist,
            make<TGameActionToggleBlackWhitelistStatus>(
                EGameActionType::AddToLootBlackWhitelist, std::uint16_t(3031)) },
        { EGameActionType::RemoveFromLootBlackWhitelist,
            make<TGameActionToggleBlackWhitelistStatus>(
                EGameActionType::RemoveFromLootBlackWhitelist, std::uint16_t(3031)) },
        { EGameActionType::UpdateLocateOptions, make<TGameActionUpdateLocateOptions>(TLocateOptionsData {}) },
        { EGameActionType::AddToLocateWhitelist,
            make<TGameActionVip>(QStringLiteral("Ana"), EGameActionType::AddToLocateWhitelist) },
        { EGameActionType::RemoveFromLocateWhitelist,
            make<TGameActionVip>(QStringLiteral("Ana"), EGameActionType::RemoveFromLocateWhitelist) },
        { EGameActionType::TakeManualScreenshot, make<TGameActionTakeManualScreenshot>() },
        { EGameActionType::TakeAutomaticScreenshot, make<TGameActionTakeAutomaticScreenshot>(3) },
        { EGameActionType::StashStowType, onObject<TGameActionStashStowType>() },
        { EGameActionType::StashStowContainerContent,
            [] { return std::make_shared<TGameActionStashStowContainerContent>(place(), thing()); } },
        { EGameActionType::StashStowStack,
            [] { return std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)); } },
        { EGameActionType::StashOpenStowStackDialog,
            [] {
                // The dialog wraps the same stow action that the StashStowStack entry makes on its
                // own, so a change to that constructor has to be made in both places.
                return std::make_shared<TGameActionStashOpenStowStackDialog>(
                    std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)));
            } },
        { EGameActionType::StashRetrieve, make<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0) },
        { EGameActionType::StashOpenRetrieveDialog,
            [] {
                // Wraps a retrieve built from the same three values as the StashRetrieve entry:
                // 3031, 10 and 0.
                return std::make_shared<TGameActionStashOpenRetrieveDialog>(
                    std::make_shared<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0));
            } },
        { EGameActionType::DepotSearchRetrieve,
            make<TGameActionDepotSearchRetrieve>(TObjectTypeWithTier { 3031, false, 0 }, 1) },
        { EGameActionType::MarketBrowse,
            make<TGameActionMarketBrowse>(TObjectTypeWithTier { 3031, false, 0 }) },
        { EGameActionType::RemoveSpriteIdentifierFromCache,
            make<TGameActionRemoveSpriteIdentifierFromCache>(nullptr) },
        { EGameActionType::ResolveSprite, make<TGameActionResolveSprite>(nullptr) },
        { EGameActionType::SpriteResolved, make<TGameActionSpriteResolved>(nullptr, nullptr) },
        { EGameActionType::CyclopediaMapSelectionItem,
            make<TGameActionCyclopediaMapSelectionItem>(TCyclopediaMapSelection {}) },
        { EGameActionType::RequestTransactionDetailsFromServer,
            make<TGameActionRequestTransactionDetailsFromServer>(5) },
        { EGameActionType::OpenSocialDialog, make<TGameActionOpenSocialDialog>(0) },
        { EGameActionType::FriendsDialogSearchAccount,
            make<TGameActionFriendsDialogSearchAccount>(QStringLiteral("Ana")) },
        { EGameActionType::OpenHighscoresDialog, make<TGameActionOpenHighscoresDialog>() },
        { EGameActionType::OpenTradeCharacterDialog, make<TGameActionOpenTradeCharacterDialog>() },
        { EGameActionType::SaveTextToFile, make<TGameActionSaveTextToFile>(TTextFile {}) },
        { EGameActionType::SaveJsonDocumentToFile,
            make<TGameActionSaveJsonDocumentToFile>(TJsonDocumentFile {}) },
        { EGameActionType::ExaltationForgeFusion,
            make<TGameActionExaltationForgeFusion>(TForgeFusionData {}) },
        { EGameActionType::ExaltationForgeConvergenceFusion,
            make<TGameActionExaltationForgeConvergenceFusion>(TForgeConvergenceFusionData {}) },
        { EGameActionType::ExaltationForgeTransfer,
            make<TGameActionExaltationForgeTransfer>(TForgeTransferData {}) },
        { EGameActionType::ShowExaltationResultDialog,
            make<TGameActionShowExaltationResultDialog>(std::any()) },
        { EGameActionType::ShowExaltationMessageDialog,
            make<TGameActionShowMessageDialog>(
                EGameActionType::ShowExaltationMessageDialog, QStringLiteral("hi")) },
        { EGameActionType::SetCreaturePodiumConfiguration,
            make<TGameActionSetCreaturePodiumConfiguration>(TCreaturePodiumConfigurationData {}) },
        { EGameActionType::ShowBosscodexMessageDialog,
            make<TGameActionShowMessageDialog>(
                EGameActionType::ShowBosscodexMessageDialog, QStringLiteral("hi")) },
        { EGameActionType::SoundTrigger, make<TGameActionSoundTrigger>(std::any()) },
        { EGameActionType::GatherAll, onObject<gameactions::TGameActionGatherAll>() },
        { EGameActionType::SaveSkillWheel, make<TGameActionSaveSkillWheel>(std::any()) },
        { EGameActionType::SelectAtelierGem, make<gameactions::TSelectAtelierGemGameAction>(4) },
        { EGameActionType::SelectFragmentWorkshopMod,
            make<gameactions::TSelectFragmentWorkshopModGameAction>(TFragmentWorkshopModSelection {}) },
        { EGameActionType::LoadDefaultMinimapTilesFromResources,
            make<TGameActionLoadDefaultMinimapTilesFromResources>(QStringLiteral(":/minimap/default")) },
    };
    // These loops cover classes that serve many types with equal arguments. make copies the loop
    // variable into the callable, so each producer keeps its own type: p[Attack] builds a
    // TGameActionCreature with Attack and 7u, even after the loop has moved on to StopAttack.
    // Unlike the list above, the assignment replaces an entry that is already there.
    for (EGameActionType type :
        { EGameActionType::LookAtCreature, EGameActionType::Attack, EGameActionType::StopAttack,
            EGameActionType::Follow, EGameActionType::StopFollow, EGameActionType::HighlightCreature,
            EGameActionType::CopyCreatureName, EGameActionType::InspectSkillWheel })
        p[type] = make<TGameActionCreature>(type, 7u);
    // Same idea for the creature types whose class also takes a name. Which loop a type sits in
    // decides the class it is made with, and that class must match the one the catalogue names.
    for (EGameActionType type : { EGameActionType::InviteToInspectPlayer, EGameActionType::AskToInspectPlayer,
             EGameActionType::AllowToInspectPlayer, EGameActionType::InspectPlayer,
             EGameActionType::RevokeInspectPlayer, EGameActionType::JoinAggression,
             EGameActionType::InviteToParty, EGameActionType::JoinParty,
             EGameActionType::RevokePartyInvitation, EGameActionType::PassPartyLeadership })
        p[type] = make<TGameActionCreatureWithName>(type, 7u, QStringLiteral("Ana"));
    // The identifier is created in the loop body, once for each type while the table is being
    // built, and the callable keeps a shared pointer to it. Repeated calls of one producer
    // therefore yield actions that share an identifier, while different types have different ones.
    for (EGameActionType type : { EGameActionType::OpenChatChannel, EGameActionType::CloseChatChannel,
             EGameActionType::ClearChatChannel, EGameActionType::ShowServerMessagesInChatChannel,
             EGameActionType::HideServerMessagesInChatChannel, EGameActionType::MuteChatChannel,
             EGameActionType::UnmuteChatChannel, EGameActionType::ShowAsSecondaryChat,
             EGameActionType::SelectAsSecondaryChat, EGameActionType::HideAsSecondaryChat })
        p[type] =
            make<TGameActionChatChannel>(type, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
    // These chat types are made from the type alone, with no channel identifier, which sets them
    // apart from the loop above.
    for (EGameActionType type : { EGameActionType::SaveChatChannel, EGameActionType::SelectAllInChatChannel,
             EGameActionType::InviteToOwnChatChannel, EGameActionType::ExcludeFromOwnChatChannel })
        p[type] = make<TGameActionVisibleChatChannel>(type);
    // Sorting, hiding and grouping share one class, so for these seven types only the reported
    // number shows which one was made.
    for (EGameActionType type :
        { EGameActionType::SortVipsByName, EGameActionType::SortVipsByIcon, EGameActionType::SortVipsByStatus,
            EGameActionType::HideOfflineVips, EGameActionType::ShowOfflineVips,
            EGameActionType::ShowVipGroups, EGameActionType::HideVipGroups })
        p[type] = make<TGameActionSortFilterVipList>(type);
    // Only these two reports share the character class. The statement, hireling, text, typo and
    // map reports have classes and lines of their own in the list above.
    for (EGameActionType type : { EGameActionType::ReportName, EGameActionType::ReportBot })
        p[type] = make<TGameActionReportCharacter>(type, QStringLiteral("Ana"));
    // Types without any data, made as TGameActionSimple. When one of them gets a class of its own,
    // take it out of this loop as well as adding a line to the list above: this assignment runs
    // later and would overwrite the new line, so the walk would still receive a simple action.
    for (EGameActionType type :
        { EGameActionType::QuickLootAreaAtPlayer, EGameActionType::AllowEveryoneToInspect,
            EGameActionType::DisallowEveryoneToInspect, EGameActionType::OpenDepotSearch,
            EGameActionType::CloseDepotSearch, EGameActionType::PressEnterInChat,
            EGameActionType::TargetSelectionEnded, EGameActionType::OpenEventCalendar,
            EGameActionType::MinimapFloorUp, EGameActionType::MinimapFloorDown,
            EGameActionType::MinimapZoomIn, EGameActionType::MinimapZoomOut,
            EGameActionType::MinimapScrollNorth, EGameActionType::MinimapScrollEast,
            EGameActionType::MinimapScrollSouth, EGameActionType::MinimapScrollWest,
            EGameActionType::MinimapCenter, EGameActionType::LeaveParty, EGameActionType::ToggleChaseMode,
            EGameActionType::ToggleSecureMode, EGameActionType::PlayerMovedByHand,
            EGameActionType::ShowQuestLog, EGameActionType::ShowIgnoreList,
            EGameActionType::ShowLocateOptions, EGameActionType::ToggleFpsLagIndicator,
            EGameActionType::ShowJoinLeaveMessages, EGameActionType::HideJoinLeaveMessages,
            EGameActionType::OpenBugReport, EGameActionType::OpenGetCoinsPage, EGameActionType::OpenGamePage,
            EGameActionType::OpenAccountCreationPage, EGameActionType::OpenAccountManagementPage,
            EGameActionType::OpenMakerPage, EGameActionType::OpenManualPage, EGameActionType::OpenFaqPage,
            EGameActionType::OpenLostAccountPage, EGameActionType::OpenPremiumFeaturesPage,
            EGameActionType::OpenTwitchPage, EGameActionType::OpenYoutubePage, EGameActionType::NextHotkeySet,
            EGameActionType::PreviousHotkeySet, EGameActionType::StopAll, EGameActionType::ToggleFullscreen,
            EGameActionType::ToggleLenshelp, EGameActionType::HideLenshelp, EGameActionType::OpenRewardWall,
            EGameActionType::RewardWallOpened, EGameActionType::RewardWallClosed,
            EGameActionType::RewardWallNotAvailable, EGameActionType::RequestDailyRewardHistory,
            EGameActionType::CollectFixedDailyRewardItems, EGameActionType::DailyRewardReady,
            EGameActionType::DailyRewardNotReady, EGameActionType::CloseCyclopedia,
            EGameActionType::ResetHuntingSession, EGameActionType::OpenManageLootContainers,
            EGameActionType::OpenManageLootContainersFromStash, EGameActionType::ToggleLocateAllowEveryone,
            EGameActionType::LocateSuppressed, EGameActionType::SessiondumpSessionStarted,
            EGameActionType::OpenExaltationForge, EGameActionType::CloseExaltationForge,
            EGameActionType::RefreshExaltationForge, EGameActionType::ExaltationForgeClosed,
            EGameActionType::ExaltationForgeHistoryFirstPage, EGameActionType::ExaltationForgeHistoryNextPage,
            EGameActionType::ExaltationForgeHistoryPreviousPage, EGameActionType::ToggleSound,
            EGameActionType::ShowSkillWheel, EGameActionType::NoSkillWheel,
            EGameActionType::SkillWheelPreviewOffer, EGameActionType::RequestOwnSkillWheel,
            EGameActionType::CapacityWarning, EGameActionType::RestartClient,
            EGameActionType::ToggleManualSortMode })
        p[type] = simple(type);
    // The returned map stands on its own, since the callables hold copies of their arguments or
    // create them when run, and none refers to a local of this function.
    return p;
}

// The catalogue is the one list of the numbers in use: the gaps in it are the
// unused ones, and the lookup finds exactly its entries.
TEST(GameActionCatalogueTest, EveryTypeInUseHasOneEntryInAscendingOrder)
{
    const auto &catalogue = getGameActionCatalogue();
    // Has to stop the test here, because front() and back() on an empty container are undefined.
    ASSERT_FALSE(catalogue.empty());
    // Pins the lower end of the catalogue, so a type lost from the front is noticed even though
    // the remaining entries would still be in order.
    EXPECT_EQ(catalogue.front().type, EGameActionType::ContextMenuSeparator);
    // Pins the upper end in the same way. A new type with a higher number than
    // ToggleManualSortMode has to replace it here; a type that fills a gap in the middle leaves
    // this line alone.
    EXPECT_EQ(catalogue.back().type, EGameActionType::ToggleManualSortMode);
    // Filled from the catalogue itself, so the second loop compares the lookup with the entries
    // really present and needs no separate list of the gaps.
    std::set<EGameActionType> inUse;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        // The first entry has no predecessor, and i is unsigned, so i - 1 would wrap around to a
        // huge index at 0.
        if (i > 0) {
            // The comparison is strict, so it rejects duplicates as well as wrong order: numbers
            // 4, 5, 5 fail at the second 5. The set below could not show this, since it drops
            // repeated values silently.
            EXPECT_LT(catalogue[i - 1].type, catalogue[i].type) << "after " << catalogue[i - 1].type;
        }
        inUse.insert(catalogue[i].type);
    }
    // Every number around and between them, as a value the enum can hold.
    for (int number = -1; number <= gameActionTypeNumber(catalogue.back().type) + 1; ++number) {
        // The loop counts in plain integers because the enum has gaps, and the cast gives the
        // lookup numbers that have no enumerator too. If the last type were 10, the walk would
        // cover -1 to 11, thirteen values in all.
        const auto type = static_cast<EGameActionType>(number);
        // The lookup signals an unknown type with a null pointer, so callers have to check the
        // result unless they know that the type is in the catalogue.
        const TGameActionTypeInfo *pInfo = findGameActionTypeInfo(type);
        if (inUse.count(type)) {
            // Must be an assertion that ends the test, because the next line dereferences the
            // pointer.
            ASSERT_NE(pInfo, nullptr) << type;
            // A pointer alone is not enough: a lookup that landed on a neighbouring entry would
            // also return one, but with a different type.
            EXPECT_EQ(pInfo->type, type);
        } else {
            // Guards against a lookup that settles for the nearest entry. With 4 and 6 in use and
            // 5 unused, asking for 5 must give null and not the entry for 6; asking for the number
            // after the last must not give anything either.
            EXPECT_EQ(pInfo, nullptr) << type;
        }
    }
}

// Every type with a class has a way to be made, and the made action reports
// its type and is of the class the catalogue names. Reserved types have no
// class, or a class nothing makes.
TEST(GameActionCatalogueTest, EveryTypeHasItsClassAndProducer)
{
    // Only the callables are created here; apart from the chat channel identifiers, the objects
    // the actions need are mostly made when a maker runs.
    const auto makers = producers();
    // The types whose catalogue entry must have hasProducer false; for every other entry it must
    // be true. Five of these nine have no class at all and appear again in the next set. The other
    // four, SetChaseMode, SetSecureMode, SessiondumpStart and OpenNewsDialogWithCategory, do have
    // a class, so they still need an entry in producers() although the flag is false.
    const std::set<EGameActionType> withoutProducer { EGameActionType::TogglePremiumPanel,
        EGameActionType::SetChaseMode, EGameActionType::SetSecureMode, EGameActionType::WalkCursor,
        EGameActionType::SessiondumpStart, EGameActionType::PauseSessiondump,
        EGameActionType::ResumeSessiondump, EGameActionType::CloseStoreNotification,
        EGameActionType::OpenNewsDialogWithCategory };
    // For these types the catalogue must hold no class check and producers() no entry. When one of
    // them gets a class, it has to leave this set and gain a producer in the same change.
    const std::set<EGameActionType> withoutClass { EGameActionType::TogglePremiumPanel,
        EGameActionType::WalkCursor, EGameActionType::PauseSessiondump, EGameActionType::ResumeSessiondump,
        EGameActionType::CloseStoreNotification };
    for (const auto &entry : getGameActionCatalogue()) {
        // Adds the type to each failure message of this round, which matters for the checks below
        // that print no class name.
        SCOPED_TRACE(entry.type);
        // Compared in both directions: a listed type whose flag is true fails, and so does an
        // unlisted type whose flag is false.
        EXPECT_EQ(entry.hasProducer, withoutProducer.count(entry.type) == 0);
        if (withoutClass.count(entry.type)) {
            EXPECT_EQ(entry.isOfClass, nullptr);
            EXPECT_EQ(makers.count(entry.type), 0u);
            // Skips the rest of the round, which would call isOfClass and need a maker, and these
            // types have neither.
            continue;
        }
        // isOfClass is called further down, so a null one has to end the test first. That also
        // leaves the entries after it unchecked in this run.
        ASSERT_NE(entry.isOfClass, nullptr);
        // Compares the characters and not the pointers. The name also labels the failure messages
        // that follow.
        EXPECT_STRNE(entry.className, "");
        const auto maker = makers.find(entry.type);
        // Catches a type that was added to the catalogue but not to producers(). It must stop the
        // test, since the end iterator cannot be dereferenced.
        ASSERT_NE(maker, makers.end()) << entry.className;
        // The action is built here, once per entry, and both checks below look at the same object.
        const auto pAction = maker->second();
        // Needed besides the class check, because types can share a class. AddSystemChatMessage
        // and AddBeneathMiddleWorldmapMessage are both made as TGameActionAddTextMessage, so a
        // mix-up of the two would show only in the reported type.
        EXPECT_EQ(pAction->getActionType(), entry.type) << entry.className;
        // The reverse case: an action can report the right number and still be of the wrong class,
        // for instance a simple action made for a type that has its own class.
        EXPECT_TRUE(entry.isOfClass(*pAction)) << entry.className;
    }
    // The walk goes from catalogue to makers and cannot see a maker whose type is missing from the
    // catalogue; the totals can. With 100 entries, 5 of them without a class, there must be
    // exactly 95 makers, and a stray one makes it 96 + 5 = 101 against 100.
    EXPECT_EQ(makers.size() + withoutClass.size(), getGameActionCatalogue().size());
}

// Shows that isOfClass looks at the object's class, more strictly than a cast to a base class
// would, and without regard to the type the action reports. One entry may still accept more than
// one way of making its action, as the last check shows.
TEST(GameActionCatalogueTest, AnActionOfAnotherClassIsNotOfTheTypesClass)
{
    // Reports Look, as a real look action does, but is a plain TGameActionSimple, so only a check
    // of the class can tell the difference.
    const TGameActionSimple plainLook(EGameActionType::Look);
    // The lookup result is used without a null check here and below, which relies on these types
    // being in the catalogue; if one were removed, this test would crash instead of reporting a
    // failure.
    EXPECT_FALSE(findGameActionTypeInfo(EGameActionType::Look)->isOfClass(plainLook));
    // A subclass of the simple action does not pass for the simple action.
    EXPECT_FALSE(
        findGameActionTypeInfo(EGameActionType::QuickLootAreaAtPlayer)->isOfClass(TGameActionMountPlayer()));
    // Opening is a use, but not every use is an open.
    EXPECT_FALSE(findGameActionTypeInfo(EGameActionType::Use)->isOfClass(TGameActionOpen(place(), thing())));
    // The skill wheel's export copy comes as the plain copy class with the trusted type.
    EXPECT_TRUE(findGameActionTypeInfo(EGameActionType::CopyTrustedTextToClipboard)
                    ->isOfClass(TGameActionCopyTextToClipboard(
                        EGameActionType::CopyTrustedTextToClipboard, QStringLiteral("x"))));
}

} // namespace
