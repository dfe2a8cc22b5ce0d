#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The settings of the experience analyser.
// Its per-character settings are kept as stored until the feature reads them.
class TProgressStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TProgressStorage();

    // Starts the experience figures of a new hunting session.
    void reset();

signals:
    void experienceDataChanged();
    void experienceDataReset();
};

} // namespace dravo::cyclopedia
