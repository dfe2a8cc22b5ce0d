/*
 * Turns the numbers of the houses tab into display text: server times, house counts, amounts of
 * gold and the reasons for which an action is disabled or failed. The functions keep no state; the
 * reason functions share numberedReason, which builds a translation id out of a prefix and the
 * code, and times go through serverDateTime so that they are read in the server's time zone.
 */
#include "cyclopedia/view/houses/HouseTexts.h"

#include "shared/textformatting/DateTimeFormatting.h"

#include <QDateTime>
#include <QLocale>

namespace dravo::cyclopedia {

namespace {

QDateTime serverDateTime(std::uint32_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(seconds), shared::serverTimeZone());
}

QString zoneAbbreviation(const QDateTime &dateTime)
{
    // Asked for the moment being formatted and not for now, so a summer date shown in winter still
    // reads CEST.
    return shared::serverTimeZone().isDaylightTime(dateTime) ? QStringLiteral("CEST") : QStringLiteral("CET");
}

// The numbered id of a reason, or the internal-error text outside 1..last.
QString numberedReason(const char *pPrefix, std::uint8_t code, int last)
{
    // Code 0 means that there is no reason and gives an empty text.
    if (code == 0)
        return {};
    if (code > last)
        return qtTrId("error_code_internal");
    // For the prefix houses_error_message_bid and code 5 the id is houses_error_message_bid5. Such
    // ids are put together at run time, so a search for the full id does not find this use.
    return qtTrId(QStringLiteral("%1%2").arg(QLatin1String(pPrefix)).arg(code).toLatin1().constData());
}

} // namespace

void colorizeRichText(QString &text, const QColor &colour)
{
    text.prepend(QStringLiteral("<font color=\"%1\">").arg(colour.name(QColor::HexRgb)));
    text.append(QStringLiteral("</font>"));
}

QString formatServerTimestamp(std::uint32_t seconds)
{
    return shared::formatServerDateTime(serverDateTime(seconds));
}

QString formatServerTimestampAsMultiString(std::uint32_t seconds)
{
    const QDateTime moment = serverDateTime(seconds);
    // Both values are filled in by one arg call, so a percent sign in the first could not be taken
    // for a placeholder of the second.
    const QString shortForm = qtTrId("%1 %2").arg(
        QLocale().toString(moment, QStringLiteral("MMM dd, HH:mm")), zoneAbbreviation(moment));
    return formatServerTimestamp(seconds) + QChar(0x9C) + shortForm;
}

QString formatHouseCount(std::uint8_t count)
{
    return QStringLiteral("%1 %2").arg(count).arg(
        count == 1 ? qtTrId("houses_amount_singular") : qtTrId("houses_amount_plural"));
}

QString formatBidDisableReason(
    std::uint8_t code, const TCharacterHousesInfo &info, const THousesLimits &limits, bool isGuildHall)
{
    switch (code) {
    // The cases with their own branch have placeholders to fill; the other codes up to 23 have
    // plain texts.
    case 0:
        return {};
    case 4:
        return qtTrId("houses_error_message_bid4")
            .arg(shared::formatServerDateTime(
                QDateTime::fromSecsSinceEpoch(info.timestamp, shared::serverTimeZone())));
    case 12:
        return qtTrId("houses_error_message_bid12")
            .arg(formatHouseCount(isGuildHall ? info.value3 : info.value2),
                formatHouseCount(isGuildHall ? limits.value3 : limits.value2));
    case 13:
        return qtTrId("houses_error_message_bid13")
            .arg(formatHouseCount(info.value1), formatHouseCount(limits.value1));
    default:
        return numberedReason("houses_error_message_bid", code, 23);
    }
}

QString formatOwnHouseDisableReason(std::uint8_t code)
{
    return numberedReason("houses_error_message_own_house", code, 28);
}

QString formatIncomingTransferDisableReason(std::uint8_t code)
{
    return numberedReason("houses_error_message_incoming_transfer", code, 18);
}

QString formatUnsignedWithThousandSeparators(std::uint64_t value)
{
    QLocale english(QLocale::English);
    english.setNumberOptions(QLocale::DefaultNumberOptions);
    return english.toString(static_cast<qulonglong>(value));
}

QString formatRentShort(std::uint32_t rent)
{
    if (rent < 10000)
        return formatUnsignedWithThousandSeparators(rent);
    if (rent < 1000000)
        return formatUnsignedWithThousandSeparators(rent / 1000) + QStringLiteral(" k");
    // The division cuts off and does not round: 19,999 becomes "19 k", 999,999 becomes "999 k" and
    // 1,999,999 becomes "1 kk".
    return formatUnsignedWithThousandSeparators(rent / 1000000) + QStringLiteral(" kk");
}

} // namespace dravo::cyclopedia
