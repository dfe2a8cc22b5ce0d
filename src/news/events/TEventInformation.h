#pragma once

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>

#include <vector>

namespace dravo::news {

// One event of the schedule: its first and last day, how it is named and
// described, its colours and where it sorts.
struct TEventInformation {
    QDate startDate;
    QDate endDate;
    QString name;
    QString description;
    QColor colorLight;
    QColor colorDark;
    int displayPriority = 0;
    bool isSeasonal = false;

    // The events of one day are shown by priority, the lower first, then by name.
    bool operator<(const TEventInformation &other) const
    {
        return displayPriority != other.displayPriority ? displayPriority < other.displayPriority
                                                        : name < other.name;
    }
};

using EventList = std::vector<TEventInformation>;

// Adds an event's block to a day's rich-text tooltip: the title is escaped,
// the description is the web service's own markup.
void appendEventTooltip(QString &tooltip, const QString &title, const QString &description);

} // namespace dravo::news

Q_DECLARE_METATYPE(dravo::news::EventList)
