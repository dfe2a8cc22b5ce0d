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

} // namespace dravo::cyclopedia
