/*
 * Sorts the event schedule into current and upcoming events for one moment of server time. A
 * single pass over the events fills two lists and four tooltips, with the daily save as the border
 * between event days; the lists are sorted afterwards.
 */
#include "news/view/startscreen/EventSchedulePreview.h"

#include <QTimeZone>

#include <algorithm>

namespace dravo::news {

namespace {

// The start day counts from the save on, the end day up to it. An event from the 5th to the 7th
// runs from 10:00 on the 5th until just before 10:00 on the 7th.
bool runsNow(const news::TEventInformation &event, const QDate &today, bool beforeSave)
{
    // Equal dates would span no time at all; without this test the start day branch would report
    // such an event as running after the save.
    if (!event.startDate.isValid() || !event.endDate.isValid() || event.startDate == event.endDate)
        return false;
    if (event.startDate < today && today < event.endDate)
        return true;
    if (today == event.startDate)
        return !beforeSave;
    if (today == event.endDate)
        return beforeSave;
    return false;
}

void sortForDisplay(news::EventList &events)
{
    std::stable_sort(events.begin(), events.end());
}

} // namespace

const QTime &serverSaveTime()
{
    static const QTime time(10, 0);
    return time;
}

QDateTime toServerTime(const QDateTime &moment)
{
    // A named zone follows daylight saving, which a fixed offset would not.
    return moment.toTimeZone(QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

TEventSchedulePreview computeEventSchedulePreview(const news::EventList &events, const QDateTime &serverNow)
{
    TEventSchedulePreview preview;
    TEventTooltip currentSeasonal;
    TEventTooltip upcomingSeasonal;
    TEventTooltip currentEvents;
    TEventTooltip upcomingEvents;
    const QDate today = serverNow.date();
    const bool beforeSave = serverNow.time() < serverSaveTime();
    QDate firstUpcomingStart;
    for (const news::TEventInformation &event : events) {
        const bool upcoming = event.startDate.isValid() &&
            (today < event.startDate || (today == event.startDate && beforeSave));
        // The first upcoming event fixes the date and later ones join only if they share it, so
        // the input must be ordered by start date. With starts on the 9th, 9th and 12th, the first
        // two are taken.
        if (upcoming && (!firstUpcomingStart.isValid() || firstUpcomingStart == event.startDate)) {
            if (event.isSeasonal) {
                upcomingSeasonal.add(event.name, event.description);
            } else {
                upcomingEvents.add(event.name, event.description);
                preview.upcoming.push_back(event);
            }
            firstUpcomingStart = event.startDate;
        }
        if (!beforeSave && today == event.startDate)
            preview.newEventToday = true;
        if (runsNow(event, today, beforeSave)) {
            if (event.isSeasonal) {
                currentSeasonal.add(event.name, event.description);
            } else {
                currentEvents.add(event.name, event.description);
                preview.current.push_back(event);
            }
        }
    }
    preview.currentSeasonalTooltip = currentSeasonal.finished();
    preview.upcomingSeasonalTooltip = upcomingSeasonal.finished();
    preview.currentTooltip = currentEvents.finished();
    preview.upcomingTooltip = upcomingEvents.finished();
    sortForDisplay(preview.upcoming);
    sortForDisplay(preview.current);
    return preview;
}

} // namespace dravo::news
