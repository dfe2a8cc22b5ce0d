/*
 * Covers the lists beside the wheel: the preset model, the helpers that join and sort rows, and
 * the builders that turn a wheel into summary rows. The helpers are tested on handmade rows,
 * reduced by labels() to plain strings so that order and separators can be compared at once. The
 * builders are given wheels whose slots are mostly looked up in StandardGridConfiguration, so
 * these tests depend on dedication and perk numbers more than on slot positions. Row positions
 * matter throughout: the stat rows are read by index.
 */
#include "skillwheel/view/SkillWheelSummaries.h"

#include "SkillWheelViewRig.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace skillwheel {
namespace {

using test::wheelWith;

TEffectInfo row(const char *label)
{
    return { QString::fromLatin1(label), {}, {}, {}, false };
}

// Separators turn into "|", so one string list shows both the row order and where the sections
// part.
QStringList labels(const TEffectInfoList &rows)
{
    QStringList result;
    for (const auto &entry : rows)
        result << (entry.isSeparator ? QStringLiteral("|") : entry.label);
    return result;
}

// The first slot of a dedication type for a vocation.
std::vector<int> slotsOfDedication(int type, int vocation)
{
    // Collects every matching slot in ascending order; a caller that needs just one takes front().
    std::vector<int> found;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (StandardGridConfiguration.getSlotDedicationType(slot, vocation) == type)
            found.push_back(slot);
    }
    return found;
}

TEST(SkillWheelInfoModels, PresetRowsShowThePointsLeftOfTheTotal)
{
    TPresetInfoModel model;
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Set while the model is still empty: the total must be stored without a dataChanged, which
    // would name rows that do not exist.
    model.setTotalSkillPoints(10);
    EXPECT_EQ(changed.count(), 0) << "no rows to change";
    model.setElements({ { QStringLiteral("a"), wheelWith({ { 14, 50 } }) }, { QStringLiteral("b"), {} } });
    model.setTotalSkillPoints(50);
    // The spy has counted since the start, so setElements and the second total together may give
    // one signal only.
    EXPECT_EQ(changed.count(), 1);
    const auto available = [&model](int row) {
        return model.data(model.index(row), TPresetInfoModel::AvailablePointsRole).toInt();
    };
    EXPECT_EQ(available(0), 0);
    EXPECT_EQ(available(1), 50);
    model.setTotalSkillPoints(20);
    // 20 - 50: a preset that costs more than the total shows a negative rest and is not held at 0.
    EXPECT_EQ(available(0), -30);
    EXPECT_EQ(model.data(model.index(0), model.nameEnumValue()).toString(), QStringLiteral("a"));
    // Two rows exist, so index 2 lies past the end; it and the unknown role below must both give
    // an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(2), TPresetInfoModel::NameRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), 300).isValid());
}

// A separator needs rows on both sides. The empty first section leaves the list empty, "a" then
// goes in without one, the second empty section adds nothing, and only "b" and "c" bring a "|"
// ahead of them.
TEST(SkillWheelInfoModels, SectionsArePartedOnlyBetweenRows)
{
    TEffectInfoList rows;
    appendSummarySection(rows, {});
    appendSummarySection(rows, { row("a") });
    appendSummarySection(rows, {});
    appendSummarySection(rows, { row("b"), row("c") });
    EXPECT_EQ(labels(rows), QStringList({ "a", "|", "b", "c" }));
}

TEST(SkillWheelInfoModels, StatRowsComeFirstInTheirOrder)
{
    TEffectInfoList rows { row("Zeal"), row("mitigation"), row("mana"), row("Armour"), row("capacity"),
        row("hit_points") };
    // Carries a long and a short text parted by U+009C, the mark Qt uses between length variants
    // of a string. The rank has to be found in spite of the tail, or the row would sink among the
    // unranked ones.
    rows[1].label = QStringLiteral("mitigation_multiplier") + QChar(0x009C) +
        QStringLiteral("mitigation_multiplier_short");
    sortByStatRank(rows);
    EXPECT_EQ(labels(rows).mid(0, 3), QStringList({ "hit_points", "mana", "capacity" }));
    EXPECT_TRUE(rows[3].label.startsWith(QStringLiteral("mitigation_multiplier")));
    // Labels without a rank follow the four stats in alphabetical order.
    EXPECT_EQ(labels(rows).mid(4), QStringList({ "Armour", "Zeal" }));
}

// Compared character by character, "a10" would come before "a9", as '1' is less than '9'.
TEST(SkillWheelInfoModels, PresetsSortByNameWithNumbersAsNumbers)
{
    std::vector<TPresetInfo> presets { { QStringLiteral("b"), {} }, { QStringLiteral("A"), {} },
        { QStringLiteral("a10"), {} }, { QStringLiteral("a9"), {} } };
    sortPresets(presets);
    QStringList names;
    for (const auto &preset : presets)
        names << preset.name;
    EXPECT_EQ(names, QStringList({ "A", "a9", "a10", "b" }));
}

struct TMitigationCase {
    int points;
    const char *text;
};

class TMitigationTest : public ::testing::TestWithParam<TMitigationCase> { };

// Spreads the points over the mitigation slots, filling each to its maximum before going on to the
// next, and reads the fourth stat row.
TEST_P(TMitigationTest, SmallSummaryTruncatesTheSinglePrecisionProduct)
{
    const auto mitigationSlots = slotsOfDedication(4, 0);
    ASSERT_FALSE(mitigationSlots.empty());
    TSkillWheelData wheel;
    int left = GetParam().points;
    for (const int slot : mitigationSlots) {
        const int points = std::min(left, StandardGridConfiguration.getSlotMaxPoints(slot));
        wheel.slotPoints[static_cast<std::size_t>(slot)] = points;
        left -= points;
    }
    // Points left over would mean the slots cannot hold this case, and the text below would then
    // be compared with a smaller sum.
    ASSERT_EQ(left, 0);
    const TEffectInfoList rows = buildSmallPerkSummary(wheel);
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_EQ(rows[3].effect, QString::fromLatin1(GetParam().text));
    EXPECT_EQ(rows[3].additionalInfo, QStringLiteral("skill_wheel_dialog_mitigation_perk_info"));
}

// Each point is worth 0.03%. For 10 points the float product lies just under 0.30, so cutting
// after two decimals gives 0.29% where rounding would give 0.30%. For 7 points the result is still
// 0.21%, and zero is written without decimals.
INSTANTIATE_TEST_SUITE_P(SkillWheelSummaries, TMitigationTest,
    ::testing::Values(TMitigationCase { 0, "0%" }, TMitigationCase { 100, "3.00%" },
        TMitigationCase { 10, "0.29%" }, TMitigationCase { 7, "0.21%" }));

// The 10 points on the shared slot count for both stats, the 5 on the other for hit points only:
// (10 + 5) * 3 = 45 hit points and 10 * 1 = 10 mana.
TEST(SkillWheelSummaries, HitPointsAndManaCountTheSharedSlots)
{
    const auto shared = slotsOfDedication(2, 0);
    const auto hitPoints = slotsOfDedication(0, 0);
    ASSERT_FALSE(shared.empty());
    ASSERT_FALSE(hitPoints.empty());
    TSkillWheelData wheel;
    wheel.slotPoints[static_cast<std::size_t>(shared.front())] = 10;
    wheel.slotPoints[static_cast<std::size_t>(hitPoints.front())] = 5;
    const TEffectInfoList rows = buildSmallPerkSummary(wheel);
    EXPECT_EQ(rows[0].label, QStringLiteral("hit_points"));
    EXPECT_EQ(rows[0].effect, QStringLiteral("+45"));
    EXPECT_EQ(rows[1].effect, QStringLiteral("+10"));
}

// Stats and large perks keep their rows at a value of zero, while medium perks and vessels have
// none to list. The full list must then not end in a separator for those empty sections.
TEST(SkillWheelSummaries, EmptyWheelStillListsItsStatsAndLargePerks)
{
    const TSkillWheelData wheel;
    const TModGrades grades;
    const TSkillWheelBonusSummary bonuses = evaluateSkillWheelBonuses(wheel, grades);
    EXPECT_EQ(buildSmallPerkSummary(wheel).size(), 4U);
    const TEffectInfoList large = buildLargePerkSummary(wheel, grades);
    ASSERT_EQ(large.size(), 5U);
    EXPECT_EQ(large[0].label, QStringLiteral("damage_and_healing"));
    EXPECT_EQ(large[0].effect, QStringLiteral("+0"));
    EXPECT_TRUE(buildMediumPerkSummary(wheel).empty());
    EXPECT_TRUE(buildVesselsSummary(bonuses).empty());
    const TEffectInfoList full = buildFullSummary(wheel, grades, bonuses);
    ASSERT_GE(full.size(), 4U);
    EXPECT_EQ(full[0].label, QStringLiteral("hit_points"));
    EXPECT_FALSE(full.back().isSeparator);
}

TEST(SkillWheelSummaries, FullListPartsStatsPassivePerksAndLargePerks)
{
    TSkillWheelData wheel = wheelWith({ { 14, 50 }, { 15, 50 }, { 20, 50 }, { 21, 50 } });
    int passiveSlot = -1;
    // Searches for a slot whose conviction is one of the accepted perk numbers, so the test does
    // not rely on one fixed position. The first hit is enough; the assertion after the loop stops
    // the test if there is none, before -1 is used as an index.
    for (const int slot : { 8, 9, 13, 16, 19, 22, 26, 27 }) {
        const int perk = StandardGridConfiguration.getSlotConvictionPerk(slot, 0);
        if (perk == 7 || perk == 8 || perk == 9 || perk == 23 || perk == 28) {
            passiveSlot = slot;
            break;
        }
    }
    ASSERT_GE(passiveSlot, 0);
    // Filled to the maximum so that buildPassivePerkSummaryRows has a row to give; at(0) below
    // relies on it.
    wheel.slotPoints[static_cast<std::size_t>(passiveSlot)] =
        StandardGridConfiguration.getSlotMaxPoints(passiveSlot);
    const TModGrades grades;
    const TEffectInfoList full = buildFullSummary(wheel, grades, evaluateSkillWheelBonuses(wheel, grades));
    const QStringList rows = labels(full);
    const QString passiveName = buildPassivePerkSummaryRows(wheel).at(0).label;
    // indexOf gives -1 when there is no separator, which the check for at least 4 catches as well.
    const int firstSeparator = rows.indexOf(QStringLiteral("|"));
    EXPECT_EQ(rows.at(0), QStringLiteral("hit_points"));
    EXPECT_GE(firstSeparator, 4) << "the four stat rows come first";
    EXPECT_EQ(rows.indexOf(passiveName), firstSeparator + 1);
    // With one passive perk its section is a single row, so the next separator follows directly.
    EXPECT_EQ(rows.at(rows.indexOf(passiveName) + 1), QStringLiteral("|"));
    EXPECT_NE(rows.last(), QStringLiteral("|"));
}

} // namespace
} // namespace skillwheel
