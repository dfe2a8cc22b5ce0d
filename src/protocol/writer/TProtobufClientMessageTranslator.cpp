#include "protocol/writer/TProtobufClientMessageTranslator.h"

#include "mapcoordinates/TWorldMapCoordinate.h"
#include "proto/GameclientMessageExtensions.pb.h"
#include "proto/SharedStructures.pb.h"
#include "protocol/reader/TProtobufObjectPositionHelper.h"
#include "protocol/writer/TProtocolWriter.h"
#include "shared/crypto/TRsaHelper.h"
#include "shared/iodevice/TIODeviceWriter.h"

#include <QBuffer>
#include <QDebug>

#include <stdexcept>
#include <string>

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

constexpr quint32 CredentialClientType = 4;
constexpr quint32 MaxContainerNumber = 255;

using TWriter = std::function<bool(TProtobufClientMessageTranslator &, const pp::GameclientMessage &)>;

template<typename TExtension>
std::pair<int, TWriter> opcodeOnly(int opcode, const TExtension &extension)
{
    return { opcode, [&extension](TProtobufClientMessageTranslator &, const pp::GameclientMessage &message) {
                return message.HasExtension(extension);
            } };
}

template<typename TExtension, typename TMessage>
std::pair<int, TWriter> withBody(int opcode, const TExtension &extension,
    void (TProtobufClientMessageTranslator::*writer)(const TMessage &))
{
    return { opcode,
        [&extension, writer](
            TProtobufClientMessageTranslator &translator, const pp::GameclientMessage &message) {
            if (!message.HasExtension(extension))
                return false;
            (translator.*writer)(message.GetExtension(extension));
            return true;
        } };
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

void ensureFitsCountField(int count, int maximum)
{
    if (count > maximum)
        throw std::length_error("list of " + std::to_string(count) +
            " elements does not fit a count field of at most " + std::to_string(maximum));
}

} // namespace

TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtocolWriter> pProtocolWriter, std::shared_ptr<dravo::shared::TRsaHelper> pRsaHelper,
    std::shared_ptr<TProtobufObjectPositionHelper> pObjectPositionHelper)
    : m_pProtocolWriter(std::move(pProtocolWriter))
    , m_pBinaryWriter(m_pProtocolWriter->binaryWriter())
    , m_pRsaHelper(std::move(pRsaHelper))
    , m_pObjectPositionHelper(std::move(pObjectPositionHelper))
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

const std::map<int, TWriter> &TProtobufClientMessageTranslator::writers()
{
    using T = TProtobufClientMessageTranslator;
    static const std::map<int, TWriter> table = {
        withBody(10, pp::gameclient_login, &T::writeLogin),
        withBody(11, pp::gameclient_secondary_login, &T::writeSecondaryLogin),
        opcodeOnly(15, pp::gameclient_enter_world),
        withBody(16, pp::gameclient_buy_to_container_changed, &T::writeBuyToContainerChanged),
        opcodeOnly(20, pp::gameclient_quit_game),
        opcodeOnly(28, pp::gameclient_connection_ping_back),
        opcodeOnly(29, pp::gameclient_ping),
        opcodeOnly(30, pp::gameclient_ping_back),
        withBody(40, pp::gameclient_stash_action, &T::writeStashAction),
        withBody(41, pp::gameclient_depot_search_retrieve, &T::writeDepotSearchRetrieve),
        withBody(42, pp::gameclient_track_bestiary_race, &T::writeTrackBestiaryRace),
        withBody(43, pp::gameclient_party_hunt_analyser, &T::writePartyHuntAnalyser),
        withBody(44, pp::gameclient_team_finder_assemble_team, &T::writeTeamFinderAssembleTeam),
        withBody(45, pp::gameclient_team_finder_join_team, &T::writeTeamFinderJoinTeam),
        withBody(96, pp::gameclient_track_imbuements, &T::writeTrackImbuements),
        withBody(97, pp::gameclient_request_skill_wheel, &T::writeRequestSkillWheel),
        withBody(98, pp::gameclient_apply_skill_wheel, &T::writeApplySkillWheel),
        withBody(100, pp::gameclient_go_path, &T::writeGoPath),
        opcodeOnly(101, pp::gameclient_go_north),
        opcodeOnly(102, pp::gameclient_go_east),
        opcodeOnly(103, pp::gameclient_go_south),
        opcodeOnly(104, pp::gameclient_go_west),
        opcodeOnly(105, pp::gameclient_stop),
        opcodeOnly(106, pp::gameclient_go_north_east),
        opcodeOnly(107, pp::gameclient_go_south_east),
        opcodeOnly(108, pp::gameclient_go_south_west),
        opcodeOnly(109, pp::gameclient_go_north_west),
        opcodeOnly(111, pp::gameclient_rotate_north),
        opcodeOnly(112, pp::gameclient_rotate_east),
        opcodeOnly(113, pp::gameclient_rotate_south),
        opcodeOnly(114, pp::gameclient_rotate_west),
        withBody(115, pp::gameclient_teleport, &T::writeTeleport),
        withBody(117, pp::gameclient_container_action, &T::writeContainerAction),
        withBody(118, pp::gameclient_character_trade_configuration_action,
            &T::writeCharacterTradeConfigurationAction),
        withBody(119, pp::gameclient_equip_object, &T::writeEquipObject),
        withBody(120, pp::gameclient_move_object, &T::writeMoveObject),
        withBody(121, pp::gameclient_look_npc_trade, &T::writeLookNPCTrade),
        withBody(122, pp::gameclient_buy_object, &T::writeBuyObject),
        withBody(123, pp::gameclient_sell_object, &T::writeSellObject),
        opcodeOnly(124, pp::gameclient_close_npc_trade),
        withBody(125, pp::gameclient_trade_object, &T::writeTradeObject),
        withBody(126, pp::gameclient_look_trade, &T::writeLookTrade),
        opcodeOnly(127, pp::gameclient_accept_trade),
        opcodeOnly(128, pp::gameclient_reject_trade),
        withBody(129, pp::gameclient_friend_system_action, &T::writeFriendSystemAction),
        withBody(130, pp::gameclient_use_object, &T::writeUseObject),
        withBody(131, pp::gameclient_use_two_objects, &T::writeUseTwoObjects),
        withBody(132, pp::gameclient_use_on_creature, &T::writeUseOnCreature),
        withBody(133, pp::gameclient_turn_object, &T::writeTurnObject),
        withBody(134, pp::gameclient_configure_show_off_socket, &T::writeConfigureShowOffSocket),
        withBody(135, pp::gameclient_close_container, &T::writeCloseContainer),
        withBody(136, pp::gameclient_up_container, &T::writeUpContainer),
        withBody(137, pp::gameclient_edit_text, &T::writeEditText),
        withBody(138, pp::gameclient_edit_list, &T::writeEditList),
        withBody(139, pp::gameclient_toggle_wrap_state, &T::writeToggleWrapState),
        withBody(140, pp::gameclient_look, &T::writeLook),
        withBody(141, pp::gameclient_look_at_creature, &T::writeLookAtCreature),
        withBody(142, pp::gameclient_join_aggression, &T::writeJoinAggression),
        withBody(143, pp::gameclient_quick_loot, &T::writeQuickLoot),
        withBody(144, pp::gameclient_managed_container, &T::writeManagedContainer),
        withBody(145, pp::gameclient_quick_loot_black_whitelist, &T::writeQuickLootBlackWhitelist),
        opcodeOnly(146, pp::gameclient_open_depot_search),
        opcodeOnly(147, pp::gameclient_close_depot_search),
        withBody(148, pp::gameclient_depot_search_type, &T::writeDepotSearchType),
        withBody(149, pp::gameclient_open_parent_container, &T::writeOpenParentContainer),
        withBody(150, pp::gameclient_talk, &T::writeTalk),
        opcodeOnly(151, pp::gameclient_get_channels),
        withBody(152, pp::gameclient_join_channel, &T::writeJoinChannel),
        withBody(153, pp::gameclient_leave_channel, &T::writeLeaveChannel),
        withBody(154, pp::gameclient_private_channel, &T::writePrivateChannel),
        opcodeOnly(155, pp::gameclient_guild_message),
        withBody(156, pp::gameclient_edit_guild_message, &T::writeEditGuildMessage),
        withBody(157, pp::gameclient_get_text_for_report, &T::writeGetTextForReport),
        opcodeOnly(158, pp::gameclient_close_npc_channel),
        withBody(
            159, pp::gameclient_set_creature_podium_configuration, &T::writeSetCreaturePodiumConfiguration),
        withBody(160, pp::gameclient_set_tactics, &T::writeSetTactics),
        withBody(161, pp::gameclient_attack, &T::writeAttack),
        withBody(162, pp::gameclient_follow, &T::writeFollow),
        withBody(163, pp::gameclient_invite_to_party, &T::writeInviteToParty),
        withBody(164, pp::gameclient_join_party, &T::writeJoinParty),
        withBody(165, pp::gameclient_revoke_invitation, &T::writeRevokeInvitation),
        withBody(166, pp::gameclient_pass_leadership, &T::writePassLeadership),
        opcodeOnly(167, pp::gameclient_leave_party),
        withBody(168, pp::gameclient_share_experience, &T::writeShareExperience),
        opcodeOnly(170, pp::gameclient_open_channel),
        withBody(171, pp::gameclient_invite_to_channel, &T::writeInviteToChannel),
        withBody(172, pp::gameclient_exclude_from_channel, &T::writeExcludeFromChannel),
        withBody(173, pp::gameclient_cyclopedia_house_action, &T::writeCyclopediaHouseAction),
        opcodeOnly(174, pp::gameclient_open_bosscodex),
        opcodeOnly(175, pp::gameclient_open_boss_slots),
        withBody(176, pp::gameclient_edit_boss_slot, &T::writeEditBossSlot),
        withBody(177, pp::gameclient_highscores, &T::writeHighscores),
        withBody(186, pp::gameclient_prey_hunting_task_action, &T::writePreyHuntingTaskAction),
        opcodeOnly(190, pp::gameclient_cancel),
        withBody(191, pp::gameclient_exaltation_action, &T::writeExaltationAction),
        withBody(192, pp::gameclient_open_exaltation_history, &T::writeOpenExaltationHistory),
        withBody(193, pp::gameclient_client_details, &T::writeClientDetails),
        withBody(201, pp::gameclient_get_transaction_details, &T::writeGetTransactionDetails),
        withBody(202, pp::gameclient_update_locate_options, &T::writeUpdateLocateOptions),
        withBody(203, pp::gameclient_browse_field, &T::writeBrowseField),
        withBody(204, pp::gameclient_seek_in_container, &T::writeSeekInContainer),
        withBody(205, pp::gameclient_inspect_object, &T::writeInspectObject),
        withBody(206, pp::gameclient_inspect_player, &T::writeInspectPlayer),
        opcodeOnly(207, pp::gameclient_blessings_dialog),
        withBody(208, pp::gameclient_track_questflags, &T::writeTrackQuestflags),
        opcodeOnly(209, pp::gameclient_market_statistics),
        withBody(210, pp::gameclient_get_outfit, &T::writeGetOutfit),
        withBody(211, pp::gameclient_set_outfit, &T::writeSetOutfit),
        withBody(212, pp::gameclient_mount, &T::writeMount),
        withBody(213, pp::gameclient_apply_imbuement, &T::writeApplyImbuement),
        withBody(214, pp::gameclient_apply_clearing_charm, &T::writeApplyClearingCharm),
        opcodeOnly(215, pp::gameclient_close_imbuing_dialog),
        opcodeOnly(216, pp::gameclient_open_reward_wall),
        opcodeOnly(217, pp::gameclient_daily_reward_history),
        withBody(218, pp::gameclient_collect_daily_reward, &T::writeCollectDailyReward),
        withBody(219, pp::gameclient_cyclopedia_map_action, &T::writeCyclopediaMapAction),
        withBody(220, pp::gameclient_add_buddy, &T::writeAddBuddy),
        withBody(221, pp::gameclient_remove_buddy, &T::writeRemoveBuddy),
        withBody(222, pp::gameclient_edit_buddy, &T::writeEditBuddy),
        withBody(223, pp::gameclient_buddy_group, &T::writeBuddyGroup),
        withBody(224, pp::gameclient_mark_game_news_as_read, &T::writeMarkGameNewsAsRead),
        opcodeOnly(225, pp::gameclient_open_monster_cyclopedia),
        withBody(
            226, pp::gameclient_open_monster_cyclopedia_monsters, &T::writeOpenMonsterCyclopediaMonsters),
        withBody(227, pp::gameclient_open_monster_cyclopedia_race, &T::writeOpenMonsterCyclopediaRace),
        withBody(228, pp::gameclient_monster_bonus_effect_action, &T::writeMonsterBonusEffectAction),
        withBody(229, pp::gameclient_open_cyclopedia_character_info, &T::writeOpenCyclopediaCharacterInfo),
        withBody(230, pp::gameclient_bug_report, &T::writeBugReport),
        withBody(231, pp::gameclient_gem_atelier, &T::writeGemAtelier),
        withBody(232, pp::gameclient_get_offer_description, &T::writeGetOfferDescription),
        withBody(233, pp::gameclient_store_event, &T::writeStoreEvent),
        withBody(235, pp::gameclient_prey_action, &T::writePreyAction),
        withBody(236, pp::gameclient_set_hireling_name, &T::writeSetHirelingName),
        withBody(237, pp::gameclient_request_resource_balance, &T::writeRequestResourceBalance),
        withBody(238, pp::gameclient_greet, &T::writeGreet),
        withBody(239, pp::gameclient_transfer_currency, &T::writeTransferCurrency),
        opcodeOnly(240, pp::gameclient_get_quest_log),
        withBody(241, pp::gameclient_get_quest_line, &T::writeGetQuestLine),
        withBody(242, pp::gameclient_rule_violation_report, &T::writeRuleViolationReport),
        withBody(243, pp::gameclient_get_object_info, &T::writeGetObjectInfo),
        opcodeOnly(244, pp::gameclient_market_leave),
        withBody(245, pp::gameclient_market_browse, &T::writeMarketBrowse),
        withBody(246, pp::gameclient_market_create, &T::writeMarketCreate),
        withBody(247, pp::gameclient_market_cancel, &T::writeMarketCancel),
        withBody(248, pp::gameclient_market_accept, &T::writeMarketAccept),
        withBody(249, pp::gameclient_answer_modal_dialog, &T::writeAnswerModalDialog),
        opcodeOnly(250, pp::gameclient_request_store_categories),
        withBody(251, pp::gameclient_request_store_offers, &T::writeRequestStoreOffers),
        withBody(252, pp::gameclient_buy_store_offer, &T::writeBuyStoreOffer),
        withBody(253, pp::gameclient_open_transaction_history, &T::writeOpenTransactionHistory),
        withBody(254, pp::gameclient_get_transaction_history, &T::writeGetTransactionHistory),
        withBody(255, pp::gameclient_gather_all, &T::writeGatherAll),
    };
    return table;
}

bool TProtobufClientMessageTranslator::translate(const std::shared_ptr<pp::GameclientMessage> &pMessage)
{
    const pp::GameclientMessage &message = *pMessage;
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(message.type() & 0xFF));
    const std::map<int, TWriter> &table = writers();
    // The type names the extension; a container whose type disagrees with
    // its extension is still written by the extension it carries.
    const auto byType = table.find(message.type());
    if (byType != table.end() && byType->second(*this, message))
        return true;
    for (const auto &[opcode, writer] : table) {
        if (writer(*this, message))
            return true;
    }
    qWarning()
        << "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected extension. "
           "Did you forget to implement a translator?";
    return false;
}

QByteArray TProtobufClientMessageTranslator::encipherBlock(
    const std::function<void(dravo::shared::TIODeviceWriter &)> &writePlaintext)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->open(QIODevice::WriteOnly);
    {
        dravo::shared::TIODeviceWriter writer(pBuffer);
        writePlaintext(writer);
    }
    return m_pRsaHelper->encrypt(pBuffer->data());
}

void TProtobufClientMessageTranslator::writeLogin(const pp::GameclientMessageLogin &message)
{
    // Enciphered first, so that a block the key cannot take leaves nothing
    // half-written.
    const QByteArray block = encipherBlock([&message](dravo::shared::TIODeviceWriter &writer) {
        const pp::LoginRSAEncryptedBlock &plain = message.block();
        writer.writeUInt8(0);
        writer.writeBytes(QByteArray::fromStdString(plain.xtea_key()));
        writer.writeUInt8(0);
        if (message.client_type() == CredentialClientType) {
            writer.writeString(text(plain.email_address()));
            writer.writeString(text(plain.character_name()));
            writer.writeString(text(plain.password()));
            writer.writeString(QString());
        } else {
            writer.writeString(text(plain.session_key()));
            writer.writeString(text(plain.character_name()));
        }
        writer.writeUInt32(plain.challenge_timestamp());
        writer.writeUInt8(static_cast<quint8>(plain.challenge_random_number()));
    });
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(message.client_type()));
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(message.protocol_version()));
    m_pBinaryWriter->writeUInt32(message.client_version());
    m_pBinaryWriter->writeString(text(message.client_version_text()));
    m_pBinaryWriter->writeString(text(message.meta_info_text()));
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(message.connection_type()));
    m_pBinaryWriter->writeBytes(block);
}

void TProtobufClientMessageTranslator::writeSecondaryLogin(const pp::GameclientMessageSecondaryLogin &message)
{
    const QByteArray block = encipherBlock([&message](dravo::shared::TIODeviceWriter &writer) {
        writer.writeUInt8(0);
        writer.writeString(text(message.block().session_key_digest()));
        writer.writeString(text(message.block().secondary_login_text()));
    });
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(message.connection_type()));
    m_pBinaryWriter->writeBytes(block);
}

void TProtobufClientMessageTranslator::setSpecialAppearances(
    TSpecialAppearancesForProtocolParsing specialAppearances)
{
    m_specialAppearances = std::move(specialAppearances);
}

void TProtobufClientMessageTranslator::writeUInt8(quint64 value)
{
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(value));
}

void TProtobufClientMessageTranslator::writeUInt16(quint64 value)
{
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(value));
}

void TProtobufClientMessageTranslator::writeUInt32(quint64 value)
{
    m_pBinaryWriter->writeUInt32(static_cast<quint32>(value));
}

void TProtobufClientMessageTranslator::writeUInt64(quint64 value)
{
    m_pBinaryWriter->writeUInt64(value);
}

void TProtobufClientMessageTranslator::writeBool(bool value)
{
    m_pBinaryWriter->writeBool(value);
}

void TProtobufClientMessageTranslator::writeCount8(int count)
{
    ensureFitsCountField(count, 0xFF);
    m_pBinaryWriter->writeUInt8(static_cast<quint8>(count));
}

void TProtobufClientMessageTranslator::writeCount16(int count)
{
    ensureFitsCountField(count, 0xFFFF);
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(count));
}

void TProtobufClientMessageTranslator::writeText(const std::string &utf8)
{
    m_pBinaryWriter->writeString(text(utf8));
}

void TProtobufClientMessageTranslator::writeCoordinate(const pp::Coordinate &coordinate)
{
    m_pProtocolWriter->writeCoordinate(
        dravo::worldmap::TWorldMapCoordinate(static_cast<std::int32_t>(coordinate.x()),
            static_cast<std::int32_t>(coordinate.y()), static_cast<std::int32_t>(coordinate.z())));
}

void TProtobufClientMessageTranslator::writeUpgradeableType(const pp::AppearanceTypeUpgradeable &type)
{
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(type.type_id()));
    if (type.has_tier())
        m_pBinaryWriter->writeUInt8(static_cast<quint8>(type.tier()));
}

void TProtobufClientMessageTranslator::writeObjectPosition(const pp::ObjectPosition &position)
{
    if (position.has_container() && position.container().container_id() > MaxContainerNumber) {
        throw std::out_of_range(
            "Container number " + std::to_string(position.container().container_id()) + " is out of range");
    }
    m_pProtocolWriter->writeCoordinate(m_pObjectPositionHelper->coordinateFromObjectPosition(position));
}

void TProtobufClientMessageTranslator::writeObjectTriple(
    const pp::ObjectPosition &position, const pp::ObjectIdentifier &identifier)
{
    writeObjectPosition(position);
    m_pBinaryWriter->writeUInt16(static_cast<quint16>(identifier.type_id()));
    m_pBinaryWriter->writeUInt8(objectStackPosition(position, identifier));
}

quint8 TProtobufClientMessageTranslator::objectStackPosition(
    const pp::ObjectPosition &position, const pp::ObjectIdentifier &identifier)
{
    switch (position.position_case()) {
    case pp::ObjectPosition::kWorldmap:
        return static_cast<quint8>(position.worldmap().stack_position());
    case pp::ObjectPosition::kInventory:
        return static_cast<quint8>(position.inventory().slot());
    case pp::ObjectPosition::kContainer:
        return position.container().slot_kind_case() == pp::ContainerObjectPosition::kSlot
            ? static_cast<quint8>(position.container().slot())
            : 0;
    case pp::ObjectPosition::kUnknownLocation:
        return position.unknown_location() && identifier.has_data() ? static_cast<quint8>(identifier.data())
                                                                    : 0;
    case pp::ObjectPosition::kDepotSearchDepot:
    case pp::ObjectPosition::kDepotSearchInbox:
    case pp::ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return 0;
}

} // namespace dravo::protocol
