#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The settings of the loot and supply analysers.
// Its per-character settings are kept as stored until the feature reads them.
class TGainWasteStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TGainWasteStorage();
};

} // namespace dravo::cyclopedia
