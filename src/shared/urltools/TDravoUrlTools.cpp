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
    QString withoutWeights = text;
    withoutWeights.replace(
        QRegExp(QStringLiteral("[0-9]+\\.[0-9]{2} oz"), Qt::CaseSensitive), QStringLiteral(" weight "));
    return withoutWeights.contains(QRegExp(QStringLiteral("\\S+\\.\\S+"), Qt::CaseSensitive));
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
    for (int i = 1; i < parts.size(); ++i) {
        if (parts.at(i) != QLatin1String(".")) {
            result << parts.at(i);
            continue;
        }
        QString &address = result.last();
        address += QLatin1Char('.');
        if (i + 1 < parts.size()) {
            address += parts.at(++i);
            replaceCharactersNotAllowedInUrl(address);
        }
    }
    return result.join(QString());
}

} // namespace dravo::shared
