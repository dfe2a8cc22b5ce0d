#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The settings of the loot and supply analysers.
// Its per-character settings are kept as stored until the feature reads them.
class TGainWasteStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TGainWasteStorage();

    // The looted and the wasted items are kept apart; each clear announces its
    // record and then the metrics computed from it.
    void clearLootedItems();
    void clearWastedItems();

signals:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
};

} // namespace dravo::cyclopedia
