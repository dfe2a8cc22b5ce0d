#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace dravo::shared {

// What stands between the "{" and the "|" of a group of the chat's brace markup.
enum class EBraceGroupHead {
    // No head and no "|": "{body}", a keyword of a non-player character.
    None,
    // "{#rrggbb|body}", a text in that colour.
    Colour,
    // "{<digits>|body}", an object's name after its type id.
    Number,
};

struct TBraceGroup {
    // Without the "|"; empty for EBraceGroupHead::None.
    QStringView head;
    QStringView body;
};

// The text with every brace group of that head replaced by what `replace`
// makes of it, and the text between the groups by what `plain` makes of it
// (kept as it is without one). A group ends at the first "}" after its head,
// and the search goes on behind it: the groups the regular expression
// \{head\|([^}]*)\} finds, found in one pass over the text. A server's line
// of braces that never close costs no more than any other line of its length.
QString replaceBraceGroups(const QString &text, EBraceGroupHead head,
    const std::function<QString(const TBraceGroup &)> &replace,
    const std::function<QString(QStringView)> &plain = nullptr);

} // namespace dravo::shared
