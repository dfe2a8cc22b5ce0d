#include "cyclopedia/analytics/TDamageInputStorage.h"

namespace dravo::cyclopedia {

TDamageInputStorage::TDamageInputStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("damageinputanalyser"))
{
}

void TDamageInputStorage::reset()
{
    emit damageTakenDataChanged();
    emit damageTakenGraphChanged();
}

} // namespace dravo::cyclopedia
