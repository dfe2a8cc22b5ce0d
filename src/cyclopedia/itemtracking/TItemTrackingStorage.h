#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "input/gameactions/IGameAction.h"

namespace dravo::cyclopedia {

// The items the character tracks.
// Its per-character settings are kept as stored until the feature reads them.
class TItemTrackingStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TItemTrackingStorage();

signals:
    void publishGameAction(std::shared_ptr<dravo::input::IGameAction> pGameAction);
};

} // namespace dravo::cyclopedia
