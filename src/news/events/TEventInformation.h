#pragma once

#include "shared/textformatting/RichText.h"

#include <QColor>
#include <QDate>
#include <QMetaType>
#include <QString>

#include <vector>

namespace dravo::news {

// One event of the schedule: its first and last day, how it is named and
// described, its colours and where it sorts. The description is the web
// service's markup as the client shows it, read once when the schedule comes.
struct TEventInformation {
    QDate startDate;
    QDate endDate;
    QString name;
    shared::TRichText description;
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

// A rich-text tooltip of events: each one's title, underlined, then its
// description, a blank line between two. It is bounded as any rich text: the
// events beyond its limits are left out, however many a day has.
class TEventTooltip {
public:
    void add(const QString &title, const shared::TRichText &description);
    bool isFull() const { return m_Text.isFull(); }
    QString finished() { return m_Text.finished().html(); }

private:
    shared::TRichTextBuilder m_Text;
};

} // namespace dravo::news

Q_DECLARE_METATYPE(dravo::news::EventList)
