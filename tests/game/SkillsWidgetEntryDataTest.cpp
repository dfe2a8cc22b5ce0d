/*
 * Checks the entry object behind a row of the skills widget: when its progress bar shows, which
 * caption it gets and which setters emit the changed signal. The kind decides whether a bar is
 * possible, and an enabled flag decides whether it shows. Kind and separator type together choose
 * the caption at construction. The signal counts matter because some setters announce a repeated
 * value and others stay silent.
 */
#include "game/skills/TSkillsWidgetEntryData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <limits>

namespace {

using dravo::game::TSkillsWidgetEntryData;

TEST(SkillsWidgetEntryDataTest, OnlyKindsWithABarShowItWhenEnabled)
{
    TSkillsWidgetEntryData level(TSkillsWidgetEntryData::LEVEL);
    QSignalSpy changed(&level, &TSkillsWidgetEntryData::changed);
    // The bar starts disabled, even for a kind that has one.
    EXPECT_FALSE(level.isProgressBarVisible());
    level.setProgressBarEnabled(true);
    EXPECT_TRUE(level.isProgressBarVisible());
    EXPECT_EQ(changed.count(), 1);

    TSkillsWidgetEntryData capacity(TSkillsWidgetEntryData::CAPACITY);
    capacity.setProgressBarEnabled(true);
    // The flag alone is not enough: a kind without a bar stays without one.
    EXPECT_FALSE(capacity.isProgressBarVisible());

    for (const int kind : { 2, 4, 10, 11, 12, 13, 14, 15, 16, 19, 20 }) {
        TSkillsWidgetEntryData entry(kind);
        entry.setProgressBarEnabled(true);
        EXPECT_TRUE(entry.isProgressBarVisible()) << kind;
    }
}

struct CaptionCase {
    int kind;
    TSkillsWidgetEntryData::ESeparatorType separator;
    const char *caption;
};

class SkillsWidgetCaptionTest : public ::testing::TestWithParam<CaptionCase> { };

TEST_P(SkillsWidgetCaptionTest, CaptionFollowsKindAndRowType)
{
    const CaptionCase &row = GetParam();
    // Decoding as UTF-8 turns the two bytes c2 9c in the experience row into the single character
    // U+009C, which Qt uses to separate longer and shorter variants of a text.
    EXPECT_EQ(TSkillsWidgetEntryData(row.kind, row.separator).getCaption(), QString::fromUtf8(row.caption));
}

// Kind 21 shows that the row type counts: a caption row gets the heading, a plain row the subentry
// prefix. Kinds without a caption, such as 5, 9 and 40, fall back to the dummy text. The
// experience literal is split after the escape because the following letter e would otherwise be
// read as another hex digit.
INSTANTIATE_TEST_SUITE_P(Kinds, SkillsWidgetCaptionTest,
    ::testing::Values(CaptionCase { 21, TSkillsWidgetEntryData::CAPTION, "critical_hit_caption:" },
        CaptionCase { 21, TSkillsWidgetEntryData::NONE, "subentry_prefix" },
        CaptionCase { 1, TSkillsWidgetEntryData::NONE,
            "experience\xc2\x9c"
            "experience_short" },
        CaptionCase { 30, TSkillsWidgetEntryData::SEPARATOR, "magic_shield_capacity_bonus_caption" },
        CaptionCase { 34, TSkillsWidgetEntryData::CAPTION, "perfect_shot_extra_damage_caption" },
        CaptionCase { 9, TSkillsWidgetEntryData::BIGGER_SPACE, "dummy_unknown" },
        CaptionCase { 5, TSkillsWidgetEntryData::NONE, "dummy_unknown" },
        CaptionCase { 40, TSkillsWidgetEntryData::NONE, "dummy_unknown" },
        CaptionCase { 37, TSkillsWidgetEntryData::NONE, "damage_reflection_amount" }));

TEST(SkillsWidgetEntryDataTest, SettersAnnounceRealChangesOnlyExceptIconAndVisibility)
{
    TSkillsWidgetEntryData entry(TSkillsWidgetEntryData::SPEED);
    QSignalSpy changed(&entry, &TSkillsWidgetEntryData::changed);
    entry.setValueString("220");
    entry.setValueString("220");
    // The second call sets an equal text and is not announced.
    EXPECT_EQ(changed.count(), 1);
    entry.setIconSource("image://skills-icons/1");
    entry.setIconSource("image://skills-icons/1");
    // The icon setter does not compare, so both calls count: 1 + 2 = 3.
    EXPECT_EQ(changed.count(), 3);
    entry.setEntryVisible(true);
    EXPECT_EQ(changed.count(), 4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is unequal to itself, so setting it twice counts as two changes and takes the count from
    // 4 to 6.
    entry.setProgressBarValue(nan);
    entry.setProgressBarValue(nan);
    EXPECT_EQ(changed.count(), 6);
    // No signal, as a new entry's color already equals an invalid QColor.
    entry.setProgressBarColor(QColor());
    EXPECT_EQ(changed.count(), 6);
    entry.setValueStringColor(TSkillsWidgetEntryData::MODIFIER_POSITIVE);
    EXPECT_EQ(entry.property("valueStringColor").toInt(), TSkillsWidgetEntryData::MODIFIER_POSITIVE);

    TSkillsWidgetEntryData made;
    // The default constructor also yields kind 1 but leaves the caption empty, unlike the same
    // kind built with a separator type above.
    EXPECT_EQ(made.getKind(), 1);
    EXPECT_TRUE(made.getCaption().isEmpty());
    EXPECT_TRUE(made.isEntryVisible());
}

} // namespace
