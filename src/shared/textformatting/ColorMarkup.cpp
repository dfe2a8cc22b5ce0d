#include "shared/textformatting/ColorMarkup.h"

#include "shared/textformatting/BraceMarkup.h"

#include <QColor>

namespace dravo::shared {

QString replaceColorMarkup(const QString &text)
{
    return replaceBraceGroups(
        text, EBraceGroupHead::Colour,
        [](const TBraceGroup &group) -> QString {
            // The colour as Qt names it, "#" and six lower-case digits, not as typed.
            return QStringLiteral("<font color=\"%1\">%2</font>")
                .arg(QColor(group.head).name(), group.body.toString().toHtmlEscaped());
        },
        [](QStringView plain) -> QString { return plain.toString().toHtmlEscaped(); });
}

} // namespace dravo::shared
