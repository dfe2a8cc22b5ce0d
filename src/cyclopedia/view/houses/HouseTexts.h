#pragma once

#include "cyclopedia/storage/THousesStorage.h"

#include <QColor>
#include <QString>

#include <cstdint>

namespace dravo::cyclopedia {

// Wraps the text in a font tag of the colour (#rrggbb).
void colorizeRichText(QString &text, const QColor &colour);
// Seconds since the epoch in server time: "yyyy-MM-dd, HH:mm CET" (or CEST).
QString formatServerTimestamp(std::uint32_t seconds);
// The server time in two lengths joined by U+009C, longest first.
QString formatServerTimestampAsMultiString(std::uint32_t seconds);
// "1 house", "2 houses".
QString formatHouseCount(std::uint8_t count);
// Why the bid button is disabled: reason 12 counts guild halls or houses by
// the kind of house, reason 13 the overall count.
QString formatBidDisableReason(
    std::uint8_t code, const TCharacterHousesInfo &info, const THousesLimits &limits, bool isGuildHall);
QString formatOwnHouseDisableReason(std::uint8_t code);
QString formatIncomingTransferDisableReason(std::uint8_t code);
// Amounts as English writes them, over the whole unsigned range.
QString formatUnsignedWithThousandSeparators(std::uint64_t value);
// Up to 9,999 in full, then in thousands with " k", from a million on in
// millions with " kk".
QString formatRentShort(std::uint32_t rent);

} // namespace dravo::cyclopedia
