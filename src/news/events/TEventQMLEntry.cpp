/*
 * Copies what a view needs from an event, its light colour as primary and its dark one as
 * secondary.
 */
#include "news/events/TEventQMLEntry.h"

namespace dravo::news {

TEventQMLEntry::TEventQMLEntry(const TEventInformation &event, bool startsOrEndsThatDay)
    : m_Title(event.name)
    , m_PrimaryColor(event.colorLight)
    , m_SecondaryColor(event.colorDark)
    , m_StartsOrEndsThatDay(startsOrEndsThatDay)
    , m_Description(event.description)
    , m_DisplayPriority(event.displayPriority)
{
}

} // namespace dravo::news
