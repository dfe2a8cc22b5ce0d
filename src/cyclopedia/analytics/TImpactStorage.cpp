#include "cyclopedia/analytics/TImpactStorage.h"

namespace dravo::cyclopedia {

TImpactStorage::TImpactStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("impactanalyser"))
{
}

void TImpactStorage::reset()
{
    emit damageDataChanged();
    emit healingDataChanged();
    emit sessionLengthChanged();
    emit graphValuesChanged();
}

} // namespace dravo::cyclopedia
