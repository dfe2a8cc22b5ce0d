#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The prices the character set for items.
// Its per-character settings are kept as stored until the feature reads them.
class TItemPriceStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TItemPriceStorage();

signals:
    // The market prices of the character's world have arrived.
    void marketPricesAvailable();
};

} // namespace dravo::cyclopedia
