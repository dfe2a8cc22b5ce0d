#include "shared/textformatting/DateTimeFormatting.h"

#include <QLocale>

namespace dravo::shared {

namespace {

QString withServerZoneName(const QString &dateText, const QDateTime &serverDateTime)
{
    const QString zoneText =
        serverTimeZone().isDaylightTime(serverDateTime) ? QStringLiteral("CEST") : QStringLiteral("CET");
    return qtTrId("%1 %2").arg(dateText).arg(zoneText);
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
    return QLocale().toString(
        QDateTime::fromSecsSinceEpoch(unixTime, Qt::LocalTime), QStringLiteral("ddd yyyy-MM-dd, HH:mm"));
}

QString formatTimestampWithSeconds(quint32 unixTime)
{
    return QDateTime::fromSecsSinceEpoch(unixTime, Qt::LocalTime)
        .toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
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
    return now >= save ? save : save.addDays(-1);
}

} // namespace dravo::shared
