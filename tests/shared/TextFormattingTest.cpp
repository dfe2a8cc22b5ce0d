/*
 * Checks the functions that turn numbers, durations, dates, names and long texts into what the
 * user sees. Most checks are rows of a name, a call and the expected text, run by one fixture that
 * fixes the locale and installs a small translation table, so results do not depend on the
 * machine's settings. Tests outside that fixture cover cut texts, the start of a cooldown text's
 * span, the process's local time zone and the last server save. Those that change process-wide
 * settings put the former ones back.
 */
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"
#include "shared/textformatting/ShortenedText.h"
#include "support/TableTranslator.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace dravo::shared;

// Translations whose placeholders stand in a recognisable order, so a row
// shows both which identifier was used and which value went to which place.
class TDurationTranslator : public dravo::test::TTableTranslator {
public:
    TDurationTranslator()
        : TTableTranslator({
              { "time_hours_and_minutes", "%1 hours %2 minutes" },
              { "time_minutes_short", "%1min" },
              { "time_hours_and_minutes_short", "%1h %2min" },
              { "time_days_hours_and_minutes_short", "%1d %2h %3min" },
              { "time_second_short", "%1s" },
              { "time_minutes_and_seconds_short", "%1min %2s" },
              { "time_minutes", "%1 minutes" },
              { "time_second", "%1 second" },
              { "time_seconds_plural", "%1 seconds" },
          })
    {
    }
};

struct FormatCase {
    const char *name;
    // The call is stored and not its result, so it runs in the test body, after SetUp has set
    // locale and translator.
    std::function<QString()> format;
    QString expected;
};

// GoogleTest finds this function through the type's namespace and uses it to print a row. Without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const FormatCase &c, std::ostream *os)
{
    *os << c.name;
}

class TextFormattingTest : public ::testing::TestWithParam<FormatCase> {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale is a copy of the current default, which TearDown puts
        // back.
        m_previousLocale = QLocale();
        // The expected texts rely on the comma between thousands and the point before decimals.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Qt needs an application object for this, so the test program must have created one
        // before the tests run.
        QCoreApplication::installTranslator(&m_translator);
    }

    void TearDown() override
    {
        // The translator is a member of the fixture and dies with it, so it is taken out of the
        // application first.
        QCoreApplication::removeTranslator(&m_translator);
        QLocale::setDefault(m_previousLocale);
    }

private:
    TDurationTranslator m_translator;
    QLocale m_previousLocale;
};

TEST_P(TextFormattingTest, WritesExpectedText)
{
    // Compared as std::string because GoogleTest prints that as readable text.
    EXPECT_EQ(GetParam().format().toStdString(), GetParam().expected.toStdString());
}

// Shared by the tables of this fixture. GoogleTest accepts only letters, digits and underscores
// here, and names must be unique within a table.
std::string formatCaseName(const ::testing::TestParamInfo<FormatCase> &info)
{
    return info.param.name;
}

// These two bytes are U+009C in UTF-8. Qt treats this character in a text as the boundary between
// variants of different length, from which it can draw one that fits.
const QString sep = QString::fromUtf8("\xC2\x9C");

// Lists the variants from longest to shortest, the order the formatting functions must keep.
QString alternatives(const QStringList &texts)
{
    return texts.join(sep);
}

INSTANTIATE_TEST_SUITE_P(Numbers, TextFormattingTest,
    ::testing::Values(FormatCase { "FixedZeroDropsDecimals", [] { return formatFixed(0.0, 2); }, "0" },
        FormatCase { "FixedHalf", [] { return formatFixed(0.5, 2); }, "0.50" },
        FormatCase { "FixedGroupsThousands", [] { return formatFixed(1234.5, 1); }, "1,234.5" },
        FormatCase { "FixedNegative", [] { return formatFixed(-1234.56, 1); }, "-1,234.6" },
        FormatCase { "TrimmedKeepsNeededDecimal", [] { return formatFixedTrimmed(1.5, 0, 2); }, "1.5" },
        FormatCase { "TrimmedDropsPointOfWholeNumber", [] { return formatFixedTrimmed(2.0, 0, 2); }, "2" },
        FormatCase { "TrimmedGroupsThousands", [] { return formatFixedTrimmed(1234.5, 0, 2); }, "1,234.5" },
        FormatCase {
            "TrimmedIgnoresMinimumBelowMaximum", [] { return formatFixedTrimmed(12.5, 2, 3); }, "12.5" },
        FormatCase {
            "TrimmedPadsToMinimumAboveMaximum", [] { return formatFixedTrimmed(3.5, 2, 1); }, "3.50" },
        FormatCase { "TrimmedPadsWholeNumber", [] { return formatFixedTrimmed(3.0, 2, 0); }, "3.00" },
        FormatCase { "TrimmedRoundsAtMaximum", [] { return formatFixedTrimmed(0.996, 0, 2); }, "1" },
        FormatCase { "MultiBelowThousand",
            [] {
                // Below a thousand there is nothing to shorten, so the result is one text without
                // a separator.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(999), false);
            },
            "999" },
        FormatCase { "MultiPlusThousands",
            [] {
                // Each division by a thousand adds two variants, one with a blank before the k and
                // one without. The flag puts a plus before each of them.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(1234), true);
            },
            alternatives({ "+1,234", "+1 k", "+1k" }) },
        FormatCase { "MultiMillions",
            [] {
                // 1234567 is divided to 1234 and then to 1, which gives five variants: the full
                // number and two for each step.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(1234567), false);
            },
            alternatives({ "1,234,567", "1,234 k", "1,234k", "1 kk", "1kk" }) },
        FormatCase { "MultiNoPlusForNegative",
            [] {
                // The division cuts towards zero, so -1500 becomes -1 k and not -2 k. The plus
                // flag has no effect on negative numbers.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(-1500), true);
            },
            alternatives({ "-1,500", "-1 k", "-1k" }) },
        FormatCase { "MultiNoPlusForZero",
            [] {
                // Zero counts as neither positive nor negative and gets no sign even with the flag
                // set.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64(0), true);
            },
            "0" },
        FormatCase { "MultiExactThousand",
            [] {
                // Exactly 1000 already gets the short variants.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(1000), true);
            },
            alternatives({ "+1,000", "+1 k", "+1k" }) },
        FormatCase { "MultiMinusThousand",
            [] {
                // The limit applies to the size without the sign, so -1000 behaves like 1000.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(-1000), true);
            },
            alternatives({ "-1,000", "-1 k", "-1k" }) },
        FormatCase { "MultiMinus999",
            [] {
                // One step nearer to zero than the row before, and the short variants are gone.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint64(-999), true);
            },
            "-999" },
        FormatCase { "MultiSmallest64Bit",
            [] {
                // The smallest 64-bit number has no positive counterpart in its type, so simply
                // negating it would overflow. It is about -9.22 * 10^18, which six divisions by a
                // thousand reduce to -9. Only the last and shortest variant is compared.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    std::numeric_limits<qint64>::min(), false)
                    .split(sep)
                    .last();
            },
            "-9kkkkkk" },
        FormatCase { "Multi32BitMillions",
            [] {
                // The 32-bit argument must give exactly the variants of the 64-bit row with the
                // same number.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    qint32(1234567), false);
            },
            alternatives({ "1,234,567", "1,234 k", "1,234k", "1 kk", "1kk" }) },
        FormatCase { "MultiSmallest32Bit",
            [] {
                // The same edge for 32 bits: 2147483648 does not fit into qint32 as a positive
                // number. Three divisions give 2,147,483, then 2,147, then 2.
                return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
                    std::numeric_limits<qint32>::min(), true);
            },
            alternatives({ "-2,147,483,648", "-2,147,483 k", "-2,147,483k", "-2,147 kk", "-2,147kk", "-2 kkk",
                "-2kkk" }) },
        FormatCase { "CompactCountWithoutSeparator", [] { return formatCompactCount(9999); }, "9999" },
        FormatCase { "CompactCountTenThousand", [] { return formatCompactCount(10000); }, "10k" },
        FormatCase { "CompactCountBelowCap", [] { return formatCompactCount(64999); }, "64k" },
        FormatCase { "CompactCountCapped", [] { return formatCompactCount(65000); }, "65k+" },
        FormatCase { "CompactCountLargest",
            [] { return formatCompactCount(std::numeric_limits<quint32>::max()); }, "65k+" }),
    formatCaseName);

// Shortened numbers are cut and not rounded: 999999 gives 999 k, never 1,000 k. They keep their
// own commas, as in 1,999,999 k. The largest 64-bit number can be divided six times before less
// than a thousand is left, which makes 1 + 2 * 6 = 13 variants.
INSTANTIATE_TEST_SUITE_P(LengthVariants, TextFormattingTest,
    ::testing::Values(FormatCase { "Zero", [] { return formatLargeNumberWithLengthVariants(0); }, "0" },
        FormatCase {
            "BelowThousandHasNoSeparator", [] { return formatLargeNumberWithLengthVariants(999); }, "999" },
        FormatCase { "Thousand", [] { return formatLargeNumberWithLengthVariants(1000); },
            alternatives({ "1,000", "1 k", "1k" }) },
        FormatCase { "RoundsDownNeverUp", [] { return formatLargeNumberWithLengthVariants(999999); },
            alternatives({ "999,999", "999 k", "999k" }) },
        FormatCase { "ShortenedKeepGrouping", [] { return formatLargeNumberWithLengthVariants(1999999999); },
            alternatives(
                { "1,999,999,999", "1,999,999 k", "1,999,999k", "1,999 kk", "1,999kk", "1 kkk", "1kkk" }) },
        FormatCase { "LargestHasThirteen",
            [] { return formatLargeNumberWithLengthVariants(std::numeric_limits<quint64>::max()); },
            alternatives({ "18,446,744,073,709,551,615", "18,446,744,073,709,551 k",
                "18,446,744,073,709,551k", "18,446,744,073,709 kk", "18,446,744,073,709kk",
                "18,446,744,073 kkk", "18,446,744,073kkk", "18,446,744 kkkk", "18,446,744kkkk",
                "18,446 kkkkk", "18,446kkkkk", "18 kkkkkk", "18kkkkkk" }) }),
    formatCaseName);

// Inputs differ in unit: the HoursAndMinutes and DaysShort rows pass minutes, the Milliseconds
// rows milliseconds, the others seconds. The short forms change only above a limit, so 1440
// minutes still give 24h 0min, while the compact form changes at it: 86400 seconds give 1d00.
// Milliseconds round up, 1001 to 2 seconds and 60001 to 2 minutes. The largest input is held at
// 4294967295 seconds, which rounds up to 71582789 minutes. The compact form drops its second part
// from ten units on: 9m59, then 10m.
INSTANTIATE_TEST_SUITE_P(Durations, TextFormattingTest,
    ::testing::Values(
        FormatCase { "ClockMinutesNotCapped", [] { return formatMinutesSecondsClock(3725); }, "62:05" },
        FormatCase { "ClockMinutesZero", [] { return formatMinutesSecondsClock(0); }, "00:00" },
        FormatCase { "ClockHours", [] { return formatHoursMinutesClock(3725); }, "01:02" },
        FormatCase { "ClockHoursNotCapped", [] { return formatHoursMinutesClock(360000); }, "100:00" },
        FormatCase { "HoursAndMinutes", [] { return formatHoursAndMinutes(125); }, "2 hours 5 minutes" },
        FormatCase {
            "HoursAndMinutesShortBelowHour", [] { return formatHoursAndMinutesShort(59); }, "59min" },
        FormatCase { "HoursAndMinutesShortHour", [] { return formatHoursAndMinutesShort(60); }, "1h 0min" },
        FormatCase { "DaysShortAtOneDay", [] { return formatDaysHoursAndMinutesShort(1440); }, "24h 0min" },
        FormatCase {
            "DaysShortAboveOneDay", [] { return formatDaysHoursAndMinutesShort(1441 + 120); }, "1d 2h 1min" },
        FormatCase { "MinutesAndSecondsBelowMinute", [] { return formatMinutesAndSecondsShort(59); }, "59s" },
        FormatCase { "MinutesAndSecondsMinute", [] { return formatMinutesAndSecondsShort(61); }, "1min 1s" },
        FormatCase { "DurationShortAtHour", [] { return formatDurationShort(3600); }, "60min 0s" },
        FormatCase { "DurationShortAboveHour", [] { return formatDurationShort(3660); }, "1h 1min" },
        FormatCase { "DurationShortAtDay", [] { return formatDurationShort(86400); }, "24h 0min" },
        FormatCase { "DurationShortAboveDay", [] { return formatDurationShort(86460); }, "1d 0h 1min" },
        FormatCase { "MillisecondsZero", [] { return formatMillisecondsAsText(0); }, "0 seconds" },
        FormatCase { "MillisecondsOne", [] { return formatMillisecondsAsText(1); }, "1 second" },
        FormatCase { "MillisecondsSecond", [] { return formatMillisecondsAsText(1000); }, "1 second" },
        FormatCase { "MillisecondsRoundUp", [] { return formatMillisecondsAsText(1001); }, "2 seconds" },
        FormatCase { "MillisecondsMinute", [] { return formatMillisecondsAsText(60000); }, "60 seconds" },
        FormatCase { "MillisecondsAboveMinute", [] { return formatMillisecondsAsText(60001); }, "2 minutes" },
        FormatCase { "MillisecondsHuge",
            [] { return formatMillisecondsAsText(std::numeric_limits<qint64>::max()); }, "71582789 minutes" },
        FormatCase { "Compact59s", [] { return formatCompactDuration(59); }, "59s" },
        FormatCase { "Compact60s", [] { return formatCompactDuration(60); }, "1m00" },
        FormatCase { "Compact599s", [] { return formatCompactDuration(599); }, "9m59" },
        FormatCase { "Compact600s", [] { return formatCompactDuration(600); }, "10m" },
        FormatCase { "Compact3599s", [] { return formatCompactDuration(3599); }, "59m" },
        FormatCase { "Compact3600s", [] { return formatCompactDuration(3600); }, "1h00" },
        FormatCase { "Compact35999s", [] { return formatCompactDuration(35999); }, "9h59" },
        FormatCase { "Compact36000s", [] { return formatCompactDuration(36000); }, "10h" },
        FormatCase { "Compact86399s", [] { return formatCompactDuration(86399); }, "23h" },
        FormatCase { "Compact86400s", [] { return formatCompactDuration(86400); }, "1d00" },
        FormatCase { "Compact90000s", [] { return formatCompactDuration(90000); }, "1d01" },
        FormatCase { "CompactJustBelowTenDays", [] { return formatCompactDuration(863999); }, "9d23" },
        FormatCase { "CompactTenDays", [] { return formatCompactDuration(864000); }, "10d" }),
    formatCaseName);

// The argument is in milliseconds, and the text gets coarser as the time grows: tenths below 11
// seconds, whole seconds below a minute, minutes and seconds below 11 minutes, then minutes, hours
// with minutes, and bare hours from ten on. Values are cut, so 9050 gives 9.0. Minutes run on to
// 60m, because hours begin only at 61 minutes: 3659999 gives 60m and 3660000 gives 1h1. Minutes
// after the hour have no leading zero.
INSTANTIATE_TEST_SUITE_P(CooldownTimes, TextFormattingTest,
    ::testing::Values(FormatCase { "TenHours", [] { return formatCooldownRemainingTime(36000000); }, "10h" },
        FormatCase { "JustBelowTenHours", [] { return formatCooldownRemainingTime(35999999); }, "9h59" },
        FormatCase { "HourAndFiveMinutes", [] { return formatCooldownRemainingTime(3900000); }, "1h5" },
        FormatCase { "HourAndOneMinute", [] { return formatCooldownRemainingTime(3660000); }, "1h1" },
        FormatCase { "SixtyFirstMinute", [] { return formatCooldownRemainingTime(3659999); }, "60m" },
        FormatCase { "JustBelowAnHour", [] { return formatCooldownRemainingTime(3599999); }, "59m" },
        FormatCase { "ElevenMinutes", [] { return formatCooldownRemainingTime(660000); }, "11m" },
        FormatCase { "JustBelowElevenMinutes", [] { return formatCooldownRemainingTime(659999); }, "10:59" },
        FormatCase { "OneMinute", [] { return formatCooldownRemainingTime(60000); }, "1:00" },
        FormatCase { "JustBelowAMinute", [] { return formatCooldownRemainingTime(59999); }, "59" },
        FormatCase { "ElevenSeconds", [] { return formatCooldownRemainingTime(11000); }, "11" },
        FormatCase { "JustBelowElevenSeconds", [] { return formatCooldownRemainingTime(10999); }, "10.9" },
        FormatCase { "TenthsTruncate", [] { return formatCooldownRemainingTime(9050); }, "9.0" },
        FormatCase { "Zero", [] { return formatCooldownRemainingTime(0); }, "0.0" }),
    formatCaseName);

// A button keeps its cooldown text while the remaining time stays at or above
// the start of the text's span; one millisecond less must show another text.
// Where a long server text is cut for a view, and when a view that shows a
// text whole must wrap it anywhere.
TEST(ShortenedTextTest, CutsAtTheMaximumButNeverInsideACharacterOutsideTheBasicPlane)
{
    // One visible character outside the basic plane, which QString stores as two UTF-16 units.
    // "ab" followed by it therefore has size 4.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    struct TRow {
        QString text;
        // Counts UTF-16 units of the text that is kept; the ellipsis comes on top.
        int maximum;
        QString shortened;
    };
    // At a maximum of 3 the cut would fall between the two halves of the emoji, so the text ends
    // after "ab". At 4 both halves fit and only the "z" goes. A maximum of 0 leaves just the
    // ellipsis, while an empty text gets none because nothing was cut.
    const TRow rows[] = {
        { QStringLiteral("abc"), 3, QStringLiteral("abc") },
        { QStringLiteral("abcd"), 3, QStringLiteral("abc") + ShortenedTextEllipsis },
        { QStringLiteral("ab") + emoji + QStringLiteral("z"), 3,
            QStringLiteral("ab") + ShortenedTextEllipsis },
        { QStringLiteral("ab") + emoji + QStringLiteral("z"), 4,
            QStringLiteral("ab") + emoji + ShortenedTextEllipsis },
        { QStringLiteral("abc"), 0, QString(ShortenedTextEllipsis) },
        { QString(), 3, QString() },
    };
    for (const TRow &row : rows)
        EXPECT_EQ(shortenedText(row.text, row.maximum), row.shortened)
            << row.text.toStdString() << " " << row.maximum;
    const QString line(60000, QLatin1Char('a'));
    // Without a second argument the maximum is MaximumShownTextLength; the one extra unit is the
    // ellipsis.
    EXPECT_EQ(shortenedText(line).size(), MaximumShownTextLength + 1);
    // This length leaves out the ellipsis: it tells how much of the original text remains.
    EXPECT_EQ(shortenedLength(line), MaximumShownTextLength);

    // Each word has exactly four characters, which is still allowed; only a longer run counts.
    EXPECT_FALSE(hasRunWithoutSpaceLongerThan(QStringLiteral("four word long line"), 4));
    EXPECT_TRUE(hasRunWithoutSpaceLongerThan(QStringLiteral("a sentence here"), 4));
    // Line breaks and tabs end a run just as blanks do. Counted as one run, this text would be 14
    // characters long.
    EXPECT_FALSE(hasRunWithoutSpaceLongerThan(QStringLiteral("abcd\nabcd\tabcd"), 4));
    EXPECT_TRUE(hasRunWithoutSpaceLongerThan(line, 100));
}

TEST(CooldownTextStartTest, MarksWhereTheCooldownTextChanges)
{
    struct TRow {
        qint64 remaining;
        qint64 start;
    };
    // The start moves in steps as wide as the text's precision: 100 ms for tenths (9050 to 9000),
    // a second up to 11 minutes (659999 to 659000), then a minute (3599999 to 3540000), and an
    // hour from ten hours on (39599999 to 36000000). Values that open a span, such as 11000 and
    // 660000, are their own start.
    const TRow rows[] = {
        { 0, 0 },
        { 99, 0 },
        { 9050, 9000 },
        { 10999, 10900 },
        { 11000, 11000 },
        { 59999, 59000 },
        { 60000, 60000 },
        { 659999, 659000 },
        { 660000, 660000 },
        { 3599999, 3540000 },
        { 3659999, 3600000 },
        { 3660000, 3660000 },
        { 35999999, 35940000 },
        { 36000000, 36000000 },
        { 39599999, 36000000 },
    };
    for (const TRow &row : rows) {
        // Adds the remaining time to the messages of the checks below, which would otherwise not
        // tell the row.
        SCOPED_TRACE(row.remaining);
        EXPECT_EQ(cooldownRemainingTimeTextStart(row.remaining), row.start);
        // Ties the start to the formatting function: the limits of both must be changed together,
        // or this check and the next one fail.
        EXPECT_EQ(formatCooldownRemainingTime(row.start), formatCooldownRemainingTime(row.remaining));
        // A span that starts at 0 has nothing before it; one less would be a negative time.
        if (row.start > 0) {
            EXPECT_NE(formatCooldownRemainingTime(row.start - 1), formatCooldownRemainingTime(row.remaining));
        }
    }
}

// 2024-07-01 10:00:00 UTC is noon in summer time in Berlin, 2024-01-01 12:00 UTC 13:00 in winter time.
constexpr quint32 summerNoonBerlin = 1719828000;
constexpr quint32 winterOnePmBerlin = 1704110400;

// The result is in the server's zone whatever zone the argument carries, and its abbreviation
// follows the season: CEST is two hours ahead of UTC and CET one. The weekday name comes from the
// English locale set by the fixture.
INSTANTIATE_TEST_SUITE_P(ServerTimes, TextFormattingTest,
    ::testing::Values(
        FormatCase { "SummerTime",
            [] { return formatServerDateTime(QDateTime::fromSecsSinceEpoch(summerNoonBerlin, Qt::UTC)); },
            "2024-07-01, 12:00 CEST" },
        FormatCase { "WinterTime",
            [] { return formatServerDateTime(QDateTime::fromSecsSinceEpoch(winterOnePmBerlin, Qt::UTC)); },
            "2024-01-01, 13:00 CET" },
        FormatCase { "FromOtherZone",
            [] {
                // The same instant as in the SummerTime row, there given in UTC and here as 06:00
                // in New York. Only the instant may count, so the text must be the same.
                return formatServerDateTime(
                    QDateTime::fromSecsSinceEpoch(summerNoonBerlin, QTimeZone("America/New_York")));
            },
            "2024-07-01, 12:00 CEST" },
        FormatCase { "WithDaySummer", [] { return formatServerDateTimeWithDay(summerNoonBerlin); },
            "Mon 2024-07-01, 12:00 CEST" },
        FormatCase { "WithDayWinter", [] { return formatServerDateTimeWithDay(winterOnePmBerlin); },
            "Mon 2024-01-01, 13:00 CET" }),
    formatCaseName);

// The fixture's table has no entries for vocations and worlds, so these rows show which identifier
// was chosen. Promotion is ignored without a vocation, and unknown values fall back to none or
// dummy_unknown. capitalizeWords raises only first letters and keeps blanks, so "mcDonald" becomes
// "McDonald". Key texts shorten Ctrl, Shift, Alt and the keypad to C, S, A and N and drop the
// joining plus signs, but a plus that is the key itself stays: Ctrl with plus gives C+.
INSTANTIATE_TEST_SUITE_P(Names, TextFormattingTest,
    ::testing::Values(FormatCase { "Knight",
                          [] { return vocationDisplayName(::shared::EVocation::Knight, false); }, "knight" },
        FormatCase { "KnightPromoted", [] { return vocationDisplayName(::shared::EVocation::Knight, true); },
            "knight_promoted" },
        FormatCase {
            "Paladin", [] { return vocationDisplayName(::shared::EVocation::Paladin, false); }, "paladin" },
        FormatCase { "PaladinPromoted",
            [] { return vocationDisplayName(::shared::EVocation::Paladin, true); }, "paladin_promoted" },
        FormatCase { "Sorcerer", [] { return vocationDisplayName(::shared::EVocation::Sorcerer, false); },
            "sorcerer" },
        FormatCase { "SorcererPromoted",
            [] { return vocationDisplayName(::shared::EVocation::Sorcerer, true); }, "sorcerer_promoted" },
        FormatCase {
            "Druid", [] { return vocationDisplayName(::shared::EVocation::Druid, false); }, "druid" },
        FormatCase { "DruidPromoted", [] { return vocationDisplayName(::shared::EVocation::Druid, true); },
            "druid_promoted" },
        FormatCase { "NoVocationPromoted",
            [] { return vocationDisplayName(::shared::EVocation::None, true); }, "none" },
        FormatCase { "UnknownVocation",
            [] { return vocationDisplayName(static_cast<::shared::EVocation>(5), false); }, "none" },
        FormatCase { "WorldOpen", [] { return worldPvpTypeDisplayName(0); }, "world_pvp_open" },
        FormatCase { "WorldOptional", [] { return worldPvpTypeDisplayName(1); }, "world_pvp_optional" },
        FormatCase { "WorldHardcore", [] { return worldPvpTypeDisplayName(2); }, "world_pvp_hardcore" },
        FormatCase { "WorldRetroOpen", [] { return worldPvpTypeDisplayName(3); }, "world_pvp_retro_open" },
        FormatCase {
            "WorldRetroHardcore", [] { return worldPvpTypeDisplayName(4); }, "world_pvp_retro_hardcore" },
        FormatCase { "WorldUnknown", [] { return worldPvpTypeDisplayName(5); }, "dummy_unknown" },
        FormatCase { "WorldNegative", [] { return worldPvpTypeDisplayName(-1); }, "dummy_unknown" },
        FormatCase { "CapitalizeEmpty", [] { return capitalizeWords(QString()); }, "" },
        FormatCase { "CapitalizeKeepsBlankRuns", [] { return capitalizeWords(" old  mcDonald "); },
            " Old  McDonald " },
        FormatCase { "CapitalizeNonAscii",
            [] { return capitalizeWords(QString::fromUtf8("\xC3\xA9lan vital")); },
            QString::fromUtf8("\xC3\x89lan Vital") },
        FormatCase { "KeyEmpty", [] { return keySequenceDisplayText(QKeySequence()); }, "" },
        FormatCase { "KeyModifiersShrink",
            [] { return keySequenceDisplayText(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)); }, "CSF1" },
        FormatCase {
            "KeyAlt", [] { return keySequenceDisplayText(QKeySequence(Qt::ALT | Qt::Key_X)); }, "AX" },
        FormatCase { "KeyAlone", [] { return keySequenceDisplayText(QKeySequence(Qt::Key_F5)); }, "F5" },
        FormatCase { "KeyPlusWithModifier",
            [] { return keySequenceDisplayText(QKeySequence(Qt::CTRL | Qt::Key_Plus)); }, "C+" },
        FormatCase { "KeyPlusAlone", [] { return keySequenceDisplayText(QKeySequence(Qt::Key_Plus)); }, "+" },
        FormatCase { "KeyKeypadPlus",
            [] { return keySequenceDisplayText(QKeySequence(Qt::KeypadModifier | Qt::Key_Plus)); }, "N+" }),
    formatCaseName);

// The local zone is the process's; a zone far from Berlin shows it is used,
// and every local date and time names it, as the server's times name theirs.
TEST(LocalDateTimeTest, UsesLocalZoneAndDefaultLocaleAndNamesTheZone)
{
    // qgetenv returns a null array for an unset variable, which differs from one set to an empty
    // text. The restoring code below needs that to know whether to remove the variable or set it
    // again.
    const QByteArray previousZone = qgetenv("TZ");
    const QLocale previousLocale;
    qputenv("TZ", "Asia/Tokyo");
    // German is chosen because its short day name, "Mo.", differs from the English "Mon".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    // Both texts are made while the changed zone and locale are in force and compared only after
    // the old ones are back.
    const QString text = formatLocalDateTime(summerNoonBerlin);
    const QString withSeconds = formatTimestampWithSeconds(summerNoonBerlin + 7);

    QLocale::setDefault(previousLocale);
    if (previousZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", previousZone);
    // Tokyo is nine hours ahead of UTC, so 10:00 UTC reads 19:00.
    EXPECT_EQ(text.toStdString(), "Mo. 2024-07-01, 19:00 JST");
    // The seconds 07 come from the 7 added above; this form has no day name.
    EXPECT_EQ(withSeconds.toStdString(), "2024-07-01, 19:00:07 JST");
}

struct ServerSaveCase {
    const char *name;
    QDateTime now;
    QDateTime expected;
};

class LastServerSaveTest : public ::testing::TestWithParam<ServerSaveCase> { };

TEST_P(LastServerSaveTest, FindsMostRecentSave)
{
    // Only the seconds since the epoch are passed on, so the zone of the row's time cannot
    // influence the result.
    const QDateTime save = lastServerSaveDateTime(GetParam().now.toSecsSinceEpoch());
    EXPECT_EQ(save, GetParam().expected) << save.toString(Qt::ISODate).toStdString();
    // Comparing two QDateTime values compares instants and not zones, so the zone needs a check of
    // its own.
    EXPECT_EQ(save.timeZone(), serverTimeZone());
}

// Takes the time as a clock on a Berlin wall shows it; the offset from UTC follows from the date.
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

// The save is at 10:00 Berlin time, and that second itself already counts: 09:59:59 still gives
// the day before. Around a clock change the step back must be a calendar day and not 24 hours. 24
// hours before 10:00 on 31 March 2024 is 09:00 on the 30th, and before 10:00 on 27 October it is
// 11:00 on the 26th.
INSTANTIATE_TEST_SUITE_P(Berlin, LastServerSaveTest,
    ::testing::Values(
        ServerSaveCase { "JustBeforeSave", berlin(2024, 7, 1, 9, 59, 59), berlin(2024, 6, 30, 10, 0) },
        ServerSaveCase { "AtSave", berlin(2024, 7, 1, 10, 0), berlin(2024, 7, 1, 10, 0) },
        ServerSaveCase { "BeforeMidnight", berlin(2024, 7, 1, 23, 59), berlin(2024, 7, 1, 10, 0) },
        ServerSaveCase {
            "MorningAfterClocksGoForward", berlin(2024, 3, 31, 9, 0), berlin(2024, 3, 30, 10, 0) },
        ServerSaveCase {
            "MorningAfterClocksGoBack", berlin(2024, 10, 27, 9, 0), berlin(2024, 10, 26, 10, 0) }),
    [](const ::testing::TestParamInfo<ServerSaveCase> &info) { return std::string(info.param.name); });

TEST(LastServerSaveNowTest, LiesWithinTheLastDay)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Without an argument the function starts from the current time.
    const QDateTime save = lastServerSaveDateTime();
    EXPECT_LE(save, now);
    // addDays keeps the time of day in the save's own zone, so this gives the next save even if
    // the clocks change in between.
    EXPECT_GT(save.addDays(1), now);
    // Converted to the server's zone before the time of day is taken, since the same instant reads
    // differently elsewhere.
    EXPECT_EQ(save.toTimeZone(serverTimeZone()).time(), serverSaveTime());
}

} // namespace
