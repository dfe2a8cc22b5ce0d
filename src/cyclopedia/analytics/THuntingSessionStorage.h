#pragma once

#include "config/characterconfiguration/TJsonObjectCharacterConfiguration.h"
#include "shared/valuetypes/TimeTypes.h"

#include <optional>

namespace dravo::cyclopedia {

// The settings of the hunting session analyser.
// Its per-character settings are kept as stored until the feature reads them.
class THuntingSessionStorage : public dravo::config::TJsonObjectCharacterConfiguration {
    Q_OBJECT

public:
    THuntingSessionStorage();

    // Starts a new hunting session.
    void reset();
    // The session's clock moves with the frames: its length and the
    // experience rate are announced at most once a second of frame time.
    void updateForNextFrame(::shared::TMilliseconds timestamp);
    std::optional<::shared::TMilliseconds> startTime() const { return m_StartTime; }

signals:
    void experienceChanged();
    void sessionLengthChanged();
    void killedMonstersChanged();

private:
    std::optional<::shared::TMilliseconds> m_StartTime;
    ::shared::TMilliseconds m_NextTick = 0;
};

} // namespace dravo::cyclopedia
