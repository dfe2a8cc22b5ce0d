/*
 * Checks the texts, colours and bar values that TSkillsWidgetEntryUpdater derives from player
 * data. Some tests call its static build functions, which return the content directly; others let
 * an updater write into an entry and read the entry afterwards. Reusing one entry over several
 * updates is deliberate, as it shows whether a value or colour from the previous update is left
 * behind. The numbers in the expected texts can be worked out from the player data set just
 * before.
 */
#include "PanelTestTranslator.h"
#include "game/player/TPlayerData.h"
#include "game/skills/TSkillsWidgetEntryData.h"
#include "game/view/skills/TSkillsWidgetEntryUpdater.h"
#include "shared/experience/IExperiencePerHourProvider.h"
#include "shared/experience/TExperienceGainChangeTracker.h"
#include "shared/experience/TNullExperiencePerHourProvider.h"
#include "shared/textformatting/DurationFormatting.h"

#include <gtest/gtest.h>

namespace {

using dravo::game::TPlayerData;
using dravo::game::TSkillsWidgetEntryData;
using dravo::game::TSkillsWidgetEntryUpdater;
using Entry = TSkillsWidgetEntryData;

// Reports two fixed rates, so the time to the next level comes out the same on each run. The two
// values are not derived from each other, so a caller has to pass a matching pair.
class TFixedExperienceRate : public dravo::cyclopedia::IExperiencePerHourProvider {
public:
    TFixedExperienceRate(double perHour, double perMinute)
        : m_perHour(perHour)
        , m_perMinute(perMinute)
    {
    }
    double experiencePerHour() const override { return m_perHour; }
    double experiencePerMinute() const override { return m_perMinute; }

private:
    double m_perHour;
    double m_perMinute;
};

// Gives the updater a player, an experience rate and a gain tracker before a test uses it. The
// null provider still counts as a rate being set; without one the updater leaves entries
// untouched, as the last test shows.
class SkillTextsTest : public ::testing::Test {
protected:
    SkillTextsTest()
    {
        m_updater.setPlayerDataProvider(m_pPlayer);
        m_updater.setExperiencePerHourProvider(
            std::make_shared<dravo::shared::TNullExperiencePerHourProvider>());
        m_updater.setExperienceGainChangeTracker(
            std::make_shared<dravo::shared::TExperienceGainChangeTracker>());
    }

    TPanelTestTranslator m_translator;
    std::shared_ptr<TPlayerData> m_pPlayer = std::make_shared<TPlayerData>();
    TSkillsWidgetEntryUpdater m_updater { true };
};

TEST_F(SkillTextsTest, TheExperienceTooltipCountsWhatTheNextLevelNeeds)
{
    m_pPlayer->setLevel(8);
    m_pPlayer->setExperience(5000);
    // Level 9 needs 6,400 experience.
    EXPECT_EQ(TSkillsWidgetEntryUpdater::buildExperienceEntryContent(*m_pPlayer, nullptr).tooltip,
        "exp_to_levelup_tooltip|1,400|%2|%3");

    // 6,400 - 5,000 = 1,400 points are missing, and at 200 a minute they take 7 minutes. With a
    // rate the tooltip changes to the progress text; with a null rate it names the missing points
    // alone.
    const TFixedExperienceRate rate(12000, 200);
    const auto content = TSkillsWidgetEntryUpdater::buildExperienceEntryContent(*m_pPlayer, &rate);
    EXPECT_EQ(content.tooltip,
        QStringLiteral("exp_to_levelup_progress_tooltip|1,400|12,000|%1")
            .arg(dravo::shared::formatHoursAndMinutes(7)));
    EXPECT_EQ(content.valueString, "5,000");

    // Experience past the next level leaves nothing to gain, not a negative count.
    m_pPlayer->setExperience(9000000);
    EXPECT_EQ(TSkillsWidgetEntryUpdater::buildExperienceEntryContent(*m_pPlayer, nullptr).tooltip,
        "exp_to_levelup_tooltip|0|%2|%3");
}

// One player skill and the content expected for it. The loyalty field is the base with the loyalty
// bonus already added, not the bonus itself, and percent is the progress made, while the tooltip
// shows what is left of 100.
struct SkillTooltipCase {
    const char *name;
    double value;
    double base;
    double loyalty;
    double percent;
    bool precise;
    QString tooltip;
    Entry::EValueColorType color;
};

// GoogleTest finds this overload through the type's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const SkillTooltipCase &row, std::ostream *out)
{
    *out << row.name;
}

class SkillTooltipTest : public ::testing::TestWithParam<SkillTooltipCase> {
protected:
    TPanelTestTranslator m_translator;
};

TEST_P(SkillTooltipTest, ShowsTheRemainingPercentAndHowTheValueIsMadeUp)
{
    const SkillTooltipCase &row = GetParam();
    TPlayerData player;
    player.setSkill(Entry::CLUB_FIGHTING, row.value, row.base, row.loyalty, row.percent);
    const auto content =
        TSkillsWidgetEntryUpdater::buildSkillEntryContent(&player, Entry::CLUB_FIGHTING, row.precise);
    EXPECT_EQ(content.tooltip, row.tooltip);
    EXPECT_EQ(content.valueColor, row.color);
    // The bar colour is the same for each case. Only the value's colour depends on bonuses and
    // losses.
    EXPECT_EQ(content.progressColor, QColor(0, 192, 0));
}

// At 99.4 percent 0.6 is left: the coarse form calls that almost there, the precise form prints
// 0.60. At 99.0 exactly 1 is left, which the coarse form still prints. For 15 with base 10 and
// loyalty 12, loyalty gives 12 - 10 = 2 and other bonuses 15 - 12 = 3. The line with the sum is
// missing when value, base and loyalty are equal. A value of 0 takes the zero colour although it
// also lies below its base.
INSTANTIATE_TEST_SUITE_P(Skills, SkillTooltipTest,
    ::testing::Values(SkillTooltipCase { "AlmostThere", 10, 10, 10, 99.4, false,
                          "skill_progress_tooltip_almost_there|%1|%2|%3", Entry::DEFAULT },
        SkillTooltipCase {
            "OnePercentLeft", 10, 10, 10, 99.0, false, "skill_progress_tooltip|1|%2|%3", Entry::DEFAULT },
        SkillTooltipCase { "PreciseTwoDecimals", 10, 10, 10, 99.4, true, "skill_progress_tooltip|0.60|%2|%3",
            Entry::DEFAULT },
        SkillTooltipCase { "BonusesAndLoyalty", 15, 10, 12, 50, true,
            "15 = 10 +3loyalty_bonus|+|2|\nskill_progress_tooltip|50.00|%2|%3", Entry::MODIFIER_POSITIVE },
        SkillTooltipCase { "Weakened", 8, 10, 10, 50, true, "8 = 10 -2\nskill_progress_tooltip|50.00|%2|%3",
            Entry::MODIFIER_NEGATIVE },
        SkillTooltipCase { "NothingLeft", 0, 10, 10, 0, true,
            "0 = 10 -10\nskill_progress_tooltip|100.00|%2|%3", Entry::MODIFIER_ZERO }));

TEST_F(SkillTextsTest, StaminaBarsHaveAColourInEveryRange)
{
    struct {
        std::int64_t minutes;
        QString value;
        QColor color;
    } const rows[] = {
        { 2520, "42:00", QColor(0, 255, 0) },
        { 2340, "39:00", QColor(192, 96, 0) },
        { 841, "14:01", QColor(192, 96, 0) },
        // The malus range would otherwise keep the colour of the bar before.
        { 840, "14:00", QColor(255, 0, 0) },
        { 0, "00:00", QColor(255, 0, 0) },
    };
    // One entry serves all rows, so a range that sets no colour would show the colour of the row
    // before.
    Entry entry(Entry::STAMINA);
    for (const auto &row : rows) {
        m_pPlayer->setStamina(row.minutes);
        m_updater.updateSkillsWidgetEntry(entry);
        EXPECT_EQ(entry.getValueString(), row.value) << row.minutes;
        EXPECT_EQ(entry.getProgressBarColor(), row.color) << row.minutes;
        EXPECT_TRUE(entry.getProgressBarColor().isValid()) << row.minutes;
    }
    // The last row left the stamina at 0, so the bar is empty; 2,520 minutes, or 42 hours, fill it
    // completely.
    EXPECT_DOUBLE_EQ(entry.getProgressBarValue(), 0.0);
    m_pPlayer->setStamina(2520);
    m_updater.updateSkillsWidgetEntry(entry);
    EXPECT_DOUBLE_EQ(entry.getProgressBarValue(), 1.0);
}

TEST_F(SkillTextsTest, TheExperienceGainBlinksOnlyWhenItChanged)
{
    Entry gain(Entry::EXPERIENCE_GAIN);
    m_pPlayer->setExperienceGainFactors(1.0, 0.0, 0.5, 1.0);
    // 61 is one more than a full sixty and is shown as 00:02, so a started minute counts as a
    // whole one. The factor 0.5 appears as 50 in the same tooltip.
    m_pPlayer->setStoreExperienceBoostTime(61);
    m_updater.updateSkillsWidgetEntry(gain);
    EXPECT_EQ(gain.getValueString(), "150%");
    EXPECT_EQ(gain.getValueStringColor(), Entry::MODIFIER_POSITIVE);
    EXPECT_TRUE(gain.getChangeHighlight());
    EXPECT_TRUE(gain.getTooltip().contains("xp_gain_storeboost_running_tooltip|50|00:02|"))
        << gain.getTooltip().toStdString();

    // The same gain a second time is no change, so the highlight has to be cleared again on this
    // update and not just left unset.
    m_updater.updateSkillsWidgetEntry(gain);
    EXPECT_FALSE(gain.getChangeHighlight());
}

TEST_F(SkillTextsTest, ValueColoursCompareWithTheValueWithoutBonuses)
{
    Entry speed(Entry::SPEED);
    Entry capacity(Entry::CAPACITY);
    // Zero is tested ahead of the comparison with the base: 0 against 220 takes the zero colour,
    // while 180 against 220 takes the negative one.
    m_pPlayer->setSpeedAndBaseSpeed(0, 220);
    m_updater.updateSkillsWidgetEntry(speed);
    EXPECT_EQ(speed.getValueStringColor(), Entry::MODIFIER_ZERO);
    m_pPlayer->setSpeedAndBaseSpeed(180, 220);
    m_updater.updateSkillsWidgetEntry(speed);
    EXPECT_EQ(speed.getValueStringColor(), Entry::MODIFIER_NEGATIVE);

    // Capacities are held in hundredths: 50000 and 40000 read as 500 and 400, a bonus of 100. The
    // free capacity of 0 decides the colour, although the bonus alone would be positive.
    m_pPlayer->setCapacity(0);
    m_pPlayer->setTotalCapacity(50000);
    m_pPlayer->setBaseCapacity(40000);
    m_updater.updateSkillsWidgetEntry(capacity);
    EXPECT_EQ(capacity.getValueStringColor(), Entry::MODIFIER_ZERO) << "no free capacity outweighs the bonus";
    EXPECT_EQ(capacity.getTooltip(), "500 = 400 +100\nx_of_y_foos_left_tooltips|0|500|capacity|%1|%2|%3");
}

TEST_F(SkillTextsTest, WithoutPlayerDataOrRateNothingIsTouched)
{
    TSkillsWidgetEntryUpdater updater;
    Entry level(Entry::LEVEL);
    updater.updateSkillsWidgetEntry(level);
    EXPECT_TRUE(level.getValueString().isEmpty());
    updater.setPlayerDataProvider(m_pPlayer);
    // With player and tracker set, the experience rate is the one thing missing, and that alone
    // keeps even the level entry from being written.
    updater.setExperienceGainChangeTracker(std::make_shared<dravo::shared::TExperienceGainChangeTracker>());
    updater.updateSkillsWidgetEntry(level);
    EXPECT_TRUE(level.getValueString().isEmpty()) << "the experience rate is missing";
}

} // namespace
