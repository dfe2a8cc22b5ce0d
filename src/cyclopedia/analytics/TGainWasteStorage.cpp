#include "cyclopedia/analytics/TGainWasteStorage.h"

namespace dravo::cyclopedia {

TGainWasteStorage::TGainWasteStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("gainandwaste"))
{
}

} // namespace dravo::cyclopedia
