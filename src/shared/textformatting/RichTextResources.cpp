#include "shared/textformatting/RichTextResources.h"

#include <QRegularExpression>

namespace dravo::shared {

QString richTextWithoutRemoteResources(const QString &html)
{
    // A source that is not a resource of the program (":/..." or "qrc:/...").
    static const QRegularExpression image(
        QStringLiteral(R"(<img\b(?![^>]*\bsrc\s*=\s*["']?(?:qrc:)?:?/(?!/))[^>]*>)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression background(
        QStringLiteral(R"(\sbackground\s*=\s*("[^"]*"|'[^']*'|[^\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // A style's picture (background-image: url(...)) from elsewhere than the resources.
    static const QRegularExpression style(
        QStringLiteral(R"(\bstyle\s*=\s*("[^"]*"|'[^']*'))"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleUrl(QStringLiteral(R"(url\(\s*["']?(?!(?:qrc:)?:?/(?!/))[^)]*\))"),
        QRegularExpression::CaseInsensitiveOption);
    QString text = html;
    text.remove(image);
    text.remove(background);
    for (int from = 0;;) {
        const QRegularExpressionMatch found = style.match(text, from);
        if (!found.hasMatch())
            break;
        QString attribute = found.captured();
        attribute.remove(styleUrl);
        text.replace(found.capturedStart(), found.capturedLength(), attribute);
        from = found.capturedStart() + attribute.size();
    }
    return text;
}

} // namespace dravo::shared
