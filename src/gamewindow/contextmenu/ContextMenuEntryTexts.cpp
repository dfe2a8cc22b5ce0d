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

struct TEntryText {
    const char *textID;
    EEntryArgument argument = EEntryArgument::None;
};

// The quick-loot entry at a map field loots everything lying there.
constexpr int MapFieldWithStackPositionKind = 11;

const std::unordered_map<int, TEntryText> &entryTexts()
{
    using A = EEntryArgument;
    static const std::unordered_map<int, TEntryText> texts = {
        { 3, { QT_TRID_NOOP("context_use") } },
        { 4, { QT_TRID_NOOP("context_use_with") } },
        { 9, { QT_TRID_NOOP("context_look") } },
        { 10, { QT_TRID_NOOP("context_look") } },
        { 11, { QT_TRID_NOOP("context_inspect_object") } },
        { 14, { QT_TRID_NOOP("context_invite_to_inspect_player"), A::CreatureName } },
        { 15, { QT_TRID_NOOP("context_ask_to_inspect"), A::CreatureName } },
        { 16, { QT_TRID_NOOP("context_allow_inspect_player"), A::CreatureName } },
        { 17, { QT_TRID_NOOP("context_inspect_player"), A::CreatureName } },
        { 18, { QT_TRID_NOOP("context_revoke_inspect_player"), A::CreatureName } },
        { 21, { QT_TRID_NOOP("context_wrap") } },
        { 22, { QT_TRID_NOOP("context_unwrap") } },
        { 23, { QT_TRID_NOOP("context_rotate") } },
        { 24, { QT_TRID_NOOP("context_configure_show_off_socket") } },
        { 26, { QT_TRID_NOOP("context_browsefield") } },
        { 27, { QT_TRID_NOOP("context_open") } },
        { 28, { QT_TRID_NOOP("context_open_new_window") } },
        { 29, { QT_TRID_NOOP("context_open_parent_container") } },
        { 30, { QT_TRID_NOOP("context_move_up") } },
        { 34, { QT_TRID_NOOP("context_attack") } },
        { 35, { QT_TRID_NOOP("context_stop_attack") } },
        { 36, { QT_TRID_NOOP("context_follow") } },
        { 37, { QT_TRID_NOOP("context_stop_follow") } },
        { 39, { QT_TRID_NOOP("context_copy_name") } },
        { 60, { QT_TRID_NOOP("context_copy_name") } },
        { 45, { QT_TRID_NOOP("context_message_to"), A::ChannelName } },
        { 46, { QT_TRID_NOOP("context_close_chat") } },
        { 48, { QT_TRID_NOOP("context_clear_chat") } },
        { 49, { QT_TRID_NOOP("context_show_server_messages") } },
        { 50, { QT_TRID_NOOP("context_hide_server_messages") } },
        { 51, { QT_TRID_NOOP("context_mute_chat_channel") } },
        { 52, { QT_TRID_NOOP("context_unmute_chat_channel") } },
        { 53, { QT_TRID_NOOP("context_show_as_secondary_chat") } },
        { 54, { QT_TRID_NOOP("context_select_as_secondary_chat"), A::ChannelName } },
        { 55, { QT_TRID_NOOP("context_hide_as_secondary_chat") } },
        { 57, { QT_TRID_NOOP("context_save_channel") } },
        { 58, { QT_TRID_NOOP("context_select_all") } },
        { 59, { QT_TRID_NOOP("context_copy_message") } },
        { 62, { QT_TRID_NOOP("context_invite_to_channel") } },
        { 65, { QT_TRID_NOOP("context_mount") } },
        { 66, { QT_TRID_NOOP("context_dismount") } },
        { 71, { QT_TRID_NOOP("context_talk") } },
        { 83, { QT_TRID_NOOP("context_open_prey_dialog") } },
        { 84, { QT_TRID_NOOP("context_invite") } },
        { 85, { QT_TRID_NOOP("context_exclude") } },
        { 87, { QT_TRID_NOOP("context_create_mark") } },
        { 88, { QT_TRID_NOOP("context_edit_mark") } },
        { 90, { QT_TRID_NOOP("context_delete_mark") } },
        { 103, { QT_TRID_NOOP("context_select_outfit") } },
        { 110, { QT_TRID_NOOP("context_join_aggression"), A::CreatureName } },
        { 111, { QT_TRID_NOOP("context_invite_to_party"), A::CreatureName } },
        { 112, { QT_TRID_NOOP("context_join_party"), A::CreatureName } },
        { 113, { QT_TRID_NOOP("context_revoke_party_invitation"), A::CreatureName } },
        { 114, { QT_TRID_NOOP("context_pass_party_leadership"), A::CreatureName } },
        { 115, { QT_TRID_NOOP("context_leave_party") } },
        { 123, { QT_TRID_NOOP("context_add_vip") } },
        { 124, { QT_TRID_NOOP("context_add_player_to_vip"), A::VipName } },
        { 125, { QT_TRID_NOOP("context_remove_vip"), A::VipName } },
        { 126, { QT_TRID_NOOP("context_edit_vip"), A::VipName } },
        { 128, { QT_TRID_NOOP("context_add_vip_group") } },
        { 130, { QT_TRID_NOOP("context_remove_vip_group"), A::VipGroupName } },
        { 131, { QT_TRID_NOOP("context_edit_vip_group"), A::VipGroupName } },
        { 133, { QT_TRID_NOOP("context_sort_vip_by_name") } },
        { 134, { QT_TRID_NOOP("context_sort_vip_by_icon") } },
        { 135, { QT_TRID_NOOP("context_sort_vip_by_status") } },
        { 136, { QT_TRID_NOOP("context_hide_offline_vips") } },
        { 137, { QT_TRID_NOOP("context_show_offline_vips") } },
        { 138, { QT_TRID_NOOP("context_show_vip_groups") } },
        { 139, { QT_TRID_NOOP("context_hide_vip_groups") } },
        { 142, { QT_TRID_NOOP("copy") } },
        { 145, { QT_TRID_NOOP("context_trade") } },
        { 149, { QT_TRID_NOOP("context_report_statement") } },
        { 150, { QT_TRID_NOOP("context_report_name") } },
        { 151, { QT_TRID_NOOP("context_report_bot") } },
        { 152, { QT_TRID_NOOP("context_report_hireling_name") } },
        { 154, { QT_TRID_NOOP("context_report_text") } },
        { 161, { QT_TRID_NOOP("context_ignore"), A::IgnoredName } },
        { 162, { QT_TRID_NOOP("context_unignore"), A::IgnoredName } },
        { 163, { QT_TRID_NOOP("context_recently_traded") } },
        { 166, { QT_TRID_NOOP("context_edit_guild_message") } },
        { 167, { QT_TRID_NOOP("context_show_join_leave_messages") } },
        { 168, { QT_TRID_NOOP("context_hide_join_leave_messages") } },
        { 170, { QT_TRID_NOOP("context_report_coordinate") } },
        { 171, { QT_TRID_NOOP("context_report_typo") } },
        { 222, { QT_TRID_NOOP("context_buy_hireling_name_or_sex_change") } },
        { 243, { QT_TRID_NOOP("context_open_in_cyclopedia") } },
        { 247, { QT_TRID_NOOP("managecontainer_caption") } },
        { 256, { QT_TRID_NOOP("context_add_to_loot_blackwhitelist") } },
        { 257, { QT_TRID_NOOP("context_remove_from_loot_blackwhitelist") } },
        { 261, { QT_TRID_NOOP("context_add_vip_to_locate_whitelist"), A::VipName } },
        { 262, { QT_TRID_NOOP("context_remove_vip_from_locate_whitelist"), A::VipName } },
        { 265, { QT_TRID_NOOP("context_stash_stow_type") } },
        { 266, { QT_TRID_NOOP("context_stash_stow_container_content") } },
        { 268, { QT_TRID_NOOP("context_stash_open_stow_stack_dialog") } },
        { 270, { QT_TRID_NOOP("context_stash_open_retrieve_dialog") } },
        { 272, { QT_TRID_NOOP("context_trade_via_market") } },
        { 301, { QT_TRID_NOOP("context_gather_all_coop_loot") } },
    };
    return texts;
}

QString entryArgument(const input::IGameAction &gameAction, EEntryArgument argument)
{
    switch (argument) {
    case EEntryArgument::CreatureName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionCreatureWithName *>(&gameAction))
            return pAction->getCreatureName();
        break;
    case EEntryArgument::ChannelName:
        if (const auto *pAction = dynamic_cast<const input::TGameActionChatChannel *>(&gameAction)) {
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
        if (const auto *pIgnore = dynamic_cast<const input::TGameActionIgnoreName *>(&gameAction))
            return pIgnore->getValue();
        if (const auto *pUnignore = dynamic_cast<const input::TGameActionUnignoreName *>(&gameAction))
            return pUnignore->getValue();
        break;
    case EEntryArgument::None:
        break;
    }
    return QString();
}

} // namespace

QString contextMenuEntryText(const input::IGameAction &gameAction)
{
    const int type = gameAction.getActionType();
    if (type == input::TGameActionQuickLoot::ActionType) {
        const auto *pLoot = dynamic_cast<const input::TGameActionOnObject *>(&gameAction);
        const bool atMapField =
            pLoot && pLoot->getLocation() && pLoot->getLocation()->getKind() == MapFieldWithStackPositionKind;
        return qtTrId(atMapField ? "context_loot_all" : "context_loot");
    }
    if (type == input::TGameActionSetSharedExperience::ActionType) {
        const auto *pShared = dynamic_cast<const input::TGameActionSetSharedExperience *>(&gameAction);
        return qtTrId(pShared && pShared->getValue() ? "context_shared_exp_on" : "context_shared_exp_off");
    }
    const auto it = entryTexts().find(type);
    if (it == entryTexts().end())
        return QStringLiteral("Unknown Game Action (%1)").arg(type);
    const QString text = qtTrId(it->second.textID);
    // An untranslated id has no place for the name.
    if (it->second.argument == EEntryArgument::None || !text.contains(QLatin1String("%1")))
        return text;
    return text.arg(entryArgument(gameAction, it->second.argument));
}

} // namespace dravo::gamewindow
