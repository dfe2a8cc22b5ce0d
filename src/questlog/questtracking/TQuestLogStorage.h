#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"

namespace dravo::questlog {

// The quests the character tracks.
// Its per-character settings are kept as stored until the feature reads them.
class TQuestLogStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    TQuestLogStorage();
};

} // namespace dravo::questlog
