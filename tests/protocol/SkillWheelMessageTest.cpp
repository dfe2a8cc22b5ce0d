/*
 * Feeds table rows to the shared body tests for the skill wheel, gem, news, hint, screenshot and
 * report-text messages. A row pairs a hex body, which opens with a one-byte message code, with a
 * lambda that fills the matching protobuf message through an extension. wheel() and gem() fill the
 * parts that several rows share, so a lambda adds just what sets its row apart. A second table
 * holds a body that is rejected, with the error text expected for it.
 */
#include "MessageBodyCases.h"
#include "proto/MiscellaneousMessages.pb.h"

namespace {

namespace pp = dravo::protobuf::protocol;

// The 36 tiles of the wheel's grid, every one 7 or every one 0.
#define TILES_OF_SEVEN                                                                                       \
    "070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007000700070007" \
    "000700070007000700070007000700070007000700"
// Both tile macros are plain string literals, so they join the literals beside them without an
// operator. A tile takes two bytes, low byte first.
#define TILES_OF_ZERO                                                                                        \
    "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000" \
    "000000000000000000000000000000000000000000"

// Fills the fixed part of a present wheel. The grid has no count in the body, so the number of
// tiles must stay at 36. value2 and vocation take one byte each, value4 and value5 two: 2, 3, 4, 5
// become 02 03 0400 0500. The lists behind the grid stay empty until the caller adds to them
// through the returned pointer, which belongs to the message.
pp::GameserverMessageSkillWheel *wheel(
    pp::GameserverMessage &m, unsigned tile, int value2, int vocation, unsigned value4, unsigned value5)
{
    auto *p = m.MutableExtension(pp::gameserver_skill_wheel);
    p->set_value_1(1);
    p->set_value_2(value2);
    p->set_vocation(vocation);
    p->set_value_4(value4);
    p->set_value_5(value5);
    for (int i = 0; i < 36; ++i) {
        p->add_grid_tile_values(tile);
    }
    return p;
}

// Sets the fields that gems of kinds 0, 1 and 2 share. The caller adds the rest by kind: nothing
// for 0, value_6 for 1, value_6 and value_7 for 2.
pp::Gem *gem(
    pp::GameserverMessageSkillWheel *p, unsigned id, bool flag, int value3, int kind, unsigned value5)
{
    auto *g = p->add_gems();
    g->set_gem_id(id);
    g->set_flag_2(flag);
    g->set_value_3(value3);
    g->set_value_4(kind);
    g->set_value_5(value5);
    return g;
}

INSTANTIATE_TEST_SUITE_P(SkillWheelAndNews, MessageBodyTest,
    ::testing::Values(MessageBodyRow { "SkillWheelAbsent",
                          "5f"
                          "01000000"
                          "00",
                          [](pp::GameserverMessage &m) {
                              // With value_1 alone, the body ends in 00 where the full rows have
                              // 01 and go on.
                              m.MutableExtension(pp::gameserver_skill_wheel)->set_value_1(1);
                          } },
        MessageBodyRow { "SkillWheelWithEmptyLists",
            "5f"
            "01000000"
            "01"
            "02"
            "03"
            "0400"
            "0500" TILES_OF_SEVEN "0000"
            "00"
            "0000"
            "00"
            "00",
            [](pp::GameserverMessage &m) { wheel(m, 7, 2, 3, 4, 5); } },
        // Each gem kind carries one more byte than the one before.
        MessageBodyRow { "SkillWheelWithGemsAndMods",
            "5f"
            "01000000"
            "01"
            "00"
            "00"
            "0000"
            "0000" TILES_OF_ZERO "0100"
            "0a00"
            "01"
            "0b00"
            "0300"
            "0100"
            "01"
            "02"
            "00"
            "03"
            "0200"
            "00"
            "01"
            "01"
            "04"
            "05"
            "0300"
            "00"
            "00"
            "02"
            "06"
            "07"
            "08"
            "01"
            "04"
            "02"
            "00",
            [](pp::GameserverMessage &m) {
                auto *p = wheel(m, 0, 0, 0, 0, 0);
                // The two lists count differently: values_7 has a two-byte count, 0100, and
                // values_8 a one-byte count, 01. Their elements take two bytes in both.
                p->add_values_7(10);
                p->add_values_8(11);
                gem(p, 1, true, 2, 0, 3);
                gem(p, 2, false, 1, 1, 4)->set_value_6(5);
                auto *last = gem(p, 3, false, 0, 2, 6);
                last->set_value_6(7);
                last->set_value_7(8);
                auto *mod = p->add_mods_10();
                mod->set_mod_id(4);
                mod->set_grade(2);
            } },
        MessageBodyRow { "GemRevealed",
            "c5"
            "0500",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_gem_atelier_gem_revealed)->set_gem_id(5);
            } },
        MessageBodyRow { "ShowGameNews",
            "98"
            "01000000"
            "01",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_show_game_news);
                p->set_value_1(1);
                p->set_flag_2(true);
            } },
        MessageBodyRow { "TutorialHint",
            "dc"
            "05",
            [](pp::GameserverMessage &m) {
                m.MutableExtension(pp::gameserver_tutorial_hint)->set_hint_id(5);
            } },
        MessageBodyRow { "ScreenshotEventOutOfRangeKeptAsRead",
            "75"
            "0e",
            [](pp::GameserverMessage &m) {
                // 14 arrives as 0e and is stored unchanged instead of being refused.
                m.MutableExtension(pp::gameserver_screenshot_event)->set_event(14);
            } },
        MessageBodyRow { "TextForReport",
            "81"
            "01000000"
            "0100"
            "61"
            "0000",
            [](pp::GameserverMessage &m) {
                auto *p = m.MutableExtension(pp::gameserver_text_for_report);
                p->set_value_1(1);
                // A two-byte length precedes each text, so "a" is 0100 61 and the empty text is
                // still 0000.
                p->set_text_2("a");
                p->set_text_3("");
            } }));

// The single gem has id 1 and kind 3, one past the highest kind used above. A gem's length depends
// on its kind, so an unknown kind leaves no way to tell where the gem ends.
INSTANTIATE_TEST_SUITE_P(SkillWheelAndNews, RejectedBodyTest,
    ::testing::Values(RejectedBodyRow { "GemKindBeyondTheKnownOnes",
        "5f"
        "01000000"
        "01"
        "00"
        "00"
        "0000"
        "0000" TILES_OF_ZERO "0000"
        "00"
        "0100"
        "0100"
        "00"
        "00"
        "03"
        "00"
        "00",
        "unknown gem kind 3" }));

} // namespace
