#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace dravo::teamfinder {

using TUnixTimestamp = std::uint32_t;

// One chosen start time of a team, or the choice to start at once, with the
// texts the pages show for it in local and in server time.
class TTeamStartTimeManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localDateString READ localDateString NOTIFY timeChanged)
    Q_PROPERTY(QString localTimeString READ localTimeString NOTIFY timeChanged)
    Q_PROPERTY(QString serverTimeString READ serverTimeString NOTIFY timeChanged)
    Q_PROPERTY(int hour READ hour NOTIFY timeChanged)
    Q_PROPERTY(int minute READ minute NOTIFY timeChanged)
    Q_PROPERTY(bool startImmediately READ startImmediately WRITE setStartImmediately NOTIFY timeChanged)

public:
    // `now` reads the current local date and time; the wall clock by default.
    explicit TTeamStartTimeManager(bool startImmediately = false, std::function<QDateTime()> now = {});

    QString localDateString() const;
    QString localTimeString() const;
    QString serverTimeString() const;
    int hour() const;
    int minute() const;
    bool startImmediately() const { return m_startImmediately; }
    void setStartImmediately(bool startImmediately);
    // The chosen time itself, 0 when none, whatever start immediately says.
    TUnixTimestamp chosenStartTime() const { return m_startTime; }

    // The next occurrence of that local time of day; a negative hour or
    // minute clears the choice. Announced even when nothing changed.
    Q_INVOKABLE void setTime(int Hour, int Minute);

signals:
    void timeChanged();

public slots:
    // 1 when starting at once, else the chosen time.
    TUnixTimestamp getStartTime() const;
    // 1, "at once", is no chosen time and clears it.
    void setStartTime(const dravo::teamfinder::TUnixTimestamp &StartTime);

private:
    QDateTime localStart() const;

    std::function<QDateTime()> m_now;
    TUnixTimestamp m_startTime = 0;
    bool m_startImmediately = false;
};

} // namespace dravo::teamfinder
