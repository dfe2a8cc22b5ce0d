#include "cyclopedia/analytics/TProgressStorage.h"

namespace dravo::cyclopedia {

TProgressStorage::TProgressStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("xpanalyser"))
{
}

void TProgressStorage::reset()
{
    emit experienceDataChanged();
    emit experienceDataReset();
}

} // namespace dravo::cyclopedia
