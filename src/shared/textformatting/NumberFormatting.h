#pragma once

#include <QString>
#include <QtGlobal>

namespace dravo::shared {

// The value in decimal as English writes it: "," between groups of three
// digits and "-" before negative values (1234567 gives 1,234,567).
QString formatNumberWithThousandSeparators(qint64 value);
QString formatNumberWithThousandSeparators(qint32 value);

// Fixed-point text in the English locale with group separators; zero is
// always written "0", whatever the count of decimals.
QString formatFixed(double value, int decimals);
// Fixed-point text with up to `maximumDecimals` decimals and trailing zeros
// removed; `minimumDecimals` only pads when the maximum is below it.
QString formatFixedTrimmed(double value, int minimumDecimals, int maximumDecimals);

// The value in several lengths, longest first ("1,234,567", "1,234 k",
// "1,234k", "1 kk", "1kk"), joined by U+009C so that an eliding QML text shows
// the first one that fits. `withPlusForPositive` puts "+" before values above 0.
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qint64 value, bool withPlusForPositive);
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qint32 value, bool withPlusForPositive);

// A count in four lengths, joined by U+009C: grouped digits, plain digits,
// thousands with "k" and millions with "kk" (5 gives 5, 5, 0k and 0kk).
QString formatNumberWithThousandShortcutsAsMultiString(qint64 value);

// An amount in every length down to its millions of millions of millions
// ("1,234,567", "1,234 k", "1,234k", "1 kk", "1kk"), joined by U+009C; the
// shortened numbers are rounded down, so 999,999 never reads "1 kk".
QString formatLargeNumberWithLengthVariants(quint64 amount);

// A count in at most four characters: "9999", "64k", "65k+".
QString formatCompactCount(quint32 count);

} // namespace dravo::shared
