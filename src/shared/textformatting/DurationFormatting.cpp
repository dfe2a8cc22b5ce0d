/*
 * Turns durations into text, from plain clocks to translated phrases and terse forms for small
 * spaces. Parameters are in seconds, minutes or milliseconds depending on the function, so a
 * caller has to go by the parameter's name. The short forms pass a value on to one another by its
 * size. Figures are cut off by integer division, except in formatMillisecondsAsText, which rounds
 * up.
 */
#include "shared/textformatting/DurationFormatting.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace dravo::shared {

namespace {

constexpr qint64 secondsPerMinute = 60;
constexpr qint64 secondsPerHour = 3600;
constexpr qint64 secondsPerDay = 86400;
constexpr qint64 minutesPerHour = 60;
constexpr qint64 minutesPerDay = 1440;
constexpr qint64 msPerSecond = 1000;
constexpr qint64 msPerMinute = 60 * msPerSecond;
constexpr qint64 msPerHour = 60 * msPerMinute;

QString twoDigits(qint64 value)
{
    // Two is the least width, not the most: 5 gives 05, but 125 stays 125.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString formatMinutesSecondsClock(qint64 seconds)
{
    // Minutes are not carried into hours: 3725 seconds read 62:05.
    return QStringLiteral("%1:%2").arg(
        twoDigits(seconds / secondsPerMinute), twoDigits(seconds % secondsPerMinute));
}

QString formatHoursMinutesClock(qint64 seconds)
{
    // Leftover seconds are dropped and hours run on past a day: 3725 seconds read 01:02, and 90000
    // read 25:00.
    return QStringLiteral("%1:%2").arg(
        twoDigits(seconds / secondsPerHour), twoDigits((seconds / secondsPerMinute) % 60));
}

QString formatHoursAndMinutes(qint64 minutes)
{
    return qtTrId("time_hours_and_minutes").arg(minutes / minutesPerHour).arg(minutes % minutesPerHour);
}

QString formatHoursAndMinutesShort(qint64 minutes)
{
    if (minutes < minutesPerHour)
        return qtTrId("time_minutes_short").arg(minutes % minutesPerHour);
    return qtTrId("time_hours_and_minutes_short").arg(minutes / minutesPerHour).arg(minutes % minutesPerHour);
}

QString formatDaysHoursAndMinutesShort(qint64 minutes)
{
    // Exactly one day still reads as 24 hours and 0 minutes; days begin at 1441 minutes.
    if (minutes <= minutesPerDay)
        return formatHoursAndMinutesShort(minutes);
    // 1505 minutes give 1 day, 1 hour and 5 minutes. The last figure needs no day taken off first,
    // as a day is a whole number of hours.
    return qtTrId("time_days_hours_and_minutes_short")
        .arg(minutes / minutesPerDay)
        .arg((minutes % minutesPerDay) / minutesPerHour)
        .arg(minutes % minutesPerHour);
}

QString formatMinutesAndSecondsShort(qint64 seconds)
{
    if (seconds < secondsPerMinute)
        return qtTrId("time_second_short").arg(seconds);
    return qtTrId("time_minutes_and_seconds_short")
        .arg(seconds / secondsPerMinute)
        .arg(seconds % secondsPerMinute);
}

QString formatDurationShort(qint64 seconds)
{
    // 3600 seconds still read as 60 minutes and 0 seconds. From 3601 on the seconds are dropped,
    // which gives 1 hour and 0 minutes.
    if (seconds <= secondsPerHour)
        return formatMinutesAndSecondsShort(seconds);
    return formatDaysHoursAndMinutesShort(seconds / secondsPerMinute);
}

QString formatMillisecondsAsText(qint64 milliseconds)
{
    // Bounded so that a stray huge or negative value cannot overflow the conversion.
    const auto seconds = static_cast<quint32>(qBound(
        0.0, std::ceil(milliseconds / 1000.0), static_cast<double>(std::numeric_limits<quint32>::max())));
    // Both steps round up, so 1 ms reads as one second, 60000 ms as 60 seconds and 60001 ms, being
    // 61 seconds, already as 2 minutes.
    if (seconds > 60)
        return qtTrId("time_minutes").arg(qCeil(seconds / 60.0));
    if (seconds == 1)
        return qtTrId("time_second").arg(seconds);
    return qtTrId("time_seconds_plural").arg(seconds);
}

QString formatCompactDuration(qint64 seconds)
{
    // Tested from the largest unit down, so the order matters. Ten or more of a unit stand alone;
    // fewer are followed by two digits of the next smaller unit: 864000 seconds give 10d, 93784
    // give 1d02, 5400 give 1h30 and 75 give 1m15.
    if (seconds >= 10 * secondsPerDay)
        return QStringLiteral("%1d").arg(seconds / secondsPerDay);
    if (seconds >= secondsPerDay)
        return QStringLiteral("%1d%2").arg(
            QString::number(seconds / secondsPerDay), twoDigits((seconds % secondsPerDay) / secondsPerHour));
    if (seconds >= 10 * secondsPerHour)
        return QStringLiteral("%1h").arg(seconds / secondsPerHour);
    if (seconds >= secondsPerHour)
        return QStringLiteral("%1h%2").arg(QString::number(seconds / secondsPerHour),
            twoDigits((seconds % secondsPerHour) / secondsPerMinute));
    if (seconds >= 10 * secondsPerMinute)
        return QStringLiteral("%1m").arg(seconds / secondsPerMinute);
    if (seconds >= secondsPerMinute)
        return QStringLiteral("%1m%2").arg(
            QString::number(seconds / secondsPerMinute), twoDigits(seconds % secondsPerMinute));
    return QStringLiteral("%1s").arg(seconds);
}

QString formatCooldownRemainingTime(qint64 milliseconds)
{
    // These are totals, not remainders, so the branches below take the larger unit's share off
    // again.
    const qint64 seconds = milliseconds / msPerSecond;
    const qint64 minutes = milliseconds / msPerMinute;
    const qint64 hours = milliseconds / msPerHour;
    if (milliseconds >= 10 * msPerHour)
        return QStringLiteral("%1h").arg(hours);
    // The 61st minute still reads 60m: 1h0 would say less than it is.
    if (milliseconds >= msPerHour + msPerMinute)
        return QStringLiteral("%1h%2").arg(
            QString::number(hours), QString::number(minutes - minutesPerHour * hours));
    // From 11 minutes on the seconds go: 660000 ms read 11m, one millisecond less reads 10:59.
    if (milliseconds >= 11 * msPerMinute)
        return QStringLiteral("%1m").arg(minutes);
    if (milliseconds >= msPerMinute)
        return QStringLiteral("%1:%2").arg(
            QString::number(minutes), twoDigits(seconds - secondsPerMinute * minutes));
    if (milliseconds >= 11 * msPerSecond)
        return QString::number(seconds);
    // Tenths, below 11 seconds: 10999 ms give 109 tenths less 100, so 10.9.
    return QStringLiteral("%1.%2").arg(
        QString::number(seconds), QString::number(milliseconds / 100 - 10 * seconds));
}

// Returns the smallest remaining time that still has the same text as the given one. 75400 ms read
// 1:15 and give 75000; at 74999 the text becomes 1:14. The limits here repeat those of
// formatCooldownRemainingTime, so a change to one needs the same change in the other. The switch
// from 60m to 1h1 needs no limit, since the step is a minute on both sides.
qint64 cooldownRemainingTimeTextStart(qint64 milliseconds)
{
    // The step of the last figure that formatCooldownRemainingTime shows in
    // each of its ranges; every range begins on a multiple of its step.
    qint64 step = msPerHour;
    if (milliseconds < 11 * msPerSecond)
        step = 100;
    else if (milliseconds < 11 * msPerMinute)
        step = msPerSecond;
    else if (milliseconds < 10 * msPerHour)
        step = msPerMinute;
    return milliseconds - milliseconds % step;
}

} // namespace dravo::shared
