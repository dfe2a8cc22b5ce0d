#include "cyclopedia/itemtracking/TItemTrackingStorage.h"

namespace dravo::cyclopedia {

TItemTrackingStorage::TItemTrackingStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("itemtracking"))
{
}

} // namespace dravo::cyclopedia
