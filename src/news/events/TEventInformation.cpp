#include "news/events/TEventInformation.h"

#include "shared/textformatting/RichTextResources.h"

namespace dravo::news {

void appendEventTooltip(QString &tooltip, const QString &title, const QString &description)
{
    if (!tooltip.isEmpty())
        tooltip += QStringLiteral("<br><br>\n");
    tooltip += QStringLiteral("<u>%1:</u><br>\n%2")
                   .arg(title.toHtmlEscaped(), shared::richTextWithoutRemoteResources(description));
}

} // namespace dravo::news
