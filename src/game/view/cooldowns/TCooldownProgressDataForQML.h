#pragma once

#include <QObject>
#include <QString>

namespace dravo::game {

// One icon of the cooldown bar as QML animates it: the view counts the
// remaining time down by itself, so the object never changes.
class TCooldownProgressDataForQML : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sourceURL READ sourceURL CONSTANT)
    Q_PROPERTY(int remainingDurationMilliseconds READ remainingDurationMilliseconds CONSTANT)
    Q_PROPERTY(int totalDurationMilliseconds READ totalDurationMilliseconds CONSTANT)
    Q_PROPERTY(QString tooltip READ tooltip CONSTANT)

public:
    // Times are cut to what an int holds; the total is at least 1, since the
    // view divides by it.
    TCooldownProgressDataForQML(
        QString sourceURL, qint64 remainingMilliseconds, qint64 totalMilliseconds, QString tooltip);

    QString sourceURL() const { return m_SourceURL; }
    int remainingDurationMilliseconds() const { return m_RemainingDurationMilliseconds; }
    int totalDurationMilliseconds() const { return m_TotalDurationMilliseconds; }
    QString tooltip() const { return m_Tooltip; }

private:
    QString m_SourceURL;
    int m_RemainingDurationMilliseconds;
    int m_TotalDurationMilliseconds;
    QString m_Tooltip;
};

} // namespace dravo::game
