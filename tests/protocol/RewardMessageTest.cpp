/*
 * Turns hand-written hex bodies of reward messages into table rows for two shared parameterised
 * suites, ServerMessageBodyTest and ServerMessageFailureTest. A body row pairs its bytes with a
 * lambda that fills the protobuf message expected from them, and a failure row pairs bytes with
 * the expected error text. The helpers wall, firstReward and kWallHead hold what several rows
 * share, so a change to one of them changes the expectation or the bytes of the rows built on it.
 * Multi-byte numbers in the bytes are little-endian, low byte first.
 */
#include "ServerMessageRows.h"
#include "proto/RewardMessages.pb.h"
#include "proto/SharedStructures.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// Fills what the wall rows have in common and returns the stored extension, so that a row can add
// to it or overwrite it. The values match kWallHead byte for byte: 01 is the shrine flag, 10000000
// is the time 16, 02 the position and 00 the notice kind. The streak length 5 stands at the end of
// a row's bytes as 0500, after whatever the streak state adds.
pp::GameserverMessageOpenRewardWall &wall(pp::GameserverMessage &m, int streakState)
{
    auto *p = m.MutableExtension(pp::gameserver_open_reward_wall);
    p->set_is_using_reward_shrine(true);
    p->set_next_reward_unlock_time(16);
    p->set_next_reward_position(2);
    p->set_notice_kind(0);
    p->set_streak_state(streakState);
    p->set_reward_streak_length(5);
    return *p;
}

// Ends with the notice kind 00, so only rows without a notice can start from it. The row with a
// notice spells out the same bytes with 02 in the last place.
const std::string kWallHead = "e2"
                              "01"
                              "10000000"
                              "02"
                              "00";

// Appends a new reward set on every call, so a row calls it once and reaches the same set again
// through mutable_reward_sets(0). The value 9 it sets is the 09 that closes such a row's bytes.
pp::DailyReward &firstReward(pp::GameserverMessage &m)
{
    auto *p = m.MutableExtension(pp::gameserver_daily_reward_basic);
    p->set_basic_value_3(9);
    return *p->add_reward_sets()->mutable_first_reward();
}

const TMessageRow kRewardRows[] = {
    { "RestingArea",
        "a9"
        "01"
        "00" +
            text16("Rest"),
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_resting_area_state);
            p->set_in_resting_area(true);
            p->set_has_bonus(false);
            p->set_bonus_text("Rest");
        } },
    { "CollectionState",
        "de"
        "01",
        [](pp::GameserverMessage &m) {
            m.MutableExtension(pp::gameserver_daily_reward_collection_state)->set_ready_to_collect(true);
        } },
    { "WallWithoutNoticeOrStreak",
        kWallHead +
            "00"
            "0500",
        [](pp::GameserverMessage &m) { wall(m, 0); } },
    { "WallWithNoticeAndExpiredStreak",
        "e2"
        "01"
        "10000000"
        "02"
        "02" +
            text16("Hi") +
            "01"
            "0300"
            "0500",
        [](pp::GameserverMessage &m) {
            // Streak state 1 puts the jokers needed, 0300, between the state and the streak
            // length. Notice kind 2 is followed by its text, where kind 0 has none.
            auto &p = wall(m, 1);
            p.set_notice_kind(2);
            p.set_notice_text("Hi");
            p.set_jokers_needed(3);
        } },
    { "WallWithRunningStreak",
        kWallHead +
            "02"
            "20000000"
            "0100"
            "0500",
        [](pp::GameserverMessage &m) {
            // State 2 adds two fields ahead of the streak length: the end time 20000000, which is
            // 32, and the jokers 0100. States 0 and 3 add neither.
            auto &p = wall(m, 2);
            p.set_streak_end_time(32);
            p.set_jokers_needed(1);
        } },
    { "WallWithFrozenStreak",
        kWallHead +
            "03"
            "0500",
        [](pp::GameserverMessage &m) { wall(m, 3); } },
    { "CloseWall", "e3",
        [](pp::GameserverMessage &m) { m.MutableExtension(pp::gameserver_close_reward_wall); } },
    // Two rewards per day; the second of these is a fixed reward whose
    // amounts add up per element kind.
    { "PickAndFixedRewards",
        "e4"
        "01"
        "01"
        "02"
        "01"
        "c800" +
            text16("Ring") +
            "03000000"
            "02"
            "04"
            "02"
            "05"
            "02"
            "07"
            "03"
            "2c01"
            "01" +
            "c900" + text16("Axe") +
            "04"
            "01" +
            text16("Bonus") +
            "0a"
            "09",
        [](pp::GameserverMessage &m) {
            auto *p = m.MutableExtension(pp::gameserver_daily_reward_basic);
            p->set_basic_value_3(9);
            auto *pSet = p->add_reward_sets();
            auto *pFirst = pSet->mutable_first_reward();
            pFirst->set_reward_kind(1);
            pFirst->set_pick_count(2);
            auto *pPick = pFirst->add_objects();
            pPick->mutable_object()->set_type_id(200);
            pPick->set_name("Ring");
            pPick->set_pick_value(3);
            auto *pSecond = pSet->mutable_second_reward();
            pSecond->set_reward_kind(2);
            // The bytes list four elements here. The two of kind 02 carry 05 and 07, which add up
            // to 12; the one of kind 03 carries 2c01, which is 300; the one of kind 01 is the axe,
            // type c900, which is 201.
            pSecond->set_kind_2_total(12);
            pSecond->set_kind_3_total(300);
            auto *pFixed = pSecond->add_objects();
            pFixed->mutable_object()->set_type_id(201);
            pFixed->set_name("Axe");
            pFixed->set_count(4);
            auto *pBonus = p->add_resting_area_bonuses();
            pBonus->set_name("Bonus");
            pBonus->set_needed_streak_length(10);
        } },
    { "FixedRewardWithoutElementsHasZeroTotals",
        "e4"
        "01"
        "02"
        "00"
        "01"
        "00"
        "00"
        "00"
        "09",
        [](pp::GameserverMessage &m) {
            auto &p = firstReward(m);
            p.set_reward_kind(2);
            // Both totals are set to 0 explicitly, although the element count in the bytes is 00:
            // a protobuf field set to zero can be told from one never set.
            p.set_kind_2_total(0);
            p.set_kind_3_total(0);
            auto *pSecond = m.MutableExtension(pp::gameserver_daily_reward_basic)
                                ->mutable_reward_sets(0)
                                ->mutable_second_reward();
            pSecond->set_reward_kind(1);
            pSecond->set_pick_count(0);
        } },
    { "History",
        "e5"
        "01"
        "10000000"
        "02" +
            text16("Day") + "0700",
        [](pp::GameserverMessage &m) {
            auto *pEntry = m.MutableExtension(pp::gameserver_daily_reward_history)->add_entries();
            // Traced through the bytes: 10000000 is the timestamp 16, 02 the entry kind, then the
            // text, and 0700 the streak length 7.
            pEntry->set_timestamp(16);
            pEntry->set_entry_kind(2);
            pEntry->set_description("Day");
            pEntry->set_new_streak_length(7);
        } },
};

INSTANTIATE_TEST_SUITE_P(Rewards, ServerMessageBodyTest, ::testing::ValuesIn(kRewardRows));

// The unknown value is one past the kinds the rows above use: notice kind 3, reward kind 3 and
// element kind 4. Streak state 5 lies beyond the states 0 to 3. The number in the expected text is
// that same byte.
const TFailureRow kRewardFailures[] = {
    { "NoticeKind",
        "e2"
        "01"
        "10000000"
        "02"
        "03",
        "unknown reward wall notice kind 3" },
    { "StreakState",
        kWallHead +
            "05"
            "0500",
        "unknown reward streak state 5" },
    { "RewardKind",
        "e4"
        "01"
        "03",
        "unknown daily reward kind 3" },
    { "FixedRewardElementKind",
        "e4"
        "01"
        "02"
        "01"
        "04",
        "unknown daily reward element kind 4" },
};

INSTANTIATE_TEST_SUITE_P(Rewards, ServerMessageFailureTest, ::testing::ValuesIn(kRewardFailures));

} // namespace
