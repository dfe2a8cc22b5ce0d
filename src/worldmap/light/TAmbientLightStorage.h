#pragma once

#include "shared/valuetypes/TimeTypes.h"

#include <QColor>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

namespace dravo::worldmap {

struct AmbientLightInfo {
    std::uint8_t intensity = 0;
    QColor color;
};

// The world's ambient light and the game's time of day. A new light fades in
// over the transition period, one step of intensity and colour at a time as
// the frame clock advances; the time of day runs at one game day per real hour
// from the last time the server set it.
class TAmbientLightStorage : public QObject {
    Q_OBJECT

public:
    // A period of 0 takes every light at once.
    explicit TAmbientLightStorage(::shared::TMilliseconds transitionPeriod);
    ~TAmbientLightStorage() override;

    virtual void update(::shared::TMilliseconds now);
    virtual void setTargetLight(const AmbientLightInfo &light);
    virtual AmbientLightInfo currentLight() const;
    // The colour dimmed by the intensity, opaque.
    virtual QColor effectiveColor() const;
    // The fraction of the game day that has passed at the last update.
    virtual void setTimeOfDay(float fractionOfDay);
    // Grows by 1.0 per real hour and is not wrapped at 1.0.
    virtual float normalizedTimeOfDay() const;

signals:
    void normalizedDravoTimeOfDayWasChanged();
    // Every ten seconds, so that displays of the advancing time refresh.
    void interpolatedDravoTimeOfDayChanged();

private:
    ::shared::TMilliseconds m_TransitionPeriod;
    std::uint8_t m_CurrentIntensity = 0;
    QColor m_CurrentColor;
    std::unique_ptr<AmbientLightInfo> m_pTargetLight;
    ::shared::TMilliseconds m_AccumulatedTime = 0;
    ::shared::TMilliseconds m_LastUpdateTime = 0;
    ::shared::TMilliseconds m_TimeOfDayOrigin = 0;
    QTimer m_TimeOfDayTimer;
};

} // namespace dravo::worldmap
