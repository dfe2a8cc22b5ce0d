#include "chat/modes/THtmlFormattingHelper.h"

#include <QRegularExpression>

namespace dravo::chat {

const QString THtmlFormattingHelper::HtmlParagraphStart =
    QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
const QString THtmlFormattingHelper::HtmlParagraphEnd = QStringLiteral("</p>");
const QString THtmlFormattingHelper::HtmlFontColorStart = QStringLiteral("<font color=\"%1\">");
const QString THtmlFormattingHelper::HtmlFontColorEnd = QStringLiteral("</font>");
const QString THtmlFormattingHelper::HtmlLinkStart =
    QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
const QString THtmlFormattingHelper::HtmlLinkEnd = QStringLiteral("</a>");
const QString THtmlFormattingHelper::KeywordStart = QStringLiteral("{");
const QString THtmlFormattingHelper::KeywordEnd = QStringLiteral("}");

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString &text)
{
    static const QRegularExpression colorMarkup(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    int offset = 0;
    QRegularExpressionMatch match = colorMarkup.match(text, offset);
    while (match.hasMatch()) {
        const QString replacement =
            HtmlFontColorStart.arg(match.captured(1)) + match.captured(2) + HtmlFontColorEnd;
        text.replace(match.capturedStart(), match.capturedLength(), replacement);
        // The search goes on behind the replacement, never inside it.
        offset = match.capturedStart() + replacement.size();
        match = colorMarkup.match(text, offset);
    }
}

} // namespace dravo::chat
