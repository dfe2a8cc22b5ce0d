#include "shared/urltools/TDravoUrlTools.h"

#include <QRegExp>
#include <QStringList>

namespace dravo::shared {

namespace {

// "+-_" is a range from "+" to "_", so digits, capitals and most ASCII marks are allowed.
const QRegExp &notAllowedInUrl()
{
    static const QRegExp expression(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"), Qt::CaseSensitive);
    return expression;
}

bool isAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// The text with every weight such as "12.50 oz" (digits, a point, two
// digits, " oz") replaced by " weight ", leftmost first. Written out rather
// than as an expression: an expression that backtracks over a run of digits
// takes time that grows with the square of the run, and a server's line may
// be a run of 60,000 digits.
QString withoutWeights(const QString &text)
{
    static const QString Ounces = QStringLiteral(" oz");
    QString result;
    int copied = 0;
    for (int start = 0; start < text.size();) {
        if (!isAsciiDigit(text.at(start))) {
            ++start;
            continue;
        }
        int point = start;
        while (point < text.size() && isAsciiDigit(text.at(point)))
            ++point;
        const bool weight = point + 6 <= text.size() && text.at(point) == QLatin1Char('.') &&
            isAsciiDigit(text.at(point + 1)) && isAsciiDigit(text.at(point + 2)) &&
            text.midRef(point + 3, 3) == Ounces;
        if (!weight) {
            start = point;
            continue;
        }
        result += text.midRef(copied, start - copied);
        result += QStringLiteral(" weight ");
        copied = start = point + 6;
    }
    if (copied == 0)
        return text;
    result += text.midRef(copied);
    return result;
}

} // namespace

void initializeUrlToolsConstants()
{
    notAllowedInUrl();
}

bool TDravoUrlTools::containsCharactersNotAllowedInUrl(const QString &text) const
{
    return text.contains(notAllowedInUrl());
}

bool TDravoUrlTools::containsUrl(const QString &text) const
{
    // A point between two characters that are not blank.
    const QString searched = withoutWeights(text);
    for (int point = 1; point + 1 < searched.size(); ++point) {
        if (searched.at(point) == QLatin1Char('.') && !searched.at(point - 1).isSpace() &&
            !searched.at(point + 1).isSpace())
            return true;
    }
    return false;
}

void TDravoUrlTools::replaceCharactersNotAllowedInUrl(QString &text) const
{
    text.replace(notAllowedInUrl(), QStringLiteral("?"));
}

QString TDravoUrlTools::sanitizeUrlsInText(const QString &text) const
{
    if (!containsUrl(text))
        return text;

    // Parts alternate between word runs and other runs, so a part that is
    // exactly "." joins the word runs on both sides into one address.
    const QStringList parts = text.split(QRegExp(QStringLiteral("\\b")), Qt::KeepEmptyParts);
    QStringList result { parts.first() };
    // Whether the last part is an address joined already, and so defused:
    // only what joins it is defused then, so that a long dotted run costs
    // time in proportion to its length.
    bool joined = false;
    for (int i = 1; i < parts.size(); ++i) {
        if (parts.at(i) != QLatin1String(".")) {
            result << parts.at(i);
            joined = false;
            continue;
        }
        QString &address = result.last();
        if (i + 1 == parts.size()) {
            address += QLatin1Char('.');
            continue;
        }
        if (!joined)
            replaceCharactersNotAllowedInUrl(address);
        QString joining = QLatin1Char('.') + parts.at(++i);
        replaceCharactersNotAllowedInUrl(joining);
        address += joining;
        joined = true;
    }
    return result.join(QString());
}

} // namespace dravo::shared
