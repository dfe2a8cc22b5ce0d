#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::game {

// The layout of the character's status bar.
// Its per-character settings are kept as stored until the feature reads them.
class TStatusbarStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TStatusbarStorage();
};

} // namespace dravo::game
