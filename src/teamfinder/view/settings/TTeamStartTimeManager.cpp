/*
 * Keeps a chosen start as Unix seconds next to a separate "start at once" flag, so switching the
 * flag on and off does not lose the time. A picked time of day becomes its next local occurrence,
 * and the texts, hour and minute are computed from the stored seconds on each read. Changes are
 * told through a single signal.
 */
#include "teamfinder/view/settings/TTeamStartTimeManager.h"

#include "shared/textformatting/DateTimeFormatting.h"
#include "teamfinder/values/TeamFinderRecords.h"

#include <QLocale>

namespace dravo::teamfinder {

namespace {

// Daylight-saving gaps last an hour, in a few zones two; three hours bound
// the search for the end of one.
constexpr int LongestGapMinutes = 180;

QString noTimeSelected()
{
    return qtTrId("teamfinder_not_time_selected");
}

// The moment a local date and time of day stands for; one that a
// daylight-saving change skips moves to the first minute after the gap.
QDateTime existingLocalTime(const QDate &date, const QTime &time)
{
    // With clocks jumping from 02:00 to 03:00, 02:30 fails for shifts of 0 to 29 minutes and
    // becomes 03:00 at 30.
    for (int minutes = 0; minutes <= LongestGapMinutes; ++minutes) {
        const QTime shifted = time.addSecs(60 * minutes);
        const QDateTime wall(date, shifted, Qt::LocalTime);
        // A skipped time may come out invalid or be moved to another time of day, so both are
        // tested.
        if (wall.isValid() && wall.time() == shifted)
            return wall;
    }
    // Reached only if no minute within the bound exists; the result is then whatever Qt makes of
    // the original time.
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace

// An empty function is replaced by the system clock, so m_now can be called without a check.
TTeamStartTimeManager::TTeamStartTimeManager(bool startImmediately, std::function<QDateTime()> now)
    : m_now(now ? std::move(now) : [] { return QDateTime::currentDateTime(); })
    , m_startImmediately(startImmediately)
{
}

QDateTime TTeamStartTimeManager::localStart() const
{
    return QDateTime::fromSecsSinceEpoch(m_startTime, Qt::LocalTime);
}

QString TTeamStartTimeManager::localDateString() const
{
    if (m_startTime == StartTimeNotSet)
        return noTimeSelected();
    return QLocale().toString(localStart(), QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::localTimeString() const
{
    return m_startTime == StartTimeNotSet ? noTimeSelected() : shared::formatLocalDateTime(m_startTime);
}

QString TTeamStartTimeManager::serverTimeString() const
{
    return m_startTime == StartTimeNotSet ? noTimeSelected()
                                          : shared::formatServerDateTimeWithDay(m_startTime);
}

int TTeamStartTimeManager::hour() const
{
    // -1 tells "none chosen" apart from midnight, whose hour is 0.
    return m_startTime == StartTimeNotSet ? -1 : localStart().time().hour();
}

int TTeamStartTimeManager::minute() const
{
    return m_startTime == StartTimeNotSet ? -1 : localStart().time().minute();
}

void TTeamStartTimeManager::setStartImmediately(bool startImmediately)
{
    if (m_startImmediately == startImmediately)
        return;
    m_startImmediately = startImmediately;
    emit timeChanged();
}

void TTeamStartTimeManager::setTime(int Hour, int Minute)
{
    const QTime time(Hour, Minute);
    // Besides negative values this rejects times such as 24:00 or 12:60, which clear the choice
    // too.
    if (Hour < 0 || Minute < 0 || !time.isValid()) {
        m_startTime = StartTimeNotSet;
        emit timeChanged();
        return;
    }
    const QDateTime now = m_now().toLocalTime();
    // The current time includes seconds, so at 14:30:20 picking 14:30 means tomorrow, while 14:31
    // still means today.
    const QDate day = time < now.time() ? now.date().addDays(1) : now.date();
    m_startTime = static_cast<TUnixTimestamp>(existingLocalTime(day, time).toSecsSinceEpoch());
    emit timeChanged();
}

TUnixTimestamp TTeamStartTimeManager::getStartTime() const
{
    return m_startImmediately ? StartImmediately : m_startTime;
}

void TTeamStartTimeManager::setStartTime(const TUnixTimestamp &StartTime)
{
    // The marker is not a moment in time; stored as one, it would be shown as a date in 1970.
    const TUnixTimestamp chosen = StartTime == StartImmediately ? StartTimeNotSet : StartTime;
    if (chosen == m_startTime)
        return;
    m_startTime = chosen;
    emit timeChanged();
}

} // namespace dravo::teamfinder
