/*
 * Exposes an event to QML as four read-only values, while its description and priority can be read
 * from C++ only.
 */
#pragma once

#include "news/events/TEventInformation.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace dravo::news {

// The QML object that stands for one event on one day.
class TEventQMLEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryColor READ secondaryColor CONSTANT)
    Q_PROPERTY(bool startsOrEndsThatDay READ startsOrEndsThatDay CONSTANT)

public:
    explicit TEventQMLEntry(const TEventInformation &event, bool startsOrEndsThatDay = false);

    QString title() const { return m_Title; }
    QColor primaryColor() const { return m_PrimaryColor; }
    QColor secondaryColor() const { return m_SecondaryColor; }
    bool startsOrEndsThatDay() const { return m_StartsOrEndsThatDay; }
    const shared::TRichText &description() const { return m_Description; }
    int displayPriority() const { return m_DisplayPriority; }

private:
    // Copies of the event's fields, so the entry does not depend on the schedule it was made from.
    // Nothing sets them after construction, which is what lets the properties be CONSTANT and do
    // without a change signal.
    QString m_Title;
    QColor m_PrimaryColor;
    QColor m_SecondaryColor;
    bool m_StartsOrEndsThatDay;
    shared::TRichText m_Description;
    int m_DisplayPriority;
};

} // namespace dravo::news
