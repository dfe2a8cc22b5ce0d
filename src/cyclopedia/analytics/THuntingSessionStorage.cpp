#include "cyclopedia/analytics/THuntingSessionStorage.h"

namespace dravo::cyclopedia {

THuntingSessionStorage::THuntingSessionStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("huntingsessionanalyser"))
{
}

void THuntingSessionStorage::reset()
{
    emit experienceChanged();
    emit sessionLengthChanged();
    emit killedMonstersChanged();
}

void THuntingSessionStorage::updateForNextFrame(::shared::TMilliseconds timestamp)
{
    if (!m_StartTime)
        m_StartTime = timestamp;
    if (timestamp <= m_NextTick)
        return;
    m_NextTick = timestamp + 1000;
    emit sessionLengthChanged();
    emit experienceChanged();
}

} // namespace dravo::cyclopedia
