#include "cyclopedia/analytics/TImpactStorage.h"

namespace dravo::cyclopedia {

TImpactStorage::TImpactStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("impactanalyser"))
{
}

} // namespace dravo::cyclopedia
