#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::quickloot {

// The character's quick-loot black and white lists.
// Its per-character settings are kept as stored until the feature reads them.
class TQuickLootBlackWhitelistStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TQuickLootBlackWhitelistStorage();
};

} // namespace dravo::quickloot
