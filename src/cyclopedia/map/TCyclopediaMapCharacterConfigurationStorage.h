#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The character's settings of the cyclopedia map.
// Its per-character settings are kept as stored until the feature reads them.
class TCyclopediaMapCharacterConfigurationStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TCyclopediaMapCharacterConfigurationStorage();
};

} // namespace dravo::cyclopedia
