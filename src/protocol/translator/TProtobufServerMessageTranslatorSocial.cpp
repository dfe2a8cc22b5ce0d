/*
 * Decodes friend, buddy, team finder and highscore messages from the server's byte stream into
 * protobuf objects. Each method fills a message passed in by reference and pulls its values from
 * the one device reader, so the order of statements is the wire order and a read moved, added or
 * dropped shifts what follows it. Lists arrive as a count and then that many records. Leading kind
 * or result bytes decide which part follows: the friend data switches on its kind, while the team
 * finder and highscore readers stop early on a nonzero code. Both team finder messages share one
 * settings reader.
 */
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/SocialMessages.pb.h"
#include "protocol/translator/TProtobufServerMessageTranslator.h"
#include "protocol/translator/UnknownServerMessageBranch.h"
#include "shared/iodevice/TIODeviceReader.h"
#include "shared/valuetypes/EVocation.h"

namespace dravo::protocol {

namespace pp = dravo::protobuf::protocol;

namespace {

// Values of the first byte of friend system data. They select the layout of the rest, so they must
// match the numbers on the wire and cannot be renumbered. Kinds 1 and 7 have no body.
enum EFriendSystemDataKind {
    FriendDataError = 0,
    FriendInvitationArrived = 1,
    FriendList = 2,
    FriendInvitations = 3,
    FriendBlacklist = 4,
    FriendAccountSearch = 5,
    FriendBadges = 6,
    FriendshipMade = 7,
    FriendGroupSettings = 8,
};

// Of the friend error kinds, this one is followed by a text; for the others no text is read.
constexpr int kFriendErrorWithText = 1;
// The limits below are handed to readKnownCode along with a label for the code being read. A newly
// introduced code needs its limit raised here, and a look at whether it brings extra bytes.
constexpr int kLastFriendErrorKind = 2;
constexpr int kLastResultCode = 1;
constexpr int kLastHighscoresError = 2;

// Kinds 1 to 3 bring their own numbers after the kind byte. LastActivityKind is the upper bound of
// what is accepted, not a layout of its own: 4 passes without a body, as does 0.
enum ETeamFinderActivityKind {
    ActivityBoss = 1,
    ActivityHunt = 2,
    ActivityQuest = 3,
    LastActivityKind = 4,
};

} // namespace

// The kind byte is stored first and then drives the switch, so a consumer can tell from it which
// of the lists or submessages was filled. Each case has to consume its whole body, because nothing
// here skips leftover bytes.
void TProtobufServerMessageTranslator::readFriendSystemData(pp::GameserverMessageFriendSystemData &message)
{
    auto &reader = deviceReader();
    message.set_kind(reader.readUInt8());
    switch (message.kind()) {
    case FriendDataError: {
        pp::FriendDataError *pError = message.mutable_error();
        pError->set_error_kind(readKnownCode(reader, "friend system error kind", kLastFriendErrorKind));
        // The text is on the wire for this kind alone. Reading it for another kind would take
        // bytes that belong to whatever comes next.
        if (pError->error_kind() == kFriendErrorWithText) {
            pError->set_error_text(readText());
        }
        break;
    }
    // The kind itself is the whole news here, so both cases end without touching the reader.
    case FriendInvitationArrived:
    case FriendshipMade:
        break;
    case FriendList: {
        // Friends, invitations and blacklist entries are counted with 16 bits, badges and group
        // settings with 8. A count of 0 leaves the list empty and is valid.
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::FriendListEntry *pFriend = message.add_friends();
            pp::FriendCharacterData *pCharacter = pFriend->mutable_character();
            // Not read from the wire: entries of this list are marked as main characters by the
            // translator. The same holds for invitations and the blacklist, whereas the account
            // search reads the flag for each character.
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(reader.readUInt32());
            pCharacter->set_character_id(reader.readUInt32());
            pCharacter->set_name(readText());
            pCharacter->set_title(readText());
            pCharacter->set_world(readText());
            pCharacter->set_vocation(readText());
            pCharacter->set_level(reader.readUInt16());
            readOutfit(*pCharacter->mutable_outfit(), true, true, true);
            pFriend->set_friend_group(reader.readUInt8());
            pFriend->set_value_2(reader.readUInt32());
        }
        break;
    }
    case FriendInvitations: {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::FriendInviteListEntry *pInvite = message.add_invites();
            // The direction flag comes ahead of the character data. An invitation brings fewer
            // character fields than a friend entry: no character id, world, vocation, level or
            // outfit, so those stay unset.
            pInvite->set_direction_flag(reader.readBool());
            pp::FriendCharacterData *pCharacter = pInvite->mutable_character();
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(reader.readUInt32());
            pCharacter->set_name(readText());
            pCharacter->set_title(readText());
            pInvite->set_inviter_name(readText());
            pInvite->set_invite_date(reader.readUInt32());
        }
        break;
    }
    case FriendBlacklist: {
        const quint16 count = reader.readUInt16();
        for (int i = 0; i < count; ++i) {
            pp::FriendBlacklistEntry *pEntry = message.add_blacklist();
            pp::FriendCharacterData *pCharacter = pEntry->mutable_character();
            pCharacter->set_is_main_character(true);
            // A blacklist record is just account id, name and date; the remaining character fields
            // stay unset.
            pCharacter->set_account_id(reader.readUInt32());
            pCharacter->set_name(readText());
            pEntry->set_blacklist_date(reader.readUInt32());
        }
        break;
    }
    case FriendAccountSearch: {
        pp::FriendAccountSearchResults *pResults = message.mutable_account_search_results();
        pResults->set_account_id(reader.readUInt32());
        // The wire order of these flags is 4, 5, 1 and not the numbering of the fields. Flag 1 has
        // to come last, since it decides whether the next block is present.
        pResults->set_search_flag_4(reader.readBool());
        pResults->set_search_flag_5(reader.readBool());
        pResults->set_search_flag_1(reader.readBool());
        // With flag 1 false, flags 2 and 3, value 7, text 8 and the badges are missing from the
        // wire and stay unset. The character list below follows in both cases.
        if (pResults->search_flag_1()) {
            pResults->set_search_flag_2(reader.readBool());
            pResults->set_search_value_7(reader.readUInt32());
            pResults->set_search_flag_3(reader.readBool());
            pResults->set_search_text_8(readText());
            const quint8 badgeCount = reader.readUInt8();
            for (int i = 0; i < badgeCount; ++i) {
                pp::FriendAccountSearchBadgeInfo *pBadge = pResults->add_badges();
                pBadge->set_badge_id(reader.readUInt32());
                pBadge->set_badge_name(readText());
            }
        }
        // Outside the condition on purpose of the layout: this count byte is there even when the
        // optional block is not.
        const quint8 characterCount = reader.readUInt8();
        for (int i = 0; i < characterCount; ++i) {
            pp::FriendCharacterData *pCharacter = pResults->add_characters();
            pCharacter->set_character_id(reader.readUInt32());
            pCharacter->set_name(readText());
            pCharacter->set_is_main_character(reader.readBool());
            pCharacter->set_title(readText());
            pCharacter->set_world(readText());
            pCharacter->set_vocation(readText());
            pCharacter->set_level(reader.readUInt16());
            pCharacter->set_is_online(reader.readBool());
            readOutfit(*pCharacter->mutable_outfit(), true, true, true);
        }
        break;
    }
    case FriendBadges: {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::FriendBadgeEntry *pBadge = message.add_badges();
            pBadge->set_badge_id(reader.readUInt32());
            pBadge->set_badge_name(readText());
            pBadge->set_badge_description(readText());
            pBadge->set_is_unlocked(reader.readBool());
            pBadge->set_is_visible(reader.readBool());
        }
        break;
    }
    case FriendGroupSettings: {
        const quint8 count = reader.readUInt8();
        for (int i = 0; i < count; ++i) {
            pp::FriendSettingsEntry *pSettings = message.add_group_settings();
            pSettings->set_friend_group(reader.readUInt8());
            pSettings->set_show_character_info(reader.readBool());
            pSettings->set_show_account_info(reader.readBool());
            pSettings->set_allow_inspection(reader.readBool());
        }
        break;
    }
    // Without a known layout the length of the body cannot be told, so an unlisted kind, such as
    // 9, is reported together with its number.
    default:
        throwUnknownBranch("friend system data kind", message.kind());
    }
}

// Reads a complete buddy record. Group membership is a counted list of group ids at the end, so a
// buddy can belong to none or to several groups.
void TProtobufServerMessageTranslator::readBuddyData(pp::GameserverMessageBuddyData &message)
{
    auto &reader = deviceReader();
    pp::BuddyInfo *pBuddy = message.mutable_buddy();
    pBuddy->set_buddy_id(reader.readUInt32());
    pBuddy->set_name(readText());
    pBuddy->set_description(readText());
    pBuddy->set_icon_id(reader.readUInt32());
    pBuddy->set_notify(reader.readBool());
    pBuddy->set_status(reader.readUInt8());
    const quint8 groupCount = reader.readUInt8();
    for (int i = 0; i < groupCount; ++i) {
        pBuddy->add_group_ids(reader.readUInt8());
    }
}

// An update reuses BuddyInfo but fills just id and status. The name, description, icon, notify
// flag and groups stay unset, which a consumer must not take for cleared values.
void TProtobufServerMessageTranslator::readBuddyStatusChange(pp::GameserverMessageBuddyStatusChange &message)
{
    auto &reader = deviceReader();
    pp::BuddyInfo *pBuddy = message.mutable_buddy();
    pBuddy->set_buddy_id(reader.readUInt32());
    pBuddy->set_status(reader.readUInt8());
}

void TProtobufServerMessageTranslator::readBuddyGroupData(pp::GameserverMessageBuddyGroupData &message)
{
    auto &reader = deviceReader();
    const quint8 count = reader.readUInt8();
    for (int i = 0; i < count; ++i) {
        pp::BuddyGroupInfo *pGroup = message.add_groups();
        pGroup->set_group_id(reader.readUInt8());
        pGroup->set_name(readText());
        pGroup->set_group_flag(reader.readBool());
    }
    // This byte stands after the whole group list, so it can be found only once the groups have
    // been read.
    message.set_group_value_2(reader.readUInt8());
}

// Result code 0 is followed by the settings and the member list. With any other code the message
// ends after that byte, and settings and members stay unset.
void TProtobufServerMessageTranslator::readTeamFinderTeamLeader(
    pp::GameserverMessageTeamFinderTeamLeader &message)
{
    auto &reader = deviceReader();
    message.set_result_code(readKnownCode(reader, "team finder result code", kLastResultCode));
    if (message.result_code() != 0) {
        return;
    }
    readTeamFinderSettings(*message.mutable_settings());
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::TeamFinderMember *pMember = message.add_members();
        pMember->set_character_id(reader.readUInt32());
        pMember->set_name(readText());
        pMember->set_level(reader.readUInt16());
        pMember->set_vocation(reader.readUInt8());
        pMember->set_status(reader.readUInt8());
    }
}

void TProtobufServerMessageTranslator::readTeamFinderTeamMember(
    pp::GameserverMessageTeamFinderTeamMember &message)
{
    auto &reader = deviceReader();
    message.set_result_code(readKnownCode(reader, "team finder result code", kLastResultCode));
    // A nonzero code means that not even the team count follows, so returning here keeps the
    // reader at the end of the message.
    if (message.result_code() != 0) {
        return;
    }
    const quint16 count = reader.readUInt16();
    for (int i = 0; i < count; ++i) {
        pp::TeamFinderTeam *pTeam = message.add_teams();
        pTeam->set_team_id(reader.readUInt32());
        pTeam->set_leader_name(readText());
        // The settings vary in length with the activity kind, so the status byte after them has no
        // fixed offset within a team record.
        readTeamFinderSettings(*pTeam->mutable_settings());
        pTeam->set_status(reader.readUInt8());
    }
}

// Shared by the leader's own settings and by each team in the member's list. The fixed part is 14
// bytes including the kind. A hunt adds two 16-bit values for 18 bytes, a boss or quest adds one
// for 16, and kinds 0 and 4 add nothing.
void TProtobufServerMessageTranslator::readTeamFinderSettings(pp::TeamFinderSettings &settings)
{
    auto &reader = deviceReader();
    settings.set_min_level(reader.readUInt16());
    settings.set_max_level(reader.readUInt16());
    settings.set_vocation_bits(reader.readUInt8());
    settings.set_team_size(reader.readUInt16());
    settings.set_taken_slots(reader.readUInt16());
    settings.set_start_time(reader.readUInt32());
    pp::TeamFinderActivity *pActivity = settings.mutable_activity();
    pActivity->set_kind(reader.readUInt8());
    switch (pActivity->kind()) {
    // Each kind writes to fields of its own: 2 and 3 for a hunt, 4 for a boss, 5 for a quest. The
    // kind therefore tells which of them are set.
    case ActivityHunt:
        pActivity->set_value_2(reader.readUInt16());
        pActivity->set_value_3(reader.readUInt16());
        break;
    case ActivityBoss:
        pActivity->set_value_4(reader.readUInt16());
        break;
    case ActivityQuest:
        pActivity->set_value_5(reader.readUInt16());
        break;
    default:
        // Kinds 0 and 4 get here and pass with no further reads; 5 and above are reported as
        // unknown.
        if (pActivity->kind() > LastActivityKind) {
            throwUnknownBranch("team finder activity kind", pActivity->kind());
        }
        break;
    }
}

// The reply holds the filter choices first, each list followed by the current selection, then the
// page position, the entries and some closing values. A nonzero error code comes alone.
void TProtobufServerMessageTranslator::readHighscores(pp::GameserverMessageHighscores &message)
{
    auto &reader = deviceReader();
    message.set_error_code(readKnownCode(reader, "highscores error code", kLastHighscoresError));
    if (message.error_code() != 0) {
        return;
    }
    const quint8 worldCount = reader.readUInt8();
    for (int i = 0; i < worldCount; ++i) {
        message.add_worlds(readText());
    }
    message.set_selected_world(readText());
    const quint8 worldTypeCount = reader.readUInt8();
    for (int i = 0; i < worldTypeCount; ++i) {
        message.add_world_types(reader.readUInt8());
    }
    message.set_filter_value_5(reader.readInt8());
    const quint8 vocationCount = reader.readUInt8();
    for (int i = 0; i < vocationCount; ++i) {
        pp::HighscoreVocationFilterInfo *pVocation = message.add_vocations();
        // Vocation ids in the filter are signed 32-bit numbers, and so is the selected one below.
        // They are not the single vocation byte found in the entries.
        pVocation->set_vocation_id(reader.readInt32());
        pVocation->set_name(readText());
    }
    message.set_selected_vocation(reader.readInt32());
    const quint8 categoryCount = reader.readUInt8();
    for (int i = 0; i < categoryCount; ++i) {
        pp::HighscoreCategoryInfo *pCategory = message.add_categories();
        pCategory->set_category_id(reader.readUInt8());
        pCategory->set_name(readText());
    }
    message.set_selected_category(reader.readUInt8());
    message.set_current_page(reader.readUInt16());
    message.set_page_count(reader.readUInt16());
    const quint8 entryCount = reader.readUInt8();
    for (int i = 0; i < entryCount; ++i) {
        pp::HighscoreEntry *pEntry = message.add_entries();
        pEntry->set_rank(reader.readUInt32());
        pEntry->set_name(readText());
        pEntry->set_loyalty_title(readText());
        // One byte carries both the vocation and whether it is promoted. It is read once into a
        // local and split by two helpers; a second read would swallow the start of the world name.
        const quint8 vocation = reader.readUInt8();
        pEntry->set_vocation(::shared::baseVocationOfWireByte(vocation));
        pEntry->set_is_promoted(::shared::isPromotedWireByte(vocation));
        pEntry->set_world(readText());
        pEntry->set_level(reader.readUInt16());
        pEntry->set_is_own_character(reader.readBool());
        // The wire value is unsigned while the cast makes it signed; scores below 2^63 come
        // through unchanged.
        pEntry->set_score(static_cast<qint64>(reader.readUInt64()));
    }
    message.set_selected_index(reader.readInt8());
    message.set_show_loyalty_title(reader.readBool());
    message.set_value_type(reader.readUInt8());
    message.set_data_age_seconds(reader.readUInt32());
}

} // namespace dravo::protocol
