#pragma once

#include <QString>

namespace dravo::chat {

// The rich-text fragments the chat formats its texts with; QString::arg fills
// in their %1 and %2.
class THtmlFormattingHelper {
public:
    // Opens one console entry as a paragraph with a hanging indent of %1 pixels.
    static const QString HtmlParagraphStart;
    static const QString HtmlParagraphEnd;
    // %1: a colour of the form #rrggbb.
    static const QString HtmlFontColorStart;
    static const QString HtmlFontColorEnd;
    // Turns a keyword of a non-player character into a link of colour %1 to
    // the keyword %2.
    static const QString HtmlLinkStart;
    static const QString HtmlLinkEnd;
    // A keyword in the words of a non-player character stands in braces.
    static const QString KeywordStart;
    static const QString KeywordEnd;

    // Replaces every {#rrggbb|text} by the text in a font tag of that colour.
    // The caller escapes what came from the server before: the text is taken
    // as rich text as it stands.
    static void replaceColorCodingsWithHtmlTags(QString &text);
};

} // namespace dravo::chat
