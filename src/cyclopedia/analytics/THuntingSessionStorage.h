#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::cyclopedia {

// The settings of the hunting session analyser.
// Its per-character settings are kept as stored until the feature reads them.
class THuntingSessionStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    THuntingSessionStorage();

    // Starts a new hunting session.
    void reset();

signals:
    void experienceChanged();
    void sessionLengthChanged();
    void killedMonstersChanged();
};

} // namespace dravo::cyclopedia
