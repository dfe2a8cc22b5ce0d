#include "cyclopedia/analytics/THuntingSessionStorage.h"

namespace dravo::cyclopedia {

THuntingSessionStorage::THuntingSessionStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("huntingsessionanalyser"))
{
}

} // namespace dravo::cyclopedia
