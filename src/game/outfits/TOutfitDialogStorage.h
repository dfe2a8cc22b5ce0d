#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::game {

// The character's settings of the outfit dialog.
// Its per-character settings are kept as stored until the feature reads them.
class TOutfitDialogStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TOutfitDialogStorage();
};

} // namespace dravo::game
