/*
 * Appends an event to a day's tooltip as an underlined title with a colon, then its description.
 */
#include "news/events/TEventInformation.h"

namespace dravo::news {

void TEventTooltip::add(const QString &title, const shared::TRichText &description)
{
    // The first event gets no gap above it.
    if (!m_Text.isEmpty()) {
        m_Text.addLineBreak();
        m_Text.addLineBreak();
        m_Text.addText(QStringLiteral("\n"));
    }
    shared::TRichTextFormat underlined;
    underlined.underline = true;
    m_Text.addText(title + QLatin1Char(':'), underlined);
    m_Text.addLineBreak();
    m_Text.addText(QStringLiteral("\n"));
    m_Text.append(description);
}

} // namespace dravo::news
