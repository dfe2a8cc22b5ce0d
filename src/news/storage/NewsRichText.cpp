#include "news/storage/NewsRichText.h"

#include <QRegularExpression>

namespace dravo::news {

QString richTextWithoutRemoteResources(const QString &html)
{
    // A source that is not a resource of the program (":/..." or "qrc:/...").
    static const QRegularExpression image(
        QStringLiteral(R"(<img\b(?![^>]*\bsrc\s*=\s*["']?(?:qrc:)?:?/(?!/))[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression background(
        QStringLiteral(R"(\sbackground\s*=\s*("[^"]*"|'[^']*'|[^\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.remove(image);
    text.remove(background);
    return text;
}

} // namespace dravo::news
