#include "shared/textformatting/ColorMarkup.h"

#include <QRegularExpression>

namespace dravo::shared {

QString replaceColorMarkup(const QString &text)
{
    static const QRegularExpression markup(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    QString result;
    int plainStart = 0;
    auto matches = markup.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.mid(plainStart, match.capturedStart() - plainStart).toHtmlEscaped();
        result += QStringLiteral("<font color=\"%1\">%2</font>")
                      .arg(match.captured(1), match.captured(2).toHtmlEscaped());
        plainStart = match.capturedEnd();
    }
    result += text.mid(plainStart).toHtmlEscaped();
    return result;
}

} // namespace dravo::shared
