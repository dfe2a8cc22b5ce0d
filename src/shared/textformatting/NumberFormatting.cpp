/*
 * Turns numbers into English-style text, whatever the system locale, and offers several lengths of
 * one number for displays that choose by space. The grouped formatting goes through one fixed
 * locale, and the functions that return variants join them with one shared separator, longest
 * first. Shortened values come from integer division, so they are cut towards zero and not rounded
 * up.
 */
#include "shared/textformatting/NumberFormatting.h"

#include <QLocale>
#include <QRegularExpression>

namespace dravo::shared {

namespace {

QLocale englishLocale()
{
    return QLocale(QLocale::English, QLocale::AnyCountry);
}

const QString &multiStringSeparator()
{
    // These two bytes are the UTF-8 form of the single character U+009C.
    static const QString separator = QString::fromUtf8("\xC2\x9C");
    return separator;
}

// `thousandsPowers` holds 1000^1, 1000^2 ... up to the largest power the type holds.
template<typename Integer, std::size_t Levels>
QString multiString(Integer value, bool withPlusForPositive, const Integer (&thousandsPowers)[Levels])
{
    // Zero and negative values get no plus sign; a negative one brings its own minus.
    const QString prefix = withPlusForPositive && value > 0 ? QStringLiteral("+") : QString();
    QStringList alternatives { prefix + formatNumberWithThousandSeparators(value) };
    QString shortcut;
    for (const Integer power : thousandsPowers) {
        // The suffix grows before the size check, so its count of "k" stays in step with the
        // power. For 1,500,000 the second power gives "1 kk" and "1kk", and the third is skipped.
        shortcut += QLatin1Char('k');
        // Compared on both sides so that the most negative value needs no negation.
        if (value < power && value > -power)
            continue;
        const QString scaled = prefix + formatNumberWithThousandSeparators(Integer(value / power));
        alternatives << scaled + QLatin1Char(' ') + shortcut << scaled + shortcut;
    }
    return alternatives.join(multiStringSeparator());
}

} // namespace

QString formatNumberWithThousandSeparators(qint64 value)
{
    return englishLocale().toString(value);
}

QString formatNumberWithThousandSeparators(qint32 value)
{
    // The cast selects the 64-bit overload; without it this function would call itself without
    // end.
    return formatNumberWithThousandSeparators(static_cast<qint64>(value));
}

QString formatNumberWithThousandShortcutsAsMultiString(qint64 value)
{
    // The short forms are added without a size check and without group separators: 1,999,999 ends
    // in "1999k" and "1kk".
    return QStringList { formatNumberWithThousandSeparators(value), QString::number(value),
        QString::number(value / 1000) + QLatin1Char('k'),
        QString::number(value / 1000000) + QLatin1String("kk") }
        .join(multiStringSeparator());
}

QString formatLargeNumberWithLengthVariants(quint64 amount)
{
    const QLocale english = englishLocale();
    QStringList variants { english.toString(amount) };
    QString shortcut;
    quint64 power = 1;
    // 1000^6 is the largest power of a thousand below 2^64.
    for (int thousands = 1; thousands <= 6; ++thousands) {
        power *= 1000;
        // Larger powers cannot fit either once this one does not.
        if (amount < power)
            break;
        shortcut += QLatin1Char('k');
        const QString scaled = english.toString(amount / power);
        variants << scaled + QLatin1Char(' ') + shortcut << scaled + shortcut;
    }
    return variants.join(multiStringSeparator());
}

QString formatFixed(double value, int decimals)
{
    // Exact zero alone loses its decimals: 0.001 with two decimals still reads "0.00".
    return englishLocale().toString(value, 'f', value == 0.0 && decimals > 0 ? 0 : decimals);
}

QString formatFixedTrimmed(double value, int minimumDecimals, int maximumDecimals)
{
    QString text = englishLocale().toString(value, 'f', maximumDecimals);
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0) {
        if (minimumDecimals > 0)
            text += QLatin1Char('.') + QString(minimumDecimals, QLatin1Char('0'));
        // Returning here keeps whole numbers away from the zero removal below, which would turn
        // "100" into "1".
        return text;
    }
    const int presentDecimals = text.size() - point - 1;
    if (minimumDecimals > presentDecimals)
        return text + QString(minimumDecimals - presentDecimals, QLatin1Char('0'));
    static const QRegularExpression trailingZeros(QStringLiteral("0+$"));
    static const QRegularExpression trailingPoint(QStringLiteral("\\.$"));
    // The zeros go first, so that a point left bare stands at the end and can go too: "2.000"
    // becomes "2." and then "2".
    return text.remove(trailingZeros).remove(trailingPoint);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qint64 value, bool withPlusForPositive)
{
    static constexpr qint64 powers[] = { 1000LL, 1000000LL, 1000000000LL, 1000000000000LL, 1000000000000000LL,
        1000000000000000000LL };
    return multiString<qint64>(value, withPlusForPositive, powers);
}

QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qint32 value, bool withPlusForPositive)
{
    // 1000^3 is the last power a 32-bit value can hold, so billions are the largest unit here.
    static constexpr qint32 powers[] = { 1000, 1000000, 1000000000 };
    return multiString<qint32>(value, withPlusForPositive, powers);
}

QString formatCompactCount(quint32 count)
{
    // The steps are 9999 as "9999", 10000 as "10k", 64999 as "64k" and 65000 as "65k+".
    if (count < 10000)
        return QString::number(count);
    if (count < 65000)
        return QStringLiteral("%1k").arg(count / 1000);
    return QStringLiteral("65k+");
}

} // namespace dravo::shared
