#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>
#include <QtGlobal>

namespace dravo::shared {

// Game worlds keep Berlin time; the daily server save is at 10:00 there.
const QTimeZone &serverTimeZone();
const QTime &serverSaveTime();

// Every date and time names its zone: the local one by its abbreviation
// ("UTC", "IST"), the server's as "CET" or "CEST".
// "ddd yyyy-MM-dd, HH:mm UTC" in the local time zone and the default locale.
QString formatLocalDateTime(quint32 unixTime);
// "yyyy-MM-dd, HH:mm:ss UTC" in the local time zone.
QString formatTimestampWithSeconds(quint32 unixTime);
// The same of any moment, with or without its seconds.
QString formatLocalTimestamp(qint64 secondsSinceEpoch, bool withSeconds);
// "ddd HH:mm UTC" in the local time zone and the default locale.
QString formatLocalWeekdayAndTime(quint32 unixTime);
// "HH:mm UTC" of a moment, or "HH:mm:ss UTC", in the local time zone.
QString formatLocalTimeOfDay(const QDateTime &dateTime, bool withSeconds);
// "yyyy-MM-dd, HH:mm CET" (or CEST) in server time.
QString formatServerDateTime(const QDateTime &dateTime);
// "ddd yyyy-MM-dd, HH:mm CET" (or CEST) in server time and the default locale.
QString formatServerDateTimeWithDay(quint32 unixTime);

// The most recent daily server save at or before now.
QDateTime lastServerSaveDateTime();
// The same as seen at `secondsSinceEpoch`.
QDateTime lastServerSaveDateTime(qint64 secondsSinceEpoch);

} // namespace dravo::shared
