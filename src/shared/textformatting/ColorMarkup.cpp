#include "shared/textformatting/ColorMarkup.h"

#include <QColor>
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
        // The colour as Qt names it, "#" and six lower-case digits, not as typed.
        result += QStringLiteral("<font color=\"%1\">%2</font>")
                      .arg(QColor(match.captured(1)).name(), match.captured(2).toHtmlEscaped());
        plainStart = match.capturedEnd();
    }
    result += text.mid(plainStart).toHtmlEscaped();
    return result;
}

} // namespace dravo::shared
