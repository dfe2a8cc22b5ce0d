#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The settings of the damage input analyser.
// Its per-character settings are kept as stored until the feature reads them.
class TDamageInputStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TDamageInputStorage();

    // Starts the damage-taken figures of a new hunting session.
    void reset();

signals:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();
};

} // namespace dravo::cyclopedia
