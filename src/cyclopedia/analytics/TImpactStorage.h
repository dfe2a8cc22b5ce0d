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

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::cyclopedia
