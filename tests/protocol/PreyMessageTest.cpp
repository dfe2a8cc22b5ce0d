/*
 * Pairs hex bodies of prey and hunting task messages with functions that fill the protobuf message
 * a body stands for, and hands both to the parameterised tests MessageBodyTest and
 * RejectedBodyTest. The first byte of a body is the opcode, and wider numbers are little-endian.
 * The state byte decides which fields follow and in which order, so the prey rows go through
 * states 0 to 6. The helpers fill what rows share and return the extension, to which a row adds
 * its own fields.
 */
#include "MessageBodyCases.h"
#include "proto/PreyMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// MutableExtension creates the extension on first use. The message owns it, so the pointer is good
// only while m lives.
pp::GameserverMessagePreyData *preyData(pp::GameserverMessage &m, unsigned slot, int state)
{
    auto *p = m.MutableExtension(pp::gameserver_prey_data);
    p->set_slot(slot);
    p->set_state(state);
    return p;
}

// Slot 0, the given state, and trailing values 7 and 0.
pp::GameserverMessagePreyData *preyDataOfSlotZero(pp::GameserverMessage &m, int state)
{
    auto *p = preyData(m, 0, state);
    p->set_value_9(7);
    // In proto2 a field set to 0 is present and gets serialized, so it is not the same as one left
    // unset.
    p->set_value_10(0);
    return p;
}

// These three values take 1, 2 and 1 bytes: 03, 0400, 05. Their place depends on the state: after
// the creature in state 2, but ahead of the list in states 4 and 6.
void selection(pp::GameserverMessagePreyData *p)
{
    p->set_value_5(3);
    p->set_value_6(4);
    p->set_value_7(5);
}

pp::GameserverMessagePreyHuntingTaskData *taskData(pp::GameserverMessage &m, int state)
{
    auto *p = m.MutableExtension(pp::gameserver_prey_hunting_task_data);
    p->set_slot(1);
    p->set_state(state);
    p->set_value_9(9);
    return p;
}

// Adjacent string literals join into one hex string, so the line breaks only mark the fields.
// SlotLocked reads as opcode e8, slot 1, state 0, the one-byte value_3, then value_9 as four bytes
// and value_10 as one.
INSTANTIATE_TEST_SUITE_P(Prey, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "SlotLocked",
                          "e8"
                          "01"
                          "00"
                          "01"
                          "05000000"
                          "02",
                          [](pp::GameserverMessage &m) {
                              auto *p = preyData(m, 1, 0);
                              p->set_value_3(1);
                              p->set_value_9(5);
                              p->set_value_10(2);
                          } },
        MessageBodyRow { "SlotWithOnlyTheFixedParts",
            "e8"
            "01"
            "01"
            "05000000"
            "02",
            [](pp::GameserverMessage &m) {
                auto *p = preyData(m, 1, 1);
                p->set_value_9(5);
                p->set_value_10(2);
            } },
        MessageBodyRow { "SlotWithOneCreature",
            "e8"
            "00"
            "02"
            "0100"
            "61"
            "0000"
            "0000"
            "03"
            "0400"
            "05"
            "0600"
            "07000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = preyDataOfSlotZero(m, 2);
                // State 2 holds a single creature and has no count byte: 0100 is already the
                // length of the name and 61 its letter a. The lists of states 3 and 4 do start
                // with a one-byte count.
                auto *creature = p->add_names_and_outfits();
                creature->set_name("a");
                // With look type 0 the outfit has just two more bytes, 0000. Look type 128 in the
                // state 4 row is followed by five.
                creature->mutable_outfit()->set_look_type(0);
                selection(p);
                p->set_value_8(6);
            } },
        MessageBodyRow { "SlotWithAnEmptyList",
            "e8"
            "00"
            "03"
            "00"
            "07000000"
            "00",
            [](pp::GameserverMessage &m) { preyDataOfSlotZero(m, 3); } },
        MessageBodyRow { "SlotSelectionThenCreatures",
            "e8"
            "00"
            "04"
            "03"
            "0400"
            "05"
            "01"
            "0100"
            "62"
            "8000"
            "00000000"
            "00"
            "07000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = preyDataOfSlotZero(m, 4);
                selection(p);
                auto *creature = p->add_names_and_outfits();
                creature->set_name("b");
                creature->mutable_outfit()->set_look_type(128);
            } },
        MessageBodyRow { "SlotWithRaces",
            "e8"
            "00"
            "05"
            "0200"
            "0a00"
            "0b00"
            "07000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = preyDataOfSlotZero(m, 5);
                // Race lists are counted with two bytes, unlike the creature lists: 0200, then 10
                // as 0a00 and 11 as 0b00.
                p->add_values_11(10);
                p->add_values_11(11);
            } },
        MessageBodyRow { "SlotSelectionThenRaces",
            "e8"
            "00"
            "06"
            "03"
            "0400"
            "05"
            "0100"
            "0a00"
            "07000000"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = preyDataOfSlotZero(m, 6);
                selection(p);
                p->add_values_11(10);
            } },
        MessageBodyRow { "TimeLeft",
            "e7"
            "01"
            "2c01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_prey_time_left);
                p->set_slot(1);
                // 300 is 0x012c, and the low byte comes first: 2c01.
                p->set_time_left(300);
            } },
        MessageBodyRow { "Prices",
            "e9"
            "01000000"
            "02"
            "03"
            "04000000"
            "05000000"
            "06"
            "07",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_prey_prices);
                // The seven numbers differ, so two swapped fields would change the result. Their
                // widths are 4, 1, 1, 4, 4, 1 and 1 bytes.
                p->set_value_1(1);
                p->set_value_2(2);
                p->set_value_3(3);
                p->set_value_4(4);
                p->set_value_5(5);
                p->set_value_6(6);
                p->set_value_7(7);
            } },
        MessageBodyRow { "HuntingTaskBaseData",
            "ba"
            "0100"
            "0a00"
            "02"
            "01"
            "03"
            "04"
            "0500"
            "0600"
            "0700"
            "0800",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_prey_hunting_task_base_data);
                auto *race = p->add_races();
                race->set_race_id(10);
                race->set_difficulty(2);
                auto *rating = p->add_ratings();
                rating->set_difficulty(3);
                rating->set_value_2(4);
                rating->mutable_reward_3()->set_value_1(5);
                rating->mutable_reward_3()->set_value_2(6);
                rating->mutable_reward_4()->set_value_1(7);
                rating->mutable_reward_4()->set_value_2(8);
            } },
        MessageBodyRow { "HuntingTaskBaseDataWithoutRatings",
            "ba"
            "0000"
            "00",
            [](pp::GameserverMessage &m) {
                // The call alone matters: it makes the empty extension present, which is what two
                // zero counts must give.
                m.MutableExtension(pp::gameserver_prey_hunting_task_base_data);
            } },
        MessageBodyRow { "HuntingTaskLocked",
            "bb"
            "01"
            "00"
            "01"
            "09000000",
            [](pp::GameserverMessage &m) { taskData(m, 0)->set_value_3(1); } },
        MessageBodyRow { "HuntingTaskRaces",
            "bb"
            "01"
            "02"
            "0100"
            "0a00"
            "01"
            "09000000",
            [](pp::GameserverMessage &m) {
                // Here the race list has a two-byte count, and an unlocked byte follows the race
                // id.
                auto *race = taskData(m, 2)->add_races();
                race->set_race_id(10);
                race->set_unlocked(true);
            } },
        // The chosen race is a one-element list with an explicit lock state.
        MessageBodyRow { "HuntingTaskActive",
            "bb"
            "01"
            "04"
            "0a00"
            "01"
            "0700"
            "0600"
            "08"
            "09000000",
            [](pp::GameserverMessage &m) {
                auto *p = taskData(m, 4);
                auto *race = p->add_races();
                race->set_race_id(10);
                // No byte stands for this false: the id 0a00 is followed directly by flag_5.
                race->set_unlocked(false);
                p->set_flag_5(true);
                // On the wire value_7 comes ahead of value_6: 0700, then 0600.
                p->set_value_7(7);
                p->set_value_6(6);
                p->set_value_8(8);
            } }));

// Both bodies go on after the state byte, so it is the state that stops the reading and not a lack
// of bytes. The error text names that state in decimal.
INSTANTIATE_TEST_SUITE_P(Prey, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "SlotStateBeyondTheKnownOnes",
                          "e8"
                          "00"
                          "07"
                          "00000000"
                          "00",
                          "unknown prey slot state 7" },
        RejectedBodyRow { "HuntingTaskStateBeyondTheKnownOnes",
            "bb"
            "01"
            "06"
            "00000000",
            "unknown hunting task slot state 6" }));

} // namespace
