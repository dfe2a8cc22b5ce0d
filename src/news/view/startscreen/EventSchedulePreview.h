#pragma once

#include "news/events/TEventInformation.h"

#include <QDateTime>
#include <QString>
#include <QTime>

namespace dravo::news {

// The start screen's view of the event schedule at one moment of server time.
// Event days run from one server save to the next.
struct TEventSchedulePreview {
    news::EventList current;
    news::EventList upcoming;
    QString currentSeasonalTooltip;
    QString upcomingSeasonalTooltip;
    QString currentTooltip;
    QString upcomingTooltip;
    bool newEventToday = false;
};

// The daily server save, in the server's time zone.
const QTime &serverSaveTime();
// The clock's moment in the server's time zone.
QDateTime toServerTime(const QDateTime &moment);

// Current events run now; upcoming ones start at the next start day still to
// come (later start days wait). Seasonal events go only into the seasonal
// tooltips, bounded as any rich text. Both lists sort by display priority,
// then by name.
TEventSchedulePreview computeEventSchedulePreview(const news::EventList &events, const QDateTime &serverNow);

} // namespace dravo::news
