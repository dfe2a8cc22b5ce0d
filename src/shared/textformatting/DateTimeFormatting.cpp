/*
 * Turns moments into text that ends with the name of its zone, and works out the last daily server
 * save. Each formatter first converts its moment to local or server time, then hands both the text
 * and the converted moment to a zone helper, since the name depends on the date. The server
 * functions share one zone object and one save time.
 */
#include "shared/textformatting/DateTimeFormatting.h"

#include <QLocale>

namespace dravo::shared {

namespace {

// A date and time always says in which zone it is: a player who sees the
// world's times beside her own could not tell them apart otherwise.
QString withZoneName(const QString &dateText, const QString &zoneText)
{
    return qtTrId("%1 %2").arg(dateText).arg(zoneText);
}

QString withServerZoneName(const QString &dateText, const QDateTime &serverDateTime)
{
    // Summer time is looked up for the moment shown, not for now: a July date reads CEST even when
    // formatted in January.
    return withZoneName(dateText,
        serverTimeZone().isDaylightTime(serverDateTime) ? QStringLiteral("CEST") : QStringLiteral("CET"));
}

QString withLocalZoneName(const QString &dateText, const QDateTime &localDateTime)
{
    return withZoneName(dateText, localDateTime.timeZoneAbbreviation());
}

} // namespace

const QTimeZone &serverTimeZone()
{
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}

const QTime &serverSaveTime()
{
    static const QTime time(10, 0, 0, 0);
    return time;
}

QString formatLocalDateTime(quint32 unixTime)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(unixTime, Qt::LocalTime);
    // The weekday's name goes through QLocale to follow the application's default locale; the
    // purely numeric patterns elsewhere do without it.
    return withLocalZoneName(QLocale().toString(local, QStringLiteral("ddd yyyy-MM-dd, HH:mm")), local);
}

QString formatTimestampWithSeconds(quint32 unixTime)
{
    return formatLocalTimestamp(unixTime, true);
}

QString formatLocalTimestamp(qint64 secondsSinceEpoch, bool withSeconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::LocalTime);
    return withLocalZoneName(local.toString(withSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss")
                                                        : QStringLiteral("yyyy-MM-dd, HH:mm")),
        local);
}

QString formatLocalWeekdayAndTime(quint32 unixTime)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(unixTime, Qt::LocalTime);
    return withLocalZoneName(QLocale().toString(local, QStringLiteral("ddd HH:mm")), local);
}

QString formatLocalTimeOfDay(const QDateTime &dateTime, bool withSeconds)
{
    // The abbreviation comes from the converted moment, so a UTC input is not labelled UTC on a
    // machine in another zone.
    const QDateTime local = dateTime.toLocalTime();
    return withLocalZoneName(
        local.toString(withSeconds ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm")), local);
}

QString formatServerDateTime(const QDateTime &dateTime)
{
    const QDateTime serverDateTime = dateTime.toTimeZone(serverTimeZone());
    return withServerZoneName(serverDateTime.toString(QStringLiteral("yyyy-MM-dd, HH:mm")), serverDateTime);
}

QString formatServerDateTimeWithDay(quint32 unixTime)
{
    const QDateTime serverDateTime = QDateTime::fromSecsSinceEpoch(unixTime, serverTimeZone());
    return withServerZoneName(
        QLocale().toString(serverDateTime, QStringLiteral("ddd yyyy-MM-dd, HH:mm")), serverDateTime);
}

QDateTime lastServerSaveDateTime()
{
    return lastServerSaveDateTime(QDateTime::currentSecsSinceEpoch());
}

QDateTime lastServerSaveDateTime(qint64 secondsSinceEpoch)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, serverTimeZone());
    const QDateTime save(now.date(), serverSaveTime(), serverTimeZone());
    // At 09:59 Berlin time on 5 March this gives 4 March, 10:00; at exactly 10:00 it gives 5
    // March. addDays keeps the clock time at 10:00 across a clock change, where taking off 86400
    // seconds would move it by an hour.
    return now >= save ? save : save.addDays(-1);
}

} // namespace dravo::shared
