/*
 * Checks the bytes written for client messages about the cyclopedia, bosses, buddies, friends,
 * team finder and highscores. Each row gives make() an extension and, where needed, a lambda that
 * fills it, and states the expected hex, opcode first and numbers low byte first. Several rows
 * fill fields that must not appear in the output, so that the hex also shows what a given action
 * or kind leaves out. A second table lists messages that are refused with an error text, because a
 * list is too long for its count.
 */
#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

// Fills in every field that some friend action writes, whatever the action is. The rows then
// differ by the action alone, and a field that is missing from their hex was left out because of
// it. Keep the values distinct: 04030201 is value_2, 03 is value_3, 05000000 is value_5 and 07 is
// value_7.
void friendAction(pp::GameclientMessageFriendSystemAction *p, int action)
{
    p->set_action(action);
    p->set_value_2(0x01020304);
    p->set_value_3(3);
    p->set_text_4("Bo");
    p->set_value_5(5);
    p->set_flag_6(true);
    p->set_value_7(7);
    // Action 16 writes the settings as 02 00 01 00: the group, then three bytes of which the
    // middle one is the account info setting. Those not set here go out as 00.
    p->mutable_settings()->set_friend_group(2);
    p->mutable_settings()->set_show_account_info(true);
}

// The lambda captures action by value, so it does not depend on the parameter, which is gone once
// this function returns.
TMake friendActionMessage(int action)
{
    return make(pp::gameclient_friend_system_action, [action](auto *p) { friendAction(p, action); });
}

// The spaces in the hex mark off the fields for the reader. The last argument names the tests, and
// GoogleTest needs such names to be unique and made up of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CyclopediaFriendsHighscores, WriterTableTest,
    ::testing::Values(
        WriterRow { "OpenBosscodex", make(pp::gameclient_open_bosscodex), "ae" },
        WriterRow { "OpenBossSlots", make(pp::gameclient_open_boss_slots), "af" },
        WriterRow { "OpenMonsterCyclopedia", make(pp::gameclient_open_monster_cyclopedia), "e1" },
        WriterRow { "MonstersByText", make(pp::gameclient_open_monster_cyclopedia_monsters, [](auto *p) {
                        p->set_kind(0);
                        p->set_text_2("Bats");
                        // Kind 0 writes the text and ignores this race id, so the output ends
                        // after the four letters.
                        p->add_race_ids(1);
                    }),
                    "e2 00 0400 42617473" },
        WriterRow { "MonstersByRaces", make(pp::gameclient_open_monster_cyclopedia_monsters, [](auto *p) {
                        p->set_kind(1);
                        p->add_race_ids(0x0102);
                        // Race ids take two bytes here, so 0x10003 loses its upper part and goes
                        // out as 0300. The list length before them also takes two bytes, 0200.
                        p->add_race_ids(0x10003);
                    }),
                    "e2 01 0200 0201 0300" },
        WriterRow { "OpenMonsterCyclopediaRace",
                    make(pp::gameclient_open_monster_cyclopedia_race, [](auto *p) { p->set_race_id(0x0102); }),
                    "e3 0201" },
        WriterRow { "MonsterBonusEffectWithValue", make(pp::gameclient_monster_bonus_effect_action, [](auto *p) {
                        p->set_value_1(4);
                        p->set_action(1);
                        // value_1 comes first on the wire and the action second. Action 1 then
                        // adds this value, while action 2 in the next row leaves it out although
                        // it is set.
                        p->set_value_3(0x0102);
                    }),
                    "e4 04 01 0201" },
        WriterRow { "MonsterBonusEffectWithoutValue", make(pp::gameclient_monster_bonus_effect_action, [](auto *p) {
                        p->set_value_1(4);
                        p->set_action(2);
                        p->set_value_3(0x0102);
                    }),
                    "e4 04 02" },
        WriterRow { "CharacterInfoPaged", make(pp::gameclient_open_cyclopedia_character_info, [](auto *p) {
                        p->set_character_id(0x01020304);
                        p->set_type(4);
                        // Type 4 adds value_3 and value_4 as two-byte numbers, 0100 and 1e00.
                        p->set_value_3(1);
                        p->set_value_4(30);
                    }),
                    "e5 04030201 04 0100 1e00" },
        WriterRow { "CharacterInfoUnpaged", make(pp::gameclient_open_cyclopedia_character_info, [](auto *p) {
                        p->set_character_id(1);
                        p->set_type(5);
                        // Set but not written: type 5 ends after the type byte.
                        p->set_value_3(1);
                    }),
                    "e5 01000000 05" },
        WriterRow { "TrackBestiaryRace", make(pp::gameclient_track_bestiary_race, [](auto *p) {
                        p->set_race_id(0x0102);
                        p->set_tracked(true);
                    }),
                    "2a 0201 01" },
        WriterRow { "MapActionWithTheFirstValue", make(pp::gameclient_cyclopedia_map_action, [](auto *p) {
                        p->set_value_1(0x0102);
                        // Once value_1 is set it wins: the output is the marker 00 and value_1,
                        // and this value is dropped.
                        p->set_value_2(5);
                    }),
                    "db 00 0201" },
        WriterRow { "MapActionWithTheSecondValue", make(pp::gameclient_cyclopedia_map_action, [](auto *p) {
                        // Without value_1, value_2 selects the form marked 01. The next row sets
                        // value_3 alone, which is not enough, and gets the bare opcode.
                        p->set_value_2(5);
                        // Just the low 32 bits are written, so 2 to the power of 32 plus 2 becomes
                        // 02000000.
                        p->set_value_3((quint64(1) << 32) + 2);
                    }),
                    "db 01 0500 02000000" },
        WriterRow { "MapActionWithoutValueIsTheOpcodeAlone",
                    make(pp::gameclient_cyclopedia_map_action, [](auto *p) { p->set_value_3(9); }), "db" },
        WriterRow { "HouseActionWithText", make(pp::gameclient_cyclopedia_house_action, [](auto *p) {
                        p->set_action(0);
                        p->set_text_2("Thais");
                        // Action 0 writes the text and no house id, unlike actions 1 to 4 in the
                        // rows below.
                        p->set_house_id(9);
                    }),
                    "ad 00 0500 5468616973" },
        WriterRow { "HouseActionBid", make(pp::gameclient_cyclopedia_house_action, [](auto *p) {
                        p->set_action(1);
                        p->set_house_id(9);
                        // Action 1 writes this value in eight bytes, low byte first, after the
                        // four-byte house id.
                        p->set_value_4(0x0102030405060708);
                    }),
                    "ad 01 09000000 0807060504030201" },
        WriterRow { "HouseActionWithValue", make(pp::gameclient_cyclopedia_house_action, [](auto *p) {
                        p->set_action(2);
                        p->set_house_id(9);
                        p->set_value_5(3);
                    }),
                    "ad 02 09000000 03000000" },
        WriterRow { "HouseActionTransferWritesTheLongValueLast", make(pp::gameclient_cyclopedia_house_action, [](auto *p) {
                        p->set_action(3);
                        p->set_house_id(9);
                        p->set_value_5(3);
                        p->set_text_6("Bo");
                        // The setters follow the wire order, not the field numbers: house id,
                        // value_5, text_6, and then value_4 in eight bytes, where 1000 is
                        // e803000000000000.
                        p->set_value_4(1000);
                    }),
                    "ad 03 09000000 03000000 0200 426f e803000000000000" },
        WriterRow { "HouseActionFromFourEndsAfterTheHouse", make(pp::gameclient_cyclopedia_house_action, [](auto *p) {
                        p->set_action(4);
                        p->set_house_id(9);
                        // Dropped for action 4, whereas actions 2 and 3 write it in four bytes.
                        p->set_value_5(3);
                    }),
                    "ad 04 09000000" },
        WriterRow { "EditBossSlot", make(pp::gameclient_edit_boss_slot, [](auto *p) {
                        p->set_slot(2);
                        // The race id takes four bytes in this message, against two in the monster
                        // cyclopedia and bestiary rows.
                        p->set_race_id(0x01020304);
                    }),
                    "b0 02 04030201" },
        WriterRow { "PartyHuntAnalyserPlain",
                    make(pp::gameclient_party_hunt_analyser, [](auto *p) { p->set_value_2(1); }), "2b 00" },
        WriterRow { "PartyHuntAnalyserWithValue", make(pp::gameclient_party_hunt_analyser, [](auto *p) {
                        // The row before this one leaves the action unset. It goes out as 00 and
                        // value_2 is then not written, while action 1 adds value_2 as one byte.
                        p->set_action(1);
                        p->set_value_2(1);
                    }),
                    "2b 01 01" },
        WriterRow { "PartyHuntAnalyserPrices", make(pp::gameclient_party_hunt_analyser, [](auto *p) {
                        p->set_action(2);
                        // Action 2 writes a two-byte list length, then for each price a two-byte
                        // type id and an eight-byte price: 0100, 6400, e803000000000000.
                        auto *pPrice = p->add_prices();
                        pPrice->set_type_id(100);
                        pPrice->set_price(1000);
                    }),
                    "2b 02 0100 6400 e803000000000000" },
        WriterRow { "FriendActionWithoutBody", friendActionMessage(12), "81 0c" },
        WriterRow { "FriendActionWithValue", friendActionMessage(3), "81 03 04030201" },
        WriterRow { "FriendActionWithTwoValues", friendActionMessage(10), "81 0a 04030201 03" },
        WriterRow { "FriendActionWithText", friendActionMessage(11), "81 0b 0200 426f" },
        WriterRow { "FriendActionWithValueAndFlag", friendActionMessage(13), "81 0d 05000000 01" },
        WriterRow { "FriendActionWithByte", friendActionMessage(14), "81 0e 07" },
        WriterRow { "FriendActionSettings", friendActionMessage(16), "81 10 02 00 01 00" },
        WriterRow { "AddBuddy", make(pp::gameclient_add_buddy, [](auto *p) { p->set_name("Bo"); }), "dc 0200 426f" },
        WriterRow { "RemoveBuddy", make(pp::gameclient_remove_buddy, [](auto *p) { p->set_buddy_id(5); }), "dd 05000000" },
        WriterRow { "EditBuddyKeepsOnlyTheIconsLowByte", make(pp::gameclient_edit_buddy, [](auto *p) {
                        auto *pBuddy = p->mutable_buddy();
                        pBuddy->set_buddy_id(5);
                        // The name is set to show that it does not reach the output: the
                        // description follows the id directly.
                        pBuddy->set_name("not sent");
                        pBuddy->set_description("Bo");
                        // 300 is 0x12c. The field is four bytes wide but keeps the low byte alone,
                        // giving 2c000000.
                        pBuddy->set_icon_id(300);
                        pBuddy->set_notify(true);
                        pBuddy->add_group_ids(1);
                        // Group ids are single bytes, so 0x103 goes out as 03. The length before
                        // them, 02, is a single byte too, which limits the list to 255 entries.
                        pBuddy->add_group_ids(0x103);
                    }),
                    "de 05000000 0200 426f 2c000000 01 02 01 03" },
        WriterRow { "AddBuddyGroup",
                    make(pp::gameclient_buddy_group, [](auto *p) { p->mutable_add()->set_name("Bo"); }), "df 01 0200 426f" },
        WriterRow { "EditBuddyGroup", make(pp::gameclient_buddy_group, [](auto *p) {
                        // The byte after the opcode tells which change is set: 01 add, 02 edit, 03
                        // remove. An add sends just a name, an edit the group id and a name, a
                        // remove the group id alone.
                        p->mutable_edit()->set_group_id(4);
                        p->mutable_edit()->set_name("Bo");
                    }),
                    "df 02 04 0200 426f" },
        WriterRow { "RemoveBuddyGroup",
                    make(pp::gameclient_buddy_group, [](auto *p) { p->mutable_remove()->set_group_id(4); }), "df 03 04" },
        WriterRow { "BuddyGroupWithoutChangeIsTheOpcodeAlone", make(pp::gameclient_buddy_group), "df" },
        WriterRow { "MarkGameNewsAsRead", make(pp::gameclient_mark_game_news_as_read, [](auto *p) {
                        p->set_news_id(7);
                        p->set_flag_2(true);
                    }),
                    "e0 07000000 01" },
        WriterRow { "AssembleTeamWithValue", make(pp::gameclient_team_finder_assemble_team, [](auto *p) {
                        p->set_action(2);
                        // Action 2 writes this in four bytes and value_3 in one. With the action
                        // unset, as in the next row, the output stops at 00.
                        p->set_value_2(0x01020304);
                        p->set_value_3(4);
                    }),
                    "2c 02 04030201 04" },
        WriterRow { "AssembleTeamPlain",
                    make(pp::gameclient_team_finder_assemble_team, [](auto *p) { p->set_value_2(1); }), "2c 00" },
        WriterRow { "AssembleTeamSettings", make(pp::gameclient_team_finder_assemble_team, [](auto *p) {
                        p->set_action(3);
                        auto *pSettings = p->mutable_settings();
                        pSettings->set_min_level(8);
                        // 0x0200 reads 0002 on the wire, as the low byte goes first.
                        pSettings->set_max_level(0x0200);
                        pSettings->set_vocation_bits(0x1E);
                        pSettings->set_team_size(0xFFFF);
                        pSettings->set_taken_slots(1);
                        // The 7 goes out as 01, and an unset value_8 as 00 in the two rows below,
                        // so the number itself does not reach the output.
                        pSettings->set_value_8(7);
                        pSettings->set_start_time(1);
                        // The activity kind decides what follows it: kind 2 writes value_2 and
                        // value_3, kind 1 writes value_4 and kind 3 writes value_5, each in two
                        // bytes.
                        pSettings->mutable_activity()->set_kind(2);
                        pSettings->mutable_activity()->set_value_2(3);
                        pSettings->mutable_activity()->set_value_3(4);
                    }),
                    "2c 03 0800 0002 1e ffff 0100 01 01000000 02 0300 0400" },
        WriterRow { "AssembleTeamForActivityOne", make(pp::gameclient_team_finder_assemble_team, [](auto *p) {
                        p->set_action(3);
                        // Settings left unset are still written as zeros at their full width, so
                        // the activity kind stays at the same offset as in the row above.
                        p->mutable_settings()->mutable_activity()->set_kind(1);
                        p->mutable_settings()->mutable_activity()->set_value_4(9);
                    }),
                    "2c 03 0000 0000 00 0000 0000 00 00000000 01 0900" },
        WriterRow { "AssembleTeamForActivityThree", make(pp::gameclient_team_finder_assemble_team, [](auto *p) {
                        p->set_action(3);
                        p->mutable_settings()->mutable_activity()->set_kind(3);
                        p->mutable_settings()->mutable_activity()->set_value_5(9);
                    }),
                    "2c 03 0000 0000 00 0000 0000 00 00000000 03 0900" },
        WriterRow { "JoinTeamWithValue", make(pp::gameclient_team_finder_join_team, [](auto *p) {
                        p->set_action(2);
                        // Written in four bytes for action 2. The next row sets it without an
                        // action and gets 00 and nothing more.
                        p->set_value_2(5);
                    }),
                    "2d 02 05000000" },
        WriterRow { "JoinTeamPlain", make(pp::gameclient_team_finder_join_team, [](auto *p) { p->set_value_2(5); }),
                    "2d 00" },
        WriterRow { "HighscoresOfKindZero", make(pp::gameclient_highscores, [](auto *p) {
                        p->set_kind(0);
                        // value_4 comes before value_3 on the wire, so this setter stands out of
                        // number order.
                        p->set_value_4(2);
                        // -1 fills all four bytes, ffffffff, whereas for value_6 below it is the
                        // single byte ff.
                        p->set_value_3(-1);
                        p->set_text_2("Ab");
                        // The list is written as a one-byte length and one byte per value: 02 01
                        // 04.
                        p->add_values_5(1);
                        p->add_values_5(4);
                        p->set_value_6(-1);
                        p->set_value_7(0x0102);
                        p->set_value_8(20);
                    }),
                    "b1 00 02 ffffffff 0200 4162 02 01 04 ff 0201 14" },
        WriterRow { "HighscoresOfKindOneHasNoShortValue", make(pp::gameclient_highscores, [](auto *p) {
                        p->set_kind(1);
                        p->set_value_3(3);
                        p->set_value_6(2);
                        // Set but not written: kind 1 goes from value_6, 02, straight to value_8,
                        // 14. The unset value_4, text and list still go out as 00, 0000 and 00.
                        p->set_value_7(0x0102);
                        p->set_value_8(20);
                    }),
                    "b1 01 00 03000000 0000 00 02 14" }),
    RowName());

// These rows give the expected error text in place of hex. A list that does not fit its count is
// refused, while a single number that is too wide, such as group id 0x103 above, is cut down and
// written.
INSTANTIATE_TEST_SUITE_P(CyclopediaFriendsHighscores, RefusedTableTest,
    ::testing::Values(RefusedRow { "BuddyGroupsLongerThanTheirCount",
                          make(pp::gameclient_edit_buddy,
                              [](auto *p) {
                                  // 256 is the first length that a one-byte count cannot hold. Its
                                  // low byte is 0, so a plain cast would announce an empty list.
                                  for (int group = 0; group < 256; ++group)
                                      p->mutable_buddy()->add_group_ids(1);
                              }),
                          "list of 256 elements does not fit a count field of at most 255" },
        RefusedRow { "HighscoreFiltersLongerThanTheirCount",
            make(pp::gameclient_highscores,
                [](auto *p) {
                    // No kind is set, because values_5 is written for both kinds shown above and
                    // its length is limited either way.
                    for (int value = 0; value < 256; ++value)
                        p->add_values_5(1);
                }),
            "list of 256 elements does not fit a count field of at most 255" }),
    RowName());

} // namespace
} // namespace clientwriter
