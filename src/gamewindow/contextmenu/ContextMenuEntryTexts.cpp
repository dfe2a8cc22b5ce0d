/*
 * Turns a game action into the translated label that the context menu shows for it. Quick loot and
 * shared experience choose between two text ids by looking into the action itself, so they are
 * settled first. Every other type goes through a fixed table that gives its text id and says which
 * name, if any, the label needs. That name is read by casting the action to the class that carries
 * it, and it replaces the %1 of the translated text. The table holds ids and not translations, so
 * each call looks the text up with the translators installed at that moment.
 */
#include "gamewindow/contextmenu/ContextMenuEntryTexts.h"

#include "input/chatidentifiers/TChatChannelIdentifierBase.h"
#include "input/gameactioncontexts/IGameActionContext.h"
#include "input/gameactions/CreatureGameActions.h"
#include "input/gameactions/ObjectGameActions.h"
#include "input/gameactions/TGameActionChatChannel.h"
#include "input/gameactions/TGameActionValue.h"
#include "input/gameactions/VipGameActions.h"

#include <unordered_map>

namespace dravo::gamewindow {

namespace {

// What fills the %1 of an entry's text.
enum class EEntryArgument { None, CreatureName, ChannelName, VipName, VipGroupName, IgnoredName };

// One row of the table: which text a type shows and where the name in it comes from. The default
// argument lets rows without a name give the id alone, as the row for Use does.
struct TEntryText {
    // Points at a string literal, which lives as long as the program, so the row has nothing to
    // free. It must be a translation id, because it is passed to qtTrId unchanged.
    const char *textID;
    // Has to fit the class of the actions that carry this type. With a kind that does not fit, the
    // cast in entryArgument yields null and the label gets an empty name.
    EEntryArgument argument = EEntryArgument::None;
};

// The quick-loot entry at a map field loots everything lying there.
constexpr int MapFieldWithStackPositionKind = 11;

// Gives access to the one shared table. A new action type needs a row here, or a branch of its own
// in contextMenuEntryText; otherwise its label is the fallback with the type's number.
const std::unordered_map<input::EGameActionType, TEntryText> &entryTexts()
{
    using A = EEntryArgument;
    using T = input::EGameActionType;
    // Built on the first call and kept from then on, so later calls cost just a hash lookup.
    // QT_TRID_NOOP marks the literal for the translation tools and leaves it as it is; the
    // translation itself happens in contextMenuEntryText. Several types may share an id, as Look
    // and LookAtCreature do, but each type may have one row only: the map drops a second row with
    // the same key without any error.
    static const std::unordered_map<input::EGameActionType, TEntryText> texts = {
        { T::Use, { QT_TRID_NOOP("context_use") } },
        { T::UseWith, { QT_TRID_NOOP("context_use_with") } },
        { T::Look, { QT_TRID_NOOP("context_look") } },
        { T::LookAtCreature, { QT_TRID_NOOP("context_look") } },
        { T::InspectObject, { QT_TRID_NOOP("context_inspect_object") } },
        { T::InviteToInspectPlayer, { QT_TRID_NOOP("context_invite_to_inspect_player"), A::CreatureName } },
        { T::AskToInspectPlayer, { QT_TRID_NOOP("context_ask_to_inspect"), A::CreatureName } },
        { T::AllowToInspectPlayer, { QT_TRID_NOOP("context_allow_inspect_player"), A::CreatureName } },
        { T::InspectPlayer, { QT_TRID_NOOP("context_inspect_player"), A::CreatureName } },
        { T::RevokeInspectPlayer, { QT_TRID_NOOP("context_revoke_inspect_player"), A::CreatureName } },
        { T::Wrap, { QT_TRID_NOOP("context_wrap") } },
        { T::Unwrap, { QT_TRID_NOOP("context_unwrap") } },
        { T::Rotate, { QT_TRID_NOOP("context_rotate") } },
        { T::ConfigureShowOffSocket, { QT_TRID_NOOP("context_configure_show_off_socket") } },
        { T::BrowseField, { QT_TRID_NOOP("context_browsefield") } },
        { T::Open, { QT_TRID_NOOP("context_open") } },
        { T::OpenInNewWindow, { QT_TRID_NOOP("context_open_new_window") } },
        { T::OpenParentContainer, { QT_TRID_NOOP("context_open_parent_container") } },
        { T::MoveUp, { QT_TRID_NOOP("context_move_up") } },
        { T::Attack, { QT_TRID_NOOP("context_attack") } },
        { T::StopAttack, { QT_TRID_NOOP("context_stop_attack") } },
        { T::Follow, { QT_TRID_NOOP("context_follow") } },
        { T::StopFollow, { QT_TRID_NOOP("context_stop_follow") } },
        { T::CopyCreatureName, { QT_TRID_NOOP("context_copy_name") } },
        { T::CopyCreatureNameToClipboard, { QT_TRID_NOOP("context_copy_name") } },
        { T::OpenMessageToChatChannel, { QT_TRID_NOOP("context_message_to"), A::ChannelName } },
        { T::CloseChatChannel, { QT_TRID_NOOP("context_close_chat") } },
        { T::ClearChatChannel, { QT_TRID_NOOP("context_clear_chat") } },
        { T::ShowServerMessagesInChatChannel, { QT_TRID_NOOP("context_show_server_messages") } },
        { T::HideServerMessagesInChatChannel, { QT_TRID_NOOP("context_hide_server_messages") } },
        { T::MuteChatChannel, { QT_TRID_NOOP("context_mute_chat_channel") } },
        { T::UnmuteChatChannel, { QT_TRID_NOOP("context_unmute_chat_channel") } },
        { T::ShowAsSecondaryChat, { QT_TRID_NOOP("context_show_as_secondary_chat") } },
        { T::SelectAsSecondaryChat, { QT_TRID_NOOP("context_select_as_secondary_chat"), A::ChannelName } },
        { T::HideAsSecondaryChat, { QT_TRID_NOOP("context_hide_as_secondary_chat") } },
        { T::SaveChatChannel, { QT_TRID_NOOP("context_save_channel") } },
        { T::SelectAllInChatChannel, { QT_TRID_NOOP("context_select_all") } },
        { T::CopyChatEntryToClipboard, { QT_TRID_NOOP("context_copy_message") } },
        { T::InvitePlayerToPrivateChatChannel, { QT_TRID_NOOP("context_invite_to_channel") } },
        { T::MountPlayer, { QT_TRID_NOOP("context_mount") } },
        { T::UnmountPlayer, { QT_TRID_NOOP("context_dismount") } },
        { T::StartTalkingToNpc, { QT_TRID_NOOP("context_talk") } },
        { T::OpenPreyDialog, { QT_TRID_NOOP("context_open_prey_dialog") } },
        { T::InviteToOwnChatChannel, { QT_TRID_NOOP("context_invite") } },
        { T::ExcludeFromOwnChatChannel, { QT_TRID_NOOP("context_exclude") } },
        { T::ShowDialogCreateMinimapMarker, { QT_TRID_NOOP("context_create_mark") } },
        { T::ShowDialogEditMinimapMarker, { QT_TRID_NOOP("context_edit_mark") } },
        { T::DeleteMinimapMarker, { QT_TRID_NOOP("context_delete_mark") } },
        { T::RequestOutfitsFromServer, { QT_TRID_NOOP("context_select_outfit") } },
        { T::JoinAggression, { QT_TRID_NOOP("context_join_aggression"), A::CreatureName } },
        { T::InviteToParty, { QT_TRID_NOOP("context_invite_to_party"), A::CreatureName } },
        { T::JoinParty, { QT_TRID_NOOP("context_join_party"), A::CreatureName } },
        { T::RevokePartyInvitation, { QT_TRID_NOOP("context_revoke_party_invitation"), A::CreatureName } },
        { T::PassPartyLeadership, { QT_TRID_NOOP("context_pass_party_leadership"), A::CreatureName } },
        { T::LeaveParty, { QT_TRID_NOOP("context_leave_party") } },
        { T::OpenAddVipDialog, { QT_TRID_NOOP("context_add_vip") } },
        { T::AddNewVip, { QT_TRID_NOOP("context_add_player_to_vip"), A::VipName } },
        { T::RemoveVip, { QT_TRID_NOOP("context_remove_vip"), A::VipName } },
        { T::OpenEditVipDialog, { QT_TRID_NOOP("context_edit_vip"), A::VipName } },
        { T::OpenAddVipGroupDialog, { QT_TRID_NOOP("context_add_vip_group") } },
        { T::RemoveVipGroup, { QT_TRID_NOOP("context_remove_vip_group"), A::VipGroupName } },
        { T::OpenEditVipGroupDialog, { QT_TRID_NOOP("context_edit_vip_group"), A::VipGroupName } },
        { T::SortVipsByName, { QT_TRID_NOOP("context_sort_vip_by_name") } },
        { T::SortVipsByIcon, { QT_TRID_NOOP("context_sort_vip_by_icon") } },
        { T::SortVipsByStatus, { QT_TRID_NOOP("context_sort_vip_by_status") } },
        { T::HideOfflineVips, { QT_TRID_NOOP("context_hide_offline_vips") } },
        { T::ShowOfflineVips, { QT_TRID_NOOP("context_show_offline_vips") } },
        { T::ShowVipGroups, { QT_TRID_NOOP("context_show_vip_groups") } },
        { T::HideVipGroups, { QT_TRID_NOOP("context_hide_vip_groups") } },
        { T::CopyTextToClipboard, { QT_TRID_NOOP("copy") } },
        { T::PlayerTradeItem, { QT_TRID_NOOP("context_trade") } },
        { T::ReportStatement, { QT_TRID_NOOP("context_report_statement") } },
        { T::ReportName, { QT_TRID_NOOP("context_report_name") } },
        { T::ReportBot, { QT_TRID_NOOP("context_report_bot") } },
        { T::ReportHireling, { QT_TRID_NOOP("context_report_hireling_name") } },
        { T::GetTextForReport, { QT_TRID_NOOP("context_report_text") } },
        { T::IgnoreName, { QT_TRID_NOOP("context_ignore"), A::IgnoredName } },
        { T::UnignoreName, { QT_TRID_NOOP("context_unignore"), A::IgnoredName } },
        { T::RecentlyTraded, { QT_TRID_NOOP("context_recently_traded") } },
        { T::GetGuildMessage, { QT_TRID_NOOP("context_edit_guild_message") } },
        { T::ShowJoinLeaveMessages, { QT_TRID_NOOP("context_show_join_leave_messages") } },
        { T::HideJoinLeaveMessages, { QT_TRID_NOOP("context_hide_join_leave_messages") } },
        { T::ReportMapBug, { QT_TRID_NOOP("context_report_coordinate") } },
        { T::ReportTypo, { QT_TRID_NOOP("context_report_typo") } },
        { T::BuyHirelingNameOrSexChange, { QT_TRID_NOOP("context_buy_hireling_name_or_sex_change") } },
        { T::OpenCyclopedia, { QT_TRID_NOOP("context_open_in_cyclopedia") } },
        { T::OpenManageLootContainers, { QT_TRID_NOOP("managecontainer_caption") } },
        { T::AddToLootBlackWhitelist, { QT_TRID_NOOP("context_add_to_loot_blackwhitelist") } },
        { T::RemoveFromLootBlackWhitelist, { QT_TRID_NOOP("context_remove_from_loot_blackwhitelist") } },
        { T::AddToLocateWhitelist, { QT_TRID_NOOP("context_add_vip_to_locate_whitelist"), A::VipName } },
        { T::RemoveFromLocateWhitelist,
            { QT_TRID_NOOP("context_remove_vip_from_locate_whitelist"), A::VipName } },
        { T::StashStowType, { QT_TRID_NOOP("context_stash_stow_type") } },
        { T::StashStowContainerContent, { QT_TRID_NOOP("context_stash_stow_container_content") } },
        { T::StashOpenStowStackDialog, { QT_TRID_NOOP("context_stash_open_stow_stack_dialog") } },
        { T::StashOpenRetrieveDialog, { QT_TRID_NOOP("context_stash_open_retrieve_dialog") } },
        { T::MarketBrowse, { QT_TRID_NOOP("context_trade_via_market") } },
        { T::GatherAll, { QT_TRID_NOOP("context_gather_all_coop_loot") } },
    };
    // A reference, so callers do not copy the map. Iterators taken from separate calls belong to
    // the same object and can be compared, which contextMenuEntryText relies on.
    return texts;
}

// Fetches the name for a label from the action. The kind picks the class to cast to, and the
// pointer form of dynamic_cast gives null on a mismatch instead of throwing. A mismatch, a missing
// channel identifier and the kind None all end at the empty string at the bottom.
QString entryArgument(const input::IGameAction &gameAction, EEntryArgument argument)
{
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // that was added to EEntryArgument but not handled here.
    switch (argument) {
    case EEntryArgument::CreatureName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionCreatureWithName *>(&gameAction))
            return pAction->getCreatureName();
        break;
    case EEntryArgument::ChannelName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionChatChannel *>(&gameAction)) {
            // A chat channel action may come without an identifier, so it is tested before its
            // display text is read.
            if (pAction->getIdentifier())
                return pAction->getIdentifier()->getDisplayText();
        }
        break;
    case EEntryArgument::VipName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionVip *>(&gameAction))
            return pAction->getPlayerName();
        break;
    case EEntryArgument::VipGroupName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionVipGroup *>(&gameAction))
            return pAction->getGroupName();
        break;
    case EEntryArgument::IgnoredName:
        // Ignoring and unignoring are separate classes, though both labels take their name from
        // getValue. The two casts are tried in turn, and at most one is expected to match the
        // action.
        if (const auto *pIgnore = dynamic_cast<const input::TGameActionIgnoreName *>(&gameAction))
            return pIgnore->getValue();
        if (const auto *pUnignore = dynamic_cast<const input::TGameActionUnignoreName *>(&gameAction))
            return pUnignore->getValue();
        break;
    case EEntryArgument::None:
        break;
    }
    // Reached by each case that found no name. The caller still puts this empty string into the
    // text, so the user sees a label with a gap and not a raw %1.
    return QString();
}

} // namespace

// Works in three steps: the types whose text depends on the action's content, then the table, then
// the name. It returns a non-empty fallback for a type without a row, so such an entry stays
// visible in the menu and its number tells which type lacks a text.
QString contextMenuEntryText(const input::IGameAction &gameAction)
{
    const auto type = gameAction.getActionType();
    // Quick loot has no row in the table because its type alone does not settle the text. This
    // branch must stay ahead of the lookup, or the entry would get the fallback label.
    if (type == input::TGameActionQuickLoot::ActionType) {
        const auto *pLoot = dynamic_cast<const input::TGameActionOnObject *>(&gameAction);
        // The tests run from left to right, so the location is asked for its kind only once the
        // cast has succeeded and a location is present. A location of kind 11 gives
        // context_loot_all; another kind, no location or an action of another class gives
        // context_loot.
        const bool atMapField =
            pLoot && pLoot->getLocation() && pLoot->getLocation()->getKind() == MapFieldWithStackPositionKind;
        return qtTrId(atMapField ? "context_loot_all" : "context_loot");
    }
    // Shared experience also depends on a value in the action: true selects context_shared_exp_on,
    // and false selects context_shared_exp_off. If the cast fails, the off text is used.
    if (type == input::TGameActionSetSharedExperience::ActionType) {
        const auto *pShared = dynamic_cast<const input::TGameActionSetSharedExperience *>(&gameAction);
        return qtTrId(pShared && pShared->getValue() ? "context_shared_exp_on" : "context_shared_exp_off");
    }
    // Looked up once and kept as an iterator, since both the id and the kind of name are read from
    // the row below.
    const auto it = entryTexts().find(type);
    if (it == entryTexts().end())
        return QStringLiteral("Unknown Game Action (%1)").arg(input::gameActionTypeNumber(type));
    // With no translation installed for the id, qtTrId returns the id itself. For AddNewVip the
    // label then reads context_add_player_to_vip, with no %1 in it, and the check below returns it
    // as it stands. Calling arg on such a text would only log a warning about a missing marker.
    const QString text = qtTrId(it->second.textID);
    // An untranslated id has no place for the name.
    if (it->second.argument == EEntryArgument::None || !text.contains(QLatin1String("%1")))
        return text;
    // One arg call replaces the marker in a single pass, so a name that itself contains %1 is not
    // expanded again. A translation "Invite %1" with the creature name "Rat" becomes "Invite Rat".
    return text.arg(entryArgument(gameAction, it->second.argument));
}

} // namespace dravo::gamewindow
