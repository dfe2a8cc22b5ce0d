#pragma once

#include <QColor>
#include <QDate>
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
};

using EventList = std::vector<TEventInformation>;

} // namespace dravo::news
