#include "cyclopedia/analytics/TProgressStorage.h"

namespace dravo::cyclopedia {

TProgressStorage::TProgressStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("xpanalyser"))
{
}

} // namespace dravo::cyclopedia
