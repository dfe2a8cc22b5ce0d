#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "input/gameactions/IGameAction.h"

namespace dravo::cyclopedia {

// The settings of the impact analyser.
// Its per-character settings are kept as stored until the feature reads them.
class TImpactStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TImpactStorage();

    // Starts the damage and healing figures of a new hunting session.
    void reset();

signals:
    void damageDataChanged();
    void healingDataChanged();
    void sessionLengthChanged();
    void graphValuesChanged();
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::cyclopedia
