/*
 * Pairs the hex bodies of friend system, buddy, team finder and highscore messages with the
 * protobuf messages they stand for. A row of kSocialRows holds a name, the body and a lambda that
 * fills the message, while kSocialFailures pairs bodies with an error text. friendData(),
 * settings() and entry() fill shared parts and return a reference or pointer into the message,
 * through which the lambda adds the rest. In several of these messages an early kind or result
 * byte decides which fields follow, and the rows walk through such branches.
 */
#include "ServerMessageRows.h"
#include "proto/CyclopediaCharacterMessages.pb.h"
#include "proto/SharedStructures.pb.h"
#include "proto/SocialMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// The kind is the byte right after 74 and decides the layout of what follows, so a caller fills
// just the submessage or list that its kind carries. The returned reference points into m, which
// owns the extension, and must not outlive it.
pp::GameserverMessageFriendSystemData &friendData(pp::GameserverMessage &m, int kind)
{
    auto *p = m.MutableExtension(pp::gameserver_friend_system_data);
    p->set_kind(kind);
    return *p;
}

// Levels 8 to 100, vocation bits, no size limit, two places taken, start 1.
const std::string kSettingsHead = "0800"
                                  "6400"
                                  "1e"
                                  "ffff"
                                  "0200"
                                  "01000000";

// Sets the same values that kSettingsHead spells out in hex, then the activity kind, whose byte
// comes right after the head. Change the two together: a minimum level of 9 here needs 0900 there.
// The activity's own values are left to the caller because they differ by kind.
pp::TeamFinderSettings &settings(pp::TeamFinderSettings *p, int activityKind)
{
    p->set_min_level(8);
    p->set_max_level(100);
    p->set_vocation_bits(0x1e);
    p->set_team_size(65535);
    p->set_taken_slots(2);
    p->set_start_time(1);
    p->mutable_activity()->set_kind(activityKind);
    return *p;
}

// Appends an entry, so the order of calls is the order of entries in the body. Vocation,
// promotion, level, own-character flag and score are left to the caller.
pp::HighscoreEntry *entry(pp::GameserverMessageHighscores &p, unsigned rank, const char *name)
{
    auto *pEntry = p.add_entries();
    pEntry->set_rank(rank);
    pEntry->set_name(name);
    pEntry->set_loyalty_title("");
    pEntry->set_world("W");
    return pEntry;
}

// Adjacent literals join before + is applied, so each + needs a string object on one side:
// text16(), kSettingsHead or the sum so far. The table is built during start-up from
// kSettingsHead, which must therefore stay defined above it, since objects in one source file are
// initialised in order of definition.
const TMessageRow kSocialRows[] = {
    { "NewFriendshipHasNoBody",
        "74"
        "07",
        [](pp::GameserverMessage &m) { friendData(m, 7); } },
    { "ErrorWithoutText",
        "74"
        "00"
        "02",
        [](pp::GameserverMessage &m) { friendData(m, 0).mutable_error()->set_error_kind(2); } },
    { "ErrorWithText",
        "74"
        "00"
        "01" +
            text16("Oops"),
        [](pp::GameserverMessage &m) {
            // Error kind 1 carries a text, whereas the body with kind 2 above ends at the kind
            // byte.
            auto *p = friendData(m, 0).mutable_error();
            p->set_error_kind(1);
            p->set_error_text("Oops");
        } },
    // Main-character flags of listed friends are not on the wire.
    { "FriendList",
        "74"
        "02"
        "0100"
        "01000000"
        "02000000" +
            text16("Ann") + text16("T") + text16("W") + text16("V") + "0a00" +
            "8000"
            "00000000"
            "00"
            "02"
            "03000000",
        [](pp::GameserverMessage &m) {
            // The friend count takes two bytes, 0100. Account id 1 and character id 2 come next
            // with four bytes each, then the four texts and the level in two bytes.
            auto *pFriend = friendData(m, 2).add_friends();
            auto *pCharacter = pFriend->mutable_character();
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(1);
            pCharacter->set_character_id(2);
            pCharacter->set_name("Ann");
            pCharacter->set_title("T");
            pCharacter->set_world("W");
            pCharacter->set_vocation("V");
            pCharacter->set_level(10);
            // Look type 128 is 8000 in the body and has five zero bytes behind it, though no other
            // outfit field is set here. The 02 after those is the friend group.
            pCharacter->mutable_outfit()->set_look_type(128);
            pFriend->set_friend_group(2);
            pFriend->set_value_2(3);
        } },
    { "Invitation",
        "74"
        "03"
        "0100"
        "01"
        "01000000" +
            text16("Ann") + text16("T") + text16("Inv") + "05000000",
        [](pp::GameserverMessage &m) {
            // The direction flag comes before the account id. Unlike a listed friend, an
            // invitation has no character id, world, vocation or level in the body.
            auto *pInvite = friendData(m, 3).add_invites();
            pInvite->set_direction_flag(true);
            auto *pCharacter = pInvite->mutable_character();
            pCharacter->set_is_main_character(true);
            pCharacter->set_account_id(1);
            pCharacter->set_name("Ann");
            pCharacter->set_title("T");
            pInvite->set_inviter_name("Inv");
            pInvite->set_invite_date(5);
        } },
    { "Blacklist",
        "74"
        "04"
        "0100"
        "01000000" +
            text16("Ann") + "06000000",
        [](pp::GameserverMessage &m) {
            // A blacklist entry is shorter still: account id, name and a four-byte date.
            auto *pEntry = friendData(m, 4).add_blacklist();
            pEntry->mutable_character()->set_is_main_character(true);
            pEntry->mutable_character()->set_account_id(1);
            pEntry->mutable_character()->set_name("Ann");
            pEntry->set_blacklist_date(6);
        } },
    { "AccountSearchWithoutDetailsStillListsCharacters",
        "74"
        "05"
        "09000000"
        "01"
        "00"
        "00"
        "01"
        "02000000" +
            text16("Ann") + "00" + text16("T") + text16("W") + text16("V") +
            "0a00"
            "01"
            "0000"
            "0000",
        [](pp::GameserverMessage &m) {
            // The flags are not in numeric order on the wire: 4, 5, then 1, here 01 00 00. Flag 1
            // tells whether the details follow. As it is false, the character count 01 comes next,
            // with no flag 2, value 7, flag 3, text 8 or badge list in between.
            auto *p = friendData(m, 5).mutable_account_search_results();
            p->set_account_id(9);
            p->set_search_flag_4(true);
            p->set_search_flag_5(false);
            p->set_search_flag_1(false);
            auto *pCharacter = p->add_characters();
            pCharacter->set_character_id(2);
            pCharacter->set_name("Ann");
            // In search results the main-character flag is on the wire, as the 00 between name and
            // title.
            pCharacter->set_is_main_character(false);
            pCharacter->set_title("T");
            pCharacter->set_world("W");
            pCharacter->set_vocation("V");
            pCharacter->set_level(10);
            pCharacter->set_is_online(true);
            // Look type 0 has just two bytes behind it, not the five that follow 128 in the friend
            // list. The length of an outfit thus depends on its look type.
            pCharacter->mutable_outfit()->set_look_type(0);
        } },
    { "AccountSearchWithDetails",
        "74"
        "05"
        "09000000"
        "00"
        "01"
        "01"
        "01"
        "08000000"
        "00" +
            text16("x") +
            "01"
            "03000000" +
            text16("B") + "00",
        [](pp::GameserverMessage &m) {
            auto *p = friendData(m, 5).mutable_account_search_results();
            p->set_account_id(9);
            p->set_search_flag_4(false);
            p->set_search_flag_5(true);
            // Now that flag 1 is true, the details stand between it and the character count: flag
            // 2 as 01, value 7 as 08000000, flag 3 as 00, the text "x" and a one-badge list. The
            // last 00 of the body is the count of characters, which is present even when there are
            // none.
            p->set_search_flag_1(true);
            p->set_search_flag_2(true);
            p->set_search_value_7(8);
            p->set_search_flag_3(false);
            p->set_search_text_8("x");
            auto *pBadge = p->add_badges();
            // A badge inside a search result consists of id and name alone. The kind 6 row below
            // also has a description and two flags per badge.
            pBadge->set_badge_id(3);
            pBadge->set_badge_name("B");
        } },
    { "Badges",
        "74"
        "06"
        "01"
        "03000000" +
            text16("B") + text16("D") +
            "01"
            "00",
        [](pp::GameserverMessage &m) {
            auto *pBadge = friendData(m, 6).add_badges();
            pBadge->set_badge_id(3);
            pBadge->set_badge_name("B");
            pBadge->set_badge_description("D");
            pBadge->set_is_unlocked(true);
            pBadge->set_is_visible(false);
        } },
    { "GroupSettings",
        "74"
        "08"
        "01"
        "02"
        "01"
        "00"
        "01",
        [](pp::GameserverMessage &m) {
            // The count is one byte here, as it is for badges, while friends, invites and
            // blacklist entries are counted in two.
            auto *pSettings = friendData(m, 8).add_group_settings();
            pSettings->set_friend_group(2);
            pSettings->set_show_character_info(true);
            pSettings->set_show_account_info(false);
            pSettings->set_allow_inspection(true);
        } },
    { "BuddyData",
        "d2"
        "01000000" +
            text16("Ann") + text16("") +
            "02000000"
            "01"
            "03"
            "02"
            "01"
            "05",
        [](pp::GameserverMessage &m) {
            // The icon id takes four bytes but the status one. The group ids close the body behind
            // a one-byte count, giving 02 01 05.
            auto *p = m.MutableExtension(pp::gameserver_buddy_data)->mutable_buddy();
            p->set_buddy_id(1);
            p->set_name("Ann");
            p->set_description("");
            p->set_icon_id(2);
            p->set_notify(true);
            p->set_status(3);
            p->add_group_ids(1);
            p->add_group_ids(5);
        } },
    { "BuddyStatusChange",
        "d3"
        "01000000"
        "02",
        [](pp::GameserverMessage &m) {
            // Uses the same buddy submessage as the row above, but just the id and the status are
            // in the body.
            auto *p = m.MutableExtension(pp::gameserver_buddy_status_change)->mutable_buddy();
            p->set_buddy_id(1);
            p->set_status(2);
        } },
    { "NoBuddyGroups",
        "d4"
        "00"
        "07",
        [](pp::GameserverMessage &m) {
            // This value follows the group list and stays in the body when the list is empty:
            // count 00, then 07.
            m.MutableExtension(pp::gameserver_buddy_group_data)->set_group_value_2(7);
        } },
    { "BuddyGroup",
        "d4"
        "01"
        "01" +
            text16("G") +
            "01"
            "07",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_buddy_group_data);
            auto *pGroup = p->add_groups();
            pGroup->set_group_id(1);
            pGroup->set_name("G");
            pGroup->set_group_flag(true);
            p->set_group_value_2(7);
        } },
    { "TeamLeaderWithoutTeam",
        "2c"
        "01",
        [](pp::GameserverMessage &m) {
            // Result code 1 ends the body. Settings and members follow code 0, as in the next row.
            m.MutableExtension(pp::gameserver_team_finder_team_leader)->set_result_code(1);
        } },
    { "TeamLeaderHuntingTeam",
        "2c"
        "00" +
            kSettingsHead +
            "02"
            "0300"
            "0400"
            "0100"
            "01000000" +
            text16("Ann") + "0a00" +
            "01"
            "03",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_team_finder_team_leader);
            p->set_result_code(0);
            // Activity kind 2 brings two values of two bytes each, 0300 and 0400. The next 0100 is
            // already the member count, so reading one value too few would shift everything after
            // it.
            auto &s = settings(p->mutable_settings(), 2);
            s.mutable_activity()->set_value_2(3);
            s.mutable_activity()->set_value_3(4);
            auto *pMember = p->add_members();
            pMember->set_character_id(1);
            pMember->set_name("Ann");
            pMember->set_level(10);
            pMember->set_vocation(1);
            pMember->set_status(3);
        } },
    { "NoListedTeams",
        "2d"
        "00"
        "0000",
        [](pp::GameserverMessage &m) {
            // With code 0 the two-byte team count is present even when no team is listed.
            m.MutableExtension(pp::gameserver_team_finder_team_member)->set_result_code(0);
        } },
    // Boss, quest and the other activity kinds.
    { "ListedTeams",
        "2d"
        "00"
        "0300"
        "05000000" +
            text16("L") + kSettingsHead +
            "01"
            "0700"
            "02"
            "06000000" +
            text16("M") + kSettingsHead +
            "03"
            "0800"
            "00"
            "07000000" +
            text16("N") + kSettingsHead +
            "04"
            "01",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_team_finder_team_member);
            p->set_result_code(0);
            auto *pBoss = p->add_teams();
            pBoss->set_team_id(5);
            pBoss->set_leader_name("L");
            // Each activity kind has its own field: kind 1 puts its two-byte value in value_4,
            // here 7 from 0700, and kind 3 puts it in value_5. The team's status byte follows
            // directly, so a wrong width here would also misplace the teams behind it.
            settings(pBoss->mutable_settings(), 1).mutable_activity()->set_value_4(7);
            pBoss->set_status(2);
            auto *pQuest = p->add_teams();
            pQuest->set_team_id(6);
            pQuest->set_leader_name("M");
            settings(pQuest->mutable_settings(), 3).mutable_activity()->set_value_5(8);
            pQuest->set_status(0);
            auto *pOther = p->add_teams();
            pOther->set_team_id(7);
            pOther->set_leader_name("N");
            // Kind 4 has no value of its own, so the 01 right after the kind byte is already the
            // status.
            settings(pOther->mutable_settings(), 4);
            pOther->set_status(1);
        } },
    { "HighscoresError",
        "b1"
        "01",
        [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_highscores)->set_error_code(1); } },
    // Vocation 12 is a promoted 2; 9 stays 9 unpromoted. The score keeps its 64 bits.
    { "HighscoresPage",
        "b1"
        "00"
        "01" +
            text16("W") + text16("W") +
            "01"
            "02"
            "ff"
            "01"
            "ffffffff" +
            text16("All") +
            "ffffffff"
            "01"
            "05" +
            text16("Exp") +
            "05"
            "0100"
            "0200"
            "02"
            "01000000" +
            text16("Ann") + text16("") + "0c" + text16("W") +
            "0a00"
            "01"
            "0500000000000080"
            "02000000" +
            text16("Bo") + text16("") + "09" + text16("W") +
            "0100"
            "00" +
            "0000000000000000"
            "ff"
            "01"
            "02"
            "3c000000",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_highscores);
            p->set_error_code(0);
            p->add_worlds("W");
            p->set_selected_world("W");
            p->add_world_types(2);
            // This -1 is a single ff, while the vocation id and the selected vocation below take
            // four bytes, ffffffff. Each must be read as signed at its own width to give -1.
            p->set_filter_value_5(-1);
            auto *pVocation = p->add_vocations();
            pVocation->set_vocation_id(-1);
            pVocation->set_name("All");
            p->set_selected_vocation(-1);
            auto *pCategory = p->add_categories();
            pCategory->set_category_id(5);
            pCategory->set_name("Exp");
            p->set_selected_category(5);
            p->set_current_page(1);
            p->set_page_count(2);
            auto *pFirst = entry(*p, 1, "Ann");
            // The body holds vocation and promotion in one byte: 0c is 12, which splits into
            // vocation 2 and a true flag by taking off 10.
            pFirst->set_vocation(2);
            pFirst->set_is_promoted(true);
            pFirst->set_level(10);
            pFirst->set_is_own_character(true);
            // The constant is larger than a signed 64-bit integer can hold, hence the cast, which
            // keeps the bits and yields a negative score. Low byte first, it reads 05, six zero
            // bytes, 80.
            pFirst->set_score(static_cast<std::int64_t>(0x8000000000000005ULL));
            auto *pSecond = entry(*p, 2, "Bo");
            pSecond->set_vocation(9);
            pSecond->set_is_promoted(false);
            pSecond->set_level(1);
            pSecond->set_is_own_character(false);
            pSecond->set_score(0);
            // The selected index is one signed byte, ff for -1. The data age at the end takes
            // four, with 60 as 3c000000.
            p->set_selected_index(-1);
            p->set_show_loyalty_title(true);
            p->set_value_type(2);
            p->set_data_age_seconds(60);
        } },
};

INSTANTIATE_TEST_SUITE_P(SocialAndHighscores, ServerMessageBodyTest, ::testing::ValuesIn(kSocialRows));

// Each body stops right after the value that is not accepted, so the expected error has to come
// from that value and not from fields behind it. The ff row also shows that a result code is
// reported as unsigned, 255 and not -1. Both team finder messages share one error text for their
// result codes.
const TFailureRow kSocialFailures[] = {
    { "FriendSystemKind",
        "74"
        "09",
        "unknown friend system data kind 9" },
    { "FriendSystemErrorKind",
        "74"
        "00"
        "03",
        "unknown friend system error kind 3" },
    { "TeamLeaderResult",
        "2c"
        "02",
        "unknown team finder result code 2" },
    { "TeamMemberResult",
        "2d"
        "ff",
        "unknown team finder result code 255" },
    { "TeamFinderActivityKind",
        "2c"
        "00" +
            kSettingsHead + "05",
        "unknown team finder activity kind 5" },
    { "HighscoresError",
        "b1"
        "03",
        "unknown highscores error code 3" },
};

INSTANTIATE_TEST_SUITE_P(SocialAndHighscores, ServerMessageFailureTest, ::testing::ValuesIn(kSocialFailures));

} // namespace
