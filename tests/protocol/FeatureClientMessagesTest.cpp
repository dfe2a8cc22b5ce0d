/*
 * Checks the exact bytes that client messages such as prey, exaltation, imbuement, reward, quest
 * and report messages turn into, and the error text for messages that do not fit the format. Each
 * row pairs a message maker with its expected result: hex opening with the message's type byte in
 * the first table, an error in the second. The prey, exaltation and report helpers fill more
 * fields than a given action or kind sends, so the rows also show what is left out. Multi-byte
 * numbers are little-endian, so 0x0102 appears as 0201, and texts follow a u16 length.
 */
#include "ClientWriterFixture.h"

namespace clientwriter {
namespace {

// Adds 0 to count - 1, so each slice holds its own index and a swapped or dropped slice changes
// the bytes. The accepted rows pass 36; two refused rows pass 35 and 37, one on either side of the
// required count.
void skillWheelValues(pp::GameclientMessageApplySkillWheel *p, int count)
{
    for (int value = 0; value < count; ++value)
        p->add_values_1(static_cast<quint32>(value));
}

// The 36 slices 0 to 35 as u16.
std::string skillWheelSlices()
{
    std::string hex;
    // toHex gives two zero-padded digits for the low byte and the appended 00 is the high byte: 10
    // becomes 0a00 and 35 becomes 2300. This holds only while the values stay below 256.
    for (int value = 0; value < 36; ++value)
        hex += QByteArray(1, static_cast<char>(value)).toHex().toStdString() + "00";
    return hex;
}

// Fills the three values whatever the action is; the rows show which one the action selects.
// Action 2 sends value_3 as a byte, 4 sends value_4 as a u16, 5 sends value_5 as a byte, and 0
// ends after the action byte.
void preyAction(pp::GameclientMessagePreyAction *p, int action)
{
    p->set_slot(1);
    p->set_action(action);
    // The three values differ, so picking the wrong field shows up: action 5 with value_3 would
    // end in 03 instead of 02.
    p->set_value_3(3);
    p->set_value_4(0x0104);
    p->set_value_5(2);
}

// The returned maker outlives this call, so it captures action by value; a reference would dangle.
TMake preyActionMessage(int action)
{
    return make(pp::gameclient_prey_action, [action](auto *p) { preyAction(p, action); });
}

// Action 0 and action 1 send flag_7, value_2, value_3 and value_4 after the action byte, while
// action 2 sends the action alone.
void exaltation(pp::GameclientMessageExaltationAction *p, int action, bool flag7)
{
    p->set_action(action);
    p->set_value_2(0x0102);
    p->set_value_3(3);
    p->set_value_4(0x0104);
    // These two flags go out last, as 01 00, and only for action 0 with flag7 false. Action 1
    // leaves them out even with flag7 false. Their different values also pin their order.
    p->set_flag_5(true);
    p->set_flag_6(false);
    p->set_flag_7(flag7);
}

TMake exaltationMessage(int action, bool flag7)
{
    return make(pp::gameclient_exaltation_action, [action, flag7](auto *p) { exaltation(p, action, flag7); });
}

// The kind decides where the report ends. Kind 0 stops after the three texts, kind 2 already after
// the second, and kinds 1, 3 and 4 add one u32 after the third: value_6, value_7 or value_8.
void reportTexts(pp::GameclientMessageRuleViolationReport *p, int kind)
{
    p->set_kind(kind);
    p->set_value_2(9);
    p->set_text_3("a");
    p->set_text_4("b");
    p->set_text_5("c");
    p->set_value_6(6);
    p->set_value_7(7);
    p->set_value_8(8);
}

TMake reportMessage(int kind)
{
    return make(pp::gameclient_rule_violation_report, [kind](auto *p) { reportTexts(p, kind); });
}

// Rows made without a filler have no fields set, and their whole body is the type byte. gtest
// joins the prefix with the fixture name, which lets the refused table use the same prefix.
INSTANTIATE_TEST_SUITE_P(
    PreyForgeRewardsReports, WriterTableTest,
    ::testing::Values(
        WriterRow { "CloseImbuingDialog", make(pp::gameclient_close_imbuing_dialog), "d7" },
        WriterRow { "OpenRewardWall", make(pp::gameclient_open_reward_wall), "d8" },
        WriterRow { "DailyRewardHistory", make(pp::gameclient_daily_reward_history), "d9" },
        WriterRow { "GetQuestLog", make(pp::gameclient_get_quest_log), "f0" },
        WriterRow { "PreyActionPlain", preyActionMessage(0), "eb 01 00" },
        WriterRow { "PreyActionWithByte", preyActionMessage(2), "eb 01 02 03" },
        WriterRow { "PreyActionWithShort", preyActionMessage(4), "eb 01 04 0401" },
        WriterRow { "PreyActionWithOption", preyActionMessage(5), "eb 01 05 02" },
        WriterRow { "HuntingTaskActionWithValue", make(pp::gameclient_prey_hunting_task_action, [](auto *p) {
                        // Action 3 sends the flag and then value_4 as a u16, giving 01 0201 after
                        // slot and action.
                        p->set_slot(2);
                        p->set_action(3);
                        p->set_flag_3(true);
                        p->set_value_4(0x0102);
                    }),
                    "ba 02 03 01 0201" },
        WriterRow { "HuntingTaskActionPlain", make(pp::gameclient_prey_hunting_task_action, [](auto *p) {
                        p->set_slot(2);
                        p->set_action(1);
                        // The flag is set but action 1 does not send it, so the body ends after
                        // the action byte.
                        p->set_flag_3(true);
                    }),
                    "ba 02 01" },
        WriterRow { "ApplyImbuement", make(pp::gameclient_apply_imbuement, [](auto *p) {
                        p->set_slot(1);
                        // The id takes four bytes, lowest first, between a one-byte slot and a
                        // one-byte flag.
                        p->set_imbuement_id(0x01020304);
                        p->set_flag_3(true);
                    }),
                    "d5 01 04030201 01" },
        WriterRow { "ApplyClearingCharm", make(pp::gameclient_apply_clearing_charm, [](auto *p) { p->set_slot(2); }),
                    "d6 02" },
        WriterRow { "TrackImbuements", make(pp::gameclient_track_imbuements, [](auto *p) { p->set_tracked(true); }),
                    "60 01" },
        WriterRow { "ExaltationFusionWithFlags", exaltationMessage(0, false), "bf 00 00 0201 03 0401 01 00" },
        WriterRow { "ExaltationFusionWithoutFlags", exaltationMessage(0, true), "bf 00 01 0201 03 0401" },
        WriterRow { "ExaltationTransfer", exaltationMessage(1, false), "bf 01 00 0201 03 0401" },
        WriterRow { "ExaltationOtherAction", exaltationMessage(2, false), "bf 02" },
        WriterRow { "OpenExaltationHistory", make(pp::gameclient_open_exaltation_history, [](auto *p) {
                        p->set_value_1(0x0102);
                        p->set_value_2(3);
                    }),
                    "c0 0201 03" },
        WriterRow { "GemAtelierWithShort", make(pp::gameclient_gem_atelier, [](auto *p) {
                        p->set_action(3);
                        p->set_value_2(0x0102);
                    }),
                    "e7 03 0201" },
        WriterRow { "GemAtelierWithShortNotHeld", make(pp::gameclient_gem_atelier, [](auto *p) {
                        // Action 0 selects value_2, like action 3. It is unset here, so 0000 goes
                        // out, and the 2 in value_3 is ignored: the action picks the field, not
                        // which field happens to be filled.
                        p->set_action(0);
                        p->set_value_3(2);
                    }),
                    "e7 00 0000" },
        WriterRow { "GemAtelierWithByte", make(pp::gameclient_gem_atelier, [](auto *p) {
                        // Action 1 selects value_3 instead and sends it as a single byte.
                        p->set_action(1);
                        p->set_value_3(2);
                    }),
                    "e7 01 02" },
        WriterRow { "GemAtelierEnhance", make(pp::gameclient_gem_atelier, [](auto *p) {
                        p->set_action(4);
                        // Action 4 takes its values from the nested message: the flag byte, then
                        // value_2 as one byte.
                        p->mutable_mod_enhance()->set_flag_1(true);
                        p->mutable_mod_enhance()->set_value_2(5);
                    }),
                    "e7 04 01 05" },
        WriterRow { "RequestSkillWheel",
                    make(pp::gameclient_request_skill_wheel, [](auto *p) { p->set_value_1(0x01020304); }),
                    "61 04030201" },
        WriterRow { "ApplySkillWheelWithoutOptionalValues",
                    make(pp::gameclient_apply_skill_wheel, [](auto *p) { skillWheelValues(p, 36); }),
                    "62" + skillWheelSlices() + "00 00 00 00" },
        WriterRow { "ApplySkillWheelWithOptionalValues", make(pp::gameclient_apply_skill_wheel, [](auto *p) {
                        skillWheelValues(p, 36);
                        p->set_value_2(0x0102);
                        // Each of the four optional values is a presence byte, followed by a u16
                        // if the field is set. An explicit zero counts as set and gives 01 0000;
                        // an unset field gives just 00.
                        p->set_value_3(0);
                        p->set_value_4(4);
                        // This value is wider than the u16 it is sent in. The row expects its low
                        // 16 bits, 0x0005, which go out as 0500.
                        p->set_value_5(0x10005);
                    }),
                    "62" + skillWheelSlices() + "01 0201 01 0000 01 0400 01 0500" },
        WriterRow { "ApplySkillWheelWithSomeOptionalValues", make(pp::gameclient_apply_skill_wheel, [](auto *p) {
                        skillWheelValues(p, 36);
                        // Setting just the second value shows that absent neighbours still keep
                        // their own 00 byte, so the positions stay fixed.
                        p->set_value_3(3);
                    }),
                    "62" + skillWheelSlices() + "00 01 0300 00 00" },
        WriterRow { "CollectDailyReward", make(pp::gameclient_collect_daily_reward, [](auto *p) {
                        p->set_flag_1(true);
                        auto *pObject = p->add_objects();
                        pObject->mutable_object()->set_type_id(0x0BB8);
                        // An object is sent as a u16 type and a one-byte count, here b80b 03. The
                        // name and the pick value leave no trace in the bytes.
                        pObject->set_name("not sent");
                        pObject->set_pick_value(9);
                        pObject->set_count(3);
                        // Without an object set, the type goes out as 0000 and the entry keeps its
                        // three-byte size.
                        p->add_objects()->set_count(1);
                    }),
                    "da 01 02 b80b 03 0000 01" },
        WriterRow { "GetQuestLine", make(pp::gameclient_get_quest_line, [](auto *p) { p->set_quest_line_id(0x0102); }),
                    "f1 0201" },
        WriterRow { "TrackQuestflags", make(pp::gameclient_track_questflags, [](auto *p) {
                        p->add_quest_ids(1);
                        p->add_quest_ids(0x0203);
                    }),
                    "d0 02 0100 0302" },
        WriterRow { "UpdateLocateOptionsWithEmptyLists", make(pp::gameclient_update_locate_options, [](auto *p) {
                        // Six flag bytes come first, then four lists with a u16 count each. These
                        // two flags are the first and the sixth byte.
                        p->mutable_options()->set_allow_everyone(true);
                        p->mutable_options()->set_allow_guild_whitelist(true);
                    }),
                    "ca 01 00 00 00 00 01 0000 0000 0000 0000" },
        WriterRow { "UpdateLocateOptionsWithLists", make(pp::gameclient_update_locate_options, [](auto *p) {
                        // List counts and text lengths are both u16, so 0200 0200 426f reads as
                        // two entries, then a two-byte text "Bo". The added characters are the
                        // first list and the removed guilds the fourth.
                        p->mutable_options()->add_added_characters("Bo");
                        p->mutable_options()->add_added_characters("Al");
                        p->mutable_options()->add_removed_guilds("G");
                    }),
                    "ca 00 00 00 00 00 00 0200 0200 426f 0200 416c 0000 0000 0100 0100 47" },
        WriterRow { "BugReportOnTheMap", make(pp::gameclient_bug_report, [](auto *p) {
                        p->set_category(0);
                        p->set_text_2("x");
                        setCoordinate(p->mutable_coordinate(), 0x7D00, 0x7918, 7);
                    }),
                    "e6 00 0100 78 007d 1879 07" },
        WriterRow { "BugReportOnTheMapWithoutCoordinate", make(pp::gameclient_bug_report, [](auto *p) {
                        // Category 0 sends a coordinate even when none is set: two zero u16 and a
                        // zero byte stand in its place.
                        p->set_category(0);
                        p->set_text_2("x");
                    }),
                    "e6 00 0100 78 0000 0000 00" },
        WriterRow { "BugReportOfATypo", make(pp::gameclient_bug_report, [](auto *p) {
                        p->set_category(1);
                        p->set_text_2("x");
                        p->mutable_typo()->set_text_1("a");
                        p->mutable_typo()->set_text_2("b");
                    }),
                    "e6 01 0100 78 0100 61 0100 62" },
        WriterRow { "BugReportOtherCategory", make(pp::gameclient_bug_report, [](auto *p) {
                        p->set_category(2);
                        p->set_text_2("x");
                        // Category 2 ends after the text, so the coordinate set here is not sent.
                        setCoordinate(p->mutable_coordinate(), 1, 2, 3);
                    }),
                    "e6 02 0100 78" },
        WriterRow { "RuleViolationReportOfKindZero", reportMessage(0), "f2 00 09 0100 61 0100 62 0100 63" },
        WriterRow { "RuleViolationReportOfKindOne", reportMessage(1), "f2 01 09 0100 61 0100 62 0100 63 06000000" },
        WriterRow { "RuleViolationReportOfKindTwoEndsAfterTheSecondText", reportMessage(2), "f2 02 09 0100 61 0100 62" },
        WriterRow { "RuleViolationReportOfKindThree", reportMessage(3), "f2 03 09 0100 61 0100 62 0100 63 07000000" },
        WriterRow { "RuleViolationReportOfKindFour", reportMessage(4), "f2 04 09 0100 61 0100 62 0100 63 08000000" },
        WriterRow { "GetTextForReport", make(pp::gameclient_get_text_for_report, [](auto *p) {
                        // An inventory position is ffff, the slot as u16 and a zero byte. The slot
                        // appears again as the last byte, after the object type.
                        p->mutable_position()->mutable_inventory()->set_slot(6);
                        p->mutable_object()->set_type_id(100);
                    }),
                    "9d ffff 0600 00 6400 06" },
        WriterRow { "ClientDetails", make(pp::gameclient_client_details, [](auto *p) { p->set_text_1("Linux"); }),
                    "c1 0500 4c696e7578" }),
    RowName());

// These rows expect an error text instead of bytes. The wheel must hold exactly 36 values, so an
// empty one is refused too, and a text of 70000 characters exceeds the u16 length limit of 65535.
INSTANTIATE_TEST_SUITE_P(PreyForgeRewardsReports, RefusedTableTest,
    ::testing::Values(RefusedRow { "SkillWheelWithTooFewValues",
                          make(pp::gameclient_apply_skill_wheel, [](auto *p) { skillWheelValues(p, 35); }),
                          "skill wheel needs exactly 36 values, got 35" },
        RefusedRow { "SkillWheelWithTooManyValues",
            make(pp::gameclient_apply_skill_wheel, [](auto *p) { skillWheelValues(p, 37); }),
            "skill wheel needs exactly 36 values, got 37" },
        RefusedRow { "SkillWheelWithoutValues", make(pp::gameclient_apply_skill_wheel),
            "skill wheel needs exactly 36 values, got 0" },
        RefusedRow { "DailyRewardObjectsLongerThanTheirCount",
            make(pp::gameclient_collect_daily_reward,
                [](auto *p) {
                    // The count field is one byte, so 256 is the smallest list that no longer
                    // fits.
                    for (int object = 0; object < 256; ++object)
                        p->add_objects()->set_pick_value(1);
                }),
            "list of 256 elements does not fit a count field of at most 255" },
        RefusedRow { "QuestflagsLongerThanTheirCount",
            make(pp::gameclient_track_questflags,
                [](auto *p) {
                    for (int quest = 0; quest < 256; ++quest)
                        p->add_quest_ids(1);
                }),
            "list of 256 elements does not fit a count field of at most 255" },
        RefusedRow { "LocateNameTooLongForItsLength",
            make(pp::gameclient_update_locate_options,
                [](auto *p) { p->mutable_options()->add_removed_characters(std::string(70000, 'a')); }),
            "text of 70000 characters does not fit a length field of at most 65535" }),
    RowName());

} // namespace
} // namespace clientwriter
