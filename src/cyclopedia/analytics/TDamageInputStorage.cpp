#include "cyclopedia/analytics/TDamageInputStorage.h"

namespace dravo::cyclopedia {

TDamageInputStorage::TDamageInputStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("damageinputanalyser"))
{
}

} // namespace dravo::cyclopedia
