/*
 * Formats numbers, durations, dates and markup for QML, mostly by handing the value to the shared
 * formatting functions. What is decided here is the choice of the short number form, the rounding
 * to minutes, the seconds of the clock format and the Berlin time zone. The methods keep no state,
 * and both date methods read their timestamp through one helper.
 */
#include "qmlcomponents/services/TTextHelperQmlService.h"

#include "shared/textformatting/ColorMarkup.h"
#include "shared/textformatting/DateTimeFormatting.h"
#include "shared/textformatting/DisplayNames.h"
#include "shared/textformatting/DurationFormatting.h"
#include "shared/textformatting/NumberFormatting.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>

#include <cstdlib>

namespace dravo::qmlcomponents {
namespace {

// Separates the alternatives of a QML multi-string.
constexpr QChar MultiStringSeparator(0x9C);

QString dateTimeFormat(bool withSeconds)
{
    return withSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss") : QStringLiteral("yyyy-MM-dd, HH:mm");
}

// The cast to unsigned comes before the widening to 64 bits, so -1 becomes 4294967295 and not a
// second before 1970.
QDateTime localDateTimeOf(int timestamp)
{
    // Timestamps are unsigned on the wire; a negative int is one past 2038.
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(static_cast<quint32>(timestamp)), Qt::LocalTime);
}

} // namespace

TTextHelperQmlService::TTextHelperQmlService(QObject *pParent)
    : QObject(pParent)
{
}

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong Number) const
{
    return shared::formatNumberWithThousandSeparators(static_cast<qint64>(Number));
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong Number, bool WithPlusForPositiveValues) const
{
    return shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
        static_cast<qint64>(Number), WithPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong Number) const
{
    // Answers several alternatives in one string, from which the QML text picks one that fits.
    return shared::formatNumberWithThousandShortcutsAsMultiString(static_cast<qint64>(Number));
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong Number) const
{
    // Compared on the magnitude so that losses shorten like gains.
    const qulonglong magnitude =
        Number < 0 ? 0ULL - static_cast<qulonglong>(Number) : static_cast<qulonglong>(Number);
    // The division drops the remainder towards zero: 1999999 gives 1 and " kk", -15999 gives -15
    // and " k". The magnitude is computed in unsigned arithmetic because negating the smallest
    // qlonglong would overflow.
    if (magnitude >= 1000000ULL)
        return formatNumberWithThousandSeparators(Number / 1000000) + QLatin1String(" kk");
    // Numbers up to 9999 stay whole; 10000 is the first to be shortened, to 10 and " k".
    if (magnitude >= 10000ULL)
        return formatNumberWithThousandSeparators(Number / 1000) + QLatin1String(" k");
    return formatNumberWithThousandSeparators(Number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(
    int Seconds) const
{
    return shared::formatDurationShort(Seconds);
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong Seconds) const
{
    // The shared clock supplies hours and minutes, and the seconds are added with two digits: 3725
    // leaves 5, written "05". The remainder of a negative duration is negative too, so llabs keeps
    // a second minus sign out of the text.
    return QStringLiteral("%1:%2").arg(shared::formatHoursMinutesClock(Seconds),
        QStringLiteral("%1").arg(std::llabs(Seconds % 60), 2, 10, QLatin1Char('0')));
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong Seconds) const
{
    // Zero and negative durations also end up here.
    if (Seconds <= 59)
        return qtTrId("time_less_than_one_minute");
    // Rounds to the nearest minute, halves upwards: 89 seconds give 119 / 60 = 1, 90 seconds give
    // 120 / 60 = 2.
    return qtTrId("time_minutes").arg((Seconds + 30) / 60);
}

QString TTextHelperQmlService::capitalizeEachWordInString(const QString &Text) const
{
    return shared::capitalizeWords(Text);
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(const QString &TextWithColorCodings) const
{
    return shared::replaceColorMarkup(TextWithColorCodings);
}

QString TTextHelperQmlService::formatDateTime(int Timestamp, bool WithSeconds) const
{
    return shared::formatLocalTimestamp(localDateTimeOf(Timestamp).toSecsSinceEpoch(), WithSeconds);
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int Timestamp, bool WithSeconds) const
{
    // Changes the zone but not the instant, so the daylight-saving check below follows Berlin's
    // rules and not those of the player's computer.
    const QDateTime berlin =
        localDateTimeOf(Timestamp).toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
    return qtTrId("%1 %2").arg(berlin.toString(dateTimeFormat(WithSeconds)),
        berlin.isDaylightTime() ? QStringLiteral("CEST") : QStringLiteral("CET"));
}

QString TTextHelperQmlService::createQmlMultiString(
    const QString &LongString, const QString &ShortString) const
{
    return LongString + MultiStringSeparator + ShortString;
}

} // namespace dravo::qmlcomponents
