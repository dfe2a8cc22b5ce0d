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

TMake simple(int type)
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
std::map<int, TMake> producers()
{
    std::map<int, TMake> p {
        { 1, make<TGameActionContextMenuSeparator>() },
        { 2, make<TGameActionContextMenu>() },
        { 3, onObject<TGameActionUse>() },
        { 4, onObject<TGameActionUseWith>() },
        { 5, [] { return std::make_shared<TGameActionUseOnCreature>(place(), thing(), 7u); } },
        { 6, onObject<TGameActionUseOnTarget>() },
        { 7, onObject<TGameActionUseOnYourself>() },
        { 8, make<TGameActionTryToEquip>(std::uint16_t(3031), 0, 0, std::uint8_t(0), false) },
        { 9, onObject<TGameActionLook>() },
        { 11, [] { return std::make_shared<TGameActionInspectObject>(place()); } },
        { 12, onObject<TGameActionQuickLoot>() },
        { 21, onObject<TGameActionWrap>() },
        { 22, onObject<TGameActionUnwrap>() },
        { 23, onObject<TGameActionRotate>() },
        { 24, onObject<TGameActionConfigureShowOffSocket>() },
        { 25, make<TGameActionTeleportToCoordinate>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { 26, [] { return std::make_shared<TGameActionBrowseField>(place()); } },
        { 27, onObject<TGameActionOpen>() },
        { 28, onObject<TGameActionOpenInNewWindow>() },
        { 29, [] { return std::make_shared<TGameActionOpenParentContainer>(place()); } },
        { 30, [] { return std::make_shared<TGameActionMoveUp>(place(), thing(), std::uint8_t(255)); } },
        { 33, make<TGameActionRequestSearchTypeInDepot>(TObjectTypeWithTier { 3031, true, 2 }) },
        { 40,
            [] {
                return std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place());
            } },
        { 41,
            [] {
                return std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(1), place()));
            } },
        { 42,
            [] {
                return std::make_shared<TGameActionPlayerMovementIntent>(
                    std::make_shared<TMovementIntentStop>());
            } },
        { 43, make<TGameActionGetChatChannelList>() },
        { 45,
            [] {
                return std::make_shared<TGameActionOpenMessageToChatChannel>(
                    std::make_shared<dravo::chat::TMessageToChatChannelIdentifier>(QStringLiteral("Ana")));
            } },
        { 47, make<TGameActionCloseCurrentChatChannel>() },
        { 56, make<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>() },
        { 59, make<TGameActionCopyChatEntryToClipboard>(QStringLiteral("hi")) },
        { 60, make<TGameActionCopyCreatureNameToClipboard>(QStringLiteral("Ana")) },
        { 61, make<TGameActionInvitePlayerToChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { 62, make<TGameActionInvitePlayerToPrivateChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { 63, make<TGameActionExcludePlayerFromChatChannel>(std::uint16_t(10), QStringLiteral("Ana")) },
        { 65, make<TGameActionMountPlayer>() },
        { 66, make<TGameActionUnmountPlayer>() },
        { 67, make<TGameActionToggleMounted>() },
        { 69, make<TGameActionQuitGame>(true) },
        { 70, make<TGameActionSetCurrentChatChannelInputText>(QStringLiteral("hi"), false) },
        { 71, make<TGameActionStartTalkingToNPC>(7u) },
        { 73, make<TGameActionToggleWidget>(1, std::uint8_t(255)) },
        { 74, make<TGameActionOpenContainerInSpecificSidebar>(TContainerPlaceInSidebar { 1, 2 }) },
        { 75,
            make<TGameActionOpenSecondaryBattleListInSpecificSidebar>(std::uint8_t(255), std::uint8_t(255)) },
        { 76, make<TGameActionMakeBattleListPrimary>(std::uint8_t(3)) },
        { 78, make<TGameActionStartTargetSelection>() },
        { 79, onObject<TGameActionTargetSelected>() },
        { 81,
            [] {
                return std::make_shared<TGameActionShowSplitStackDialog>(
                    std::make_shared<TGameActionMoveObject>(place(), thing(), std::uint8_t(5), place()));
            } },
        { 82, make<TGameActionOpenOptionsMenuDialog>(0) },
        { 83, make<TGameActionOpenPreyDialog>(0) },
        { 87, make<TGameActionShowDialogCreateMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { 88, make<TGameActionShowDialogEditMinimapMarker>(TMinimapMarkerData {}) },
        { 90, make<TGameActionDeleteMinimapMarker>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { 100, make<TGameActionSetStatusLine>(QStringLiteral("hi")) },
        { 101, make<TGameActionClearOldestMessageFromMapwindow>() },
        { 102, make<TGameActionToggleCreatureHudsVisible>() },
        { 103, make<TGameActionRequestOutfitsFromServer>(0, std::uint16_t(0), 0u) },
        { 104, make<TGameActionSetPlayerOutfit>(TPlayerOutfitData {}) },
        { 105, make<TGameActionSetHirelingOutfit>(THirelingOutfitData {}) },
        { 106, make<TGameActionSetHirelingName>(THirelingNameData {}) },
        { 107, make<TGameActionSetShowOffSocketConfiguration>(TShowOffSocketConfigurationData {}) },
        { 108, make<TGameActionDisplayNextChatChannelTab>() },
        { 109, make<TGameActionDisplayPreviousChatChannelTab>() },
        { 116, make<TGameActionSetSharedExperience>(true) },
        { 117, make<TGameActionSetCombatMode>(1) },
        { 118, make<TGameActionSetPvPMode>(0) },
        // Chase and secure mode by value: classes the panel reads, though nothing makes them yet.
        { 119, make<TGameActionSetChaseMode>(true) },
        { 122, make<TGameActionSetSecureMode>(false) },
        { 123, make<TGameActionOpenAddVipDialog>() },
        { 124, make<TGameActionAddNewVip>(QStringLiteral("Ana")) },
        { 125, make<TGameActionRemoveVip>(QStringLiteral("Ana")) },
        { 126, make<TGameActionOpenEditVipDialog>(QStringLiteral("Ana")) },
        { 127, make<TGameActionRequestVipDataUpdate>(TVipEntryData {}) },
        { 128, make<TGameActionOpenAddVipGroupDialog>() },
        { 129, make<TGameActionAddNewVipGroup>(QStringLiteral("Guild")) },
        { 130, make<TGameActionRemoveVipGroup>(QStringLiteral("Guild")) },
        { 131, make<TGameActionOpenEditVipGroupDialog>(QStringLiteral("Guild")) },
        { 132, make<TGameActionRequestVipGroupUpdate>(TVipGroupUpdateData {}) },
        { 140, make<TGameActionSelectAllText>() },
        { 141, make<TGameActionRequestCopySelectedTextToClipboard>() },
        { 142,
            make<TGameActionCopyTextToClipboard>(GAME_ACTION_COPY_TEXT_TO_CLIPBOARD, QStringLiteral("hi")) },
        { 143, make<TGameActionCopyTrustedTextToClipboard>(QStringLiteral("hi")) },
        { 144, make<TGameActionRequestConformationForCopyingTextToClipboard>(QStringLiteral("a.b")) },
        { 145, [] { return std::make_shared<TGameActionPlayerTradeItem>(place(), thing(), 0u); } },
        { 146, make<TGameActionChangeCharacter>() },
        { 149, make<TGameActionReportStatement>(QStringLiteral("Ana"), 3, QStringLiteral("hi")) },
        { 152, make<TGameActionReportHireling>(QStringLiteral("Hal"), 9) },
        { 153, make<TGameActionReportText>(QStringLiteral("Ana"), 1, QStringLiteral("hi")) },
        { 154, onObject<TGameActionGetTextForReport>() },
        { 157,
            make<TGameActionAddTextMessage>(
                GAME_ACTION_ADD_SYSTEM_CHAT_MESSAGE, QStringLiteral("hi"), QColor()) },
        { 158,
            make<TGameActionAddTextMessage>(
                GAME_ACTION_ADD_BENEATH_MIDDLE_WORLDMAP_MESSAGE, QStringLiteral("hi"), QColor()) },
        { 159, make<TGameActionAttackNextTarget>() },
        { 160, make<TGameActionAttackPreviousTarget>() },
        { 161, make<TGameActionIgnoreName>(QStringLiteral("Ana")) },
        { 162, make<TGameActionUnignoreName>(QStringLiteral("Ana")) },
        { 163, make<TGameActionRecentlyTraded>(QStringLiteral("Ana")) },
        { 166, make<TGameActionGetGuildMessage>() },
        { 170, make<TGameActionReportMapBug>(dravo::worldmap::TWorldMapCoordinate(1, 2, 7)) },
        { 171, make<TGameActionReportTypo>(QStringLiteral("hi"), QStringLiteral("Ana")) },
        { 172, make<TGameActionOpenGetPremiumUrl>(3) },
        { 180, make<TGameActionOpenSurveyUrl>(12u, QStringLiteral("token")) },
        { 185, make<TGameActionOpenUrl>(QStringLiteral("https://example.org")) },
        { 186, make<TGameActionTryToSwitchHotkeySet>(QStringLiteral("Ana"), false) },
        { 192, make<TGameActionShowLenshelp>(TLenshelpTopic {}) },
        { 194, make<TGameActionShowTutorialHint>(1) },
        { 195,
            [] {
                return std::make_shared<TGameActionSmartClick>(
                    std::make_shared<TGameActionLook>(place(), thing()));
            } },
        { 196, make<TGameActionSendChatMessageWithSpeechVolume>(QStringLiteral("hi"), 1) },
        { 197,
            make<TGameActionSendChatMessage>(
                GAME_ACTION_SEND_GAMEMASTER_BROADCAST, QStringLiteral("#b hi")) },
        { 198, make<TGameActionSendChatMessageWithChannelID>(QStringLiteral("hi"), std::uint16_t(5), false) },
        { 199,
            make<TGameActionSendChatMessageWithRecipient>(
                QStringLiteral("hi"), QStringLiteral("Ana"), TPrivateMessageDetails {}) },
        { 200, make<TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QString(), 0) },
        { 201, make<TGameActionPreySystem>(GAME_ACTION_PREY_REROLL_CREATURE_LIST, std::uint8_t(0)) },
        { 202, make<TGameActionSelectPreyMonsterFromList>(std::uint8_t(0), std::uint8_t(2)) },
        { 203, make<TGameActionPreySystem>(GAME_ACTION_PREY_REROLL_BONUS, std::uint8_t(0)) },
        { 204, make<TGameActionChangeAutoPreyExtendType>(std::uint8_t(0), 2) },
        { 205, make<TGameActionPreySystem>(GAME_ACTION_PREY_CONFIRM, std::uint8_t(0)) },
        { 206, make<TGameActionSelectPreyMonsterFromBestiary>(std::uint8_t(0), std::uint16_t(40)) },
        { 207, make<TGameActionSwitchClientOptions>(1) },
        { 208, make<TGameActionSessiondumpStart>() },
        { 211, make<TGameActionSessiondumpSkipTo>(std::int64_t(5000)) },
        { 212, [] { return std::make_shared<TGameActionAddGUITutorialMarker>(place(), thing()); } },
        { 213, make<TGameActionRemoveAllTutorialMarkers>() },
        { 214, make<TGameActionAddHintAtTutorialMarker>(TTutorialHintAtMarker {}) },
        { 215, make<TGameActionAddMouseTrailHintAtTutorialMarker>(TTutorialMouseTrailHint {}) },
        { 216, make<TGameActionFinishedTutorialForCharacter>(QStringLiteral("Ana")) },
        { 217, make<TGameActionTutorialProgress>(QStringLiteral("TutorialEnd")) },
        { 218, make<TGameActionChangeContextMenuEnabled>(true) },
        { 219, make<TGameActionChangeTutorialModeEnabled>(true) },
        { 220, make<TGameActionOpenStore>(dravo::store::TStoreOpenParameters {}) },
        { 222, make<TGameActionBuyHirelingNameOrSexChange>(dravo::store::TStoreOpenParameters {}) },
        { 223, make<TGameActionOpenNewsDialog>(0) },
        { 224, make<TGameActionOpenNewsDialogWithCategory>(2) },
        { 225, make<TGameActionRefreshCompendiumNews>() },
        { 226, make<TGameActionSetTactics>(1, false, true, 0) },
        { 227, make<TGameActionSwitchChatMode>(1) },
        { 228, make<TGameActionRequestResourceBalance>(84) },
        { 229, make<TGameActionToggleActionBar>(std::uint8_t(1)) },
        { 230, make<TGameActionToggleActionBars>(0) },
        { 231, make<TGameActionActionButtonTriggered>(std::uint8_t(1), 12u) },
        { 237,
            make<TGameActionShowMessageDialog>(GAME_ACTION_SHOW_DAILY_REWARD_MESSAGE, QStringLiteral("hi")) },
        { 240, make<TGameActionCollectPickItemsDailyReward>(std::any()) },
        { 243, make<TGameActionOpenCyclopedia>(TCyclopediaPage {}) },
        { 245, make<TGameActionChangeTrackedQuestflags>(TTrackedQuestflagsChange { { 1, 2 }, 0 }) },
        { 249, [] { return std::make_shared<TGameActionSelectLootContainer>(3, place(), thing()); } },
        { 250, make<TGameActionClearLootContainer>(3) },
        { 251, make<TGameActionOpenLootContainer>(3) },
        { 252, [] { return std::make_shared<TGameActionSelectObtainContainer>(3, place(), thing()); } },
        { 253, make<TGameActionClearObtainContainer>(3) },
        { 254, make<TGameActionOpenObtainContainer>(3) },
        { 255, make<TGameActionSetLootContainerFallback>(true) },
        { 256,
            make<TGameActionToggleBlackWhitelistStatus>(
                GAME_ACTION_ADD_TO_LOOT_BLACK_WHITELIST, std::uint16_t(3031)) },
        { 257,
            make<TGameActionToggleBlackWhitelistStatus>(
                GAME_ACTION_REMOVE_FROM_LOOT_BLACK_WHITELIST, std::uint16_t(3031)) },
        { 259, make<TGameActionUpdateLocateOptions>(TLocateOptionsData {}) },
        { 261, make<TGameActionVip>(QStringLiteral("Ana"), 261) },
        { 262, make<TGameActionVip>(QStringLiteral("Ana"), 262) },
        { 263, make<TGameActionTakeManualScreenshot>() },
        { 264, make<TGameActionTakeAutomaticScreenshot>(3) },
        { 265, onObject<TGameActionStashStowType>() },
        { 266, [] { return std::make_shared<TGameActionStashStowContainerContent>(place(), thing()); } },
        { 267,
            [] { return std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)); } },
        { 268,
            [] {
                return std::make_shared<TGameActionStashOpenStowStackDialog>(
                    std::make_shared<TGameActionStashStowStack>(place(), thing(), std::uint8_t(5)));
            } },
        { 269, make<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0) },
        { 270,
            [] {
                return std::make_shared<TGameActionStashOpenRetrieveDialog>(
                    std::make_shared<TGameActionStashRetrieve>(std::uint16_t(3031), 10, 0));
            } },
        { 271, make<TGameActionDepotSearchRetrieve>(TObjectTypeWithTier { 3031, false, 0 }, 1) },
        { 272, make<TGameActionMarketBrowse>(TObjectTypeWithTier { 3031, false, 0 }) },
        { 273, make<TGameActionRemoveSpriteIdentifierFromCache>(nullptr) },
        { 274, make<TGameActionResolveSprite>(nullptr) },
        { 275, make<TGameActionSpriteResolved>(nullptr, nullptr) },
        { 276, make<TGameActionCyclopediaMapSelectionItem>(TCyclopediaMapSelection {}) },
        { 277, make<TGameActionRequestTransactionDetailsFromServer>(5) },
        { 279, make<TGameActionOpenSocialDialog>(0) },
        { 280, make<TGameActionFriendsDialogSearchAccount>(QStringLiteral("Ana")) },
        { 281, make<TGameActionOpenHighscoresDialog>() },
        { 282, make<TGameActionOpenTradeCharacterDialog>() },
        { 283, make<TGameActionSaveTextToFile>(TTextFile {}) },
        { 284, make<TGameActionSaveJsonDocumentToFile>(TJsonDocumentFile {}) },
        { 289, make<TGameActionExaltationForgeFusion>(TForgeFusionData {}) },
        { 290, make<TGameActionExaltationForgeConvergenceFusion>(TForgeConvergenceFusionData {}) },
        { 291, make<TGameActionExaltationForgeTransfer>(TForgeTransferData {}) },
        { 295, make<TGameActionShowExaltationResultDialog>(std::any()) },
        { 296,
            make<TGameActionShowMessageDialog>(
                GAME_ACTION_SHOW_EXALTATION_MESSAGE_DIALOG, QStringLiteral("hi")) },
        { 297, make<TGameActionSetCreaturePodiumConfiguration>(TCreaturePodiumConfigurationData {}) },
        { 298,
            make<TGameActionShowMessageDialog>(
                GAME_ACTION_SHOW_BOSSCODEX_MESSAGE_DIALOG, QStringLiteral("hi")) },
        { 299, make<TGameActionSoundTrigger>(std::any()) },
        { 301, onObject<gameactions::TGameActionGatherAll>() },
        { 307, make<TGameActionSaveSkillWheel>(std::any()) },
        { 308, make<gameactions::TSelectAtelierGemGameAction>(4) },
        { 309, make<gameactions::TSelectFragmentWorkshopModGameAction>(TFragmentWorkshopModSelection {}) },
        { 310, make<TGameActionLoadDefaultMinimapTilesFromResources>(QStringLiteral(":/minimap/default")) },
    };
    for (int type : { 10, 34, 35, 36, 37, 38, 39, 305 })
        p[type] = make<TGameActionCreature>(type, 7u);
    for (int type : { 14, 15, 16, 17, 18, 110, 111, 112, 113, 114 })
        p[type] = make<TGameActionCreatureWithName>(type, 7u, QStringLiteral("Ana"));
    for (int type : { 44, 46, 48, 49, 50, 51, 52, 53, 54, 55 })
        p[type] =
            make<TGameActionChatChannel>(type, std::make_shared<dravo::chat::TLocalChatChannelIdentifier>());
    for (int type : { 57, 58, 84, 85 })
        p[type] = make<TGameActionVisibleChatChannel>(type);
    for (int type = 133; type <= 139; ++type)
        p[type] = make<TGameActionSortFilterVipList>(type);
    for (int type : { 150, 151 })
        p[type] = make<TGameActionReportCharacter>(type, QStringLiteral("Ana"));
    for (int type : { 13, 19, 20, 31, 32, 64, 80, 86, 91, 92, 93, 94, 95, 96, 97, 98, 99, 115, 120, 121, 147,
             148, 155, 156, 164, 167, 168, 169, 173, 174, 175, 176, 177, 178, 179, 181, 182, 183, 184, 187,
             188, 189, 190, 191, 193, 233, 234, 235, 236, 238, 239, 241, 242, 244, 246, 247, 248, 258, 260,
             278, 285, 286, 287, 288, 292, 293, 294, 300, 302, 303, 304, 306, 311, 312, 313 })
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
    const std::set<int> withoutProducer { 72, 119, 122, 165, 208, 209, 210, 221, 224 };
    const std::set<int> withoutClass { 72, 165, 209, 210, 221 };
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
    EXPECT_FALSE(findGameActionTypeInfo(9)->isOfClass(plainLook));
    // A subclass of the simple action does not pass for the simple action.
    EXPECT_FALSE(findGameActionTypeInfo(13)->isOfClass(TGameActionMountPlayer()));
    // Opening is a use, but not every use is an open.
    EXPECT_FALSE(findGameActionTypeInfo(3)->isOfClass(TGameActionOpen(place(), thing())));
    // The skill wheel's export copy comes as the plain copy class with the trusted type.
    EXPECT_TRUE(findGameActionTypeInfo(143)->isOfClass(
        TGameActionCopyTextToClipboard(GAME_ACTION_COPY_TRUSTED_TEXT_TO_CLIPBOARD, QStringLiteral("x"))));
}

} // namespace
