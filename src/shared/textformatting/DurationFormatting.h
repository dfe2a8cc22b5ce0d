#pragma once

#include <QString>
#include <QtGlobal>

namespace dravo::shared {

// Clock faces: minutes are not capped at 60, nor hours at 24 ("62:05", "100:00").
QString formatMinutesSecondsClock(qint64 seconds);
QString formatHoursMinutesClock(qint64 seconds);

// Translated durations; the argument is minutes, seconds or milliseconds as named.
QString formatHoursAndMinutes(qint64 minutes);
QString formatHoursAndMinutesShort(qint64 minutes);
QString formatDaysHoursAndMinutesShort(qint64 minutes);
QString formatMinutesAndSecondsShort(qint64 seconds);
QString formatDurationShort(qint64 seconds);
QString formatMillisecondsAsText(qint64 milliseconds);

// A duration in at most four characters for small widgets: "9m59", "23h", "10d".
QString formatCompactDuration(qint64 seconds);

// A running cooldown over an action button, at most about five characters:
// "10h", "1h5", "60m", "10:59", "11", then tenths of a second below 11 seconds.
QString formatCooldownRemainingTime(qint64 milliseconds);
// The least remaining time that formats to the same cooldown text as the given
// one, so that a text formatted once serves until the time falls below it.
qint64 cooldownRemainingTimeTextStart(qint64 milliseconds);

} // namespace dravo::shared
