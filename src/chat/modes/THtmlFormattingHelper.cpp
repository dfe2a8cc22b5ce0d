/*
 * Holds the rich-text fragments of the chat and turns colour groups in braces into font tags,
 * leaving the search for the groups to the shared brace parser.
 */
#include "chat/modes/THtmlFormattingHelper.h"

#include "shared/textformatting/BraceMarkup.h"

namespace dravo::chat {

const QString THtmlFormattingHelper::HtmlParagraphStart =
    QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
const QString THtmlFormattingHelper::HtmlParagraphEnd = QStringLiteral("</p>");
const QString THtmlFormattingHelper::HtmlFontColorStart = QStringLiteral("<font color=\"%1\">");
const QString THtmlFormattingHelper::HtmlFontColorEnd = QStringLiteral("</font>");
// QString::arg fills the lowest number first, so the colour is passed first and the keyword
// second, although %2 stands earlier in the text.
const QString THtmlFormattingHelper::HtmlLinkStart =
    QStringLiteral("<a href=\"%2\" style=\"color:%1; text-decoration:none\">");
const QString THtmlFormattingHelper::HtmlLinkEnd = QStringLiteral("</a>");
const QString THtmlFormattingHelper::KeywordStart = QStringLiteral("{");
const QString THtmlFormattingHelper::KeywordEnd = QStringLiteral("}");

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString &text)
{
    text = shared::replaceBraceGroups(
        text, shared::EBraceGroupHead::Colour, [](const shared::TBraceGroup &group) -> QString {
            // Only the opening tag goes through arg, so a %1 inside the body stays as it is.
            return HtmlFontColorStart.arg(group.head) + group.body.toString() + HtmlFontColorEnd;
        });
}

} // namespace dravo::chat
