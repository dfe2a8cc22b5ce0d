#include "cyclopedia/analytics/TGainWasteStorage.h"

namespace dravo::cyclopedia {

TGainWasteStorage::TGainWasteStorage()
    : TJsonObjectCharacterConfiguration(QStringLiteral("gainandwaste"))
{
}

void TGainWasteStorage::clearLootedItems()
{
    emit lootedItemsChanged();
    emit lootedItemsMetricsChanged();
}

void TGainWasteStorage::clearWastedItems()
{
    emit wastedItemsChanged();
    emit wastedItemsMetricsChanged();
}

} // namespace dravo::cyclopedia
