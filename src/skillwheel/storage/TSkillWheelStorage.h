#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace skillwheel {

// The character's skill-wheel plans.
// Its per-character settings are kept as stored until the feature reads them.
class TSkillWheelStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TSkillWheelStorage();
};

} // namespace skillwheel
