#pragma once

#include "animation/tween/TDurationTween.h"
#include "mapcoordinates/TWorldMapCoordinate.h"
#include "shared/valuetypes/TimeTypes.h"

#include <QColor>

#include <cstdint>

namespace dravo::effects {

// How long a number stays above its field, and how soon after it another
// number of the same colour on the same field adds to it instead of standing
// apart. The client reads both from its configuration once at start.
::shared::TMilliseconds numericalEffectDisplayDuration();
void setNumericalEffectDisplayDuration(::shared::TMilliseconds duration);
::shared::TMilliseconds numericalEffectMergeDuration();
void setNumericalEffectMergeDuration(::shared::TMilliseconds duration);

// A number that rises above a map field for a while: damage, healing,
// experience.
class TNumericalEffect {
public:
    TNumericalEffect(const worldmap::TWorldMapCoordinate &coordinate, std::int64_t value, const QColor &color,
        ::shared::TMilliseconds startTime, ::shared::TMilliseconds duration);
    virtual ~TNumericalEffect();

    virtual const worldmap::TWorldMapCoordinate &coordinate() const;
    virtual const QColor &color() const;
    virtual std::int64_t value() const;
    virtual ::shared::TMilliseconds startTime() const;
    virtual void update(::shared::TMilliseconds now);
    virtual bool isExpired() const;
    // 0 to 1 over the display duration.
    virtual double progress() const;
    // Adds the other's value when canMergeWith allows it. A merged number
    // keeps its own start and end, so merging never makes it live longer.
    virtual bool mergeWith(const TNumericalEffect &other);
    virtual bool canMergeWith(const TNumericalEffect &other) const;

private:
    worldmap::TWorldMapCoordinate m_Coordinate;
    std::int64_t m_Value;
    QColor m_Color;
    animation::TDurationTween m_Tween;
};

} // namespace dravo::effects
