/*
 * Holds one number shown above a map field, with its colour and time span, and lets a later number
 * be added to it. The end time is fixed at construction in a tween; update() hands that tween the
 * current time, so it belongs before isExpired() and progress(). Of the two configured durations,
 * the effect itself reads just the merge duration, afresh at each merge check.
 */
#include "effects/storage/TNumericalEffect.h"

#include <atomic>
#include <limits>

namespace dravo::effects {

namespace {

std::atomic<::shared::TMilliseconds> displayDuration { 1000 };
std::atomic<::shared::TMilliseconds> mergeDuration { 100 };

// Durations come from the configuration file; a huge one must not wrap a
// time into the past.
std::int64_t saturatedSum(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum can overflow only when both numbers share a sign, so the sign of b alone tells the
    // direction: the maximum plus 1 stays the maximum, the minimum plus -1 stays the minimum.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

::shared::TMilliseconds numericalEffectDisplayDuration()
{
    return displayDuration;
}

void setNumericalEffectDisplayDuration(::shared::TMilliseconds duration)
{
    displayDuration = duration;
}

::shared::TMilliseconds numericalEffectMergeDuration()
{
    return mergeDuration;
}

void setNumericalEffectMergeDuration(::shared::TMilliseconds duration)
{
    mergeDuration = duration;
}

TNumericalEffect::TNumericalEffect(const worldmap::TWorldMapCoordinate &coordinate, std::int64_t value,
    const QColor &color, ::shared::TMilliseconds startTime, ::shared::TMilliseconds duration)
    : m_Coordinate(coordinate)
    , m_Value(value)
    , m_Color(color)
    , m_Tween(startTime, saturatedSum(startTime, duration))
{
}

TNumericalEffect::~TNumericalEffect() = default;

const worldmap::TWorldMapCoordinate &TNumericalEffect::coordinate() const
{
    return m_Coordinate;
}

const QColor &TNumericalEffect::color() const
{
    return m_Color;
}

std::int64_t TNumericalEffect::value() const
{
    return m_Value;
}

::shared::TMilliseconds TNumericalEffect::startTime() const
{
    return m_Tween.startTime();
}

void TNumericalEffect::update(::shared::TMilliseconds now)
{
    m_Tween.update(now);
}

bool TNumericalEffect::isExpired() const
{
    return m_Tween.isFinished();
}

double TNumericalEffect::progress() const
{
    return m_Tween.progress();
}

bool TNumericalEffect::mergeWith(const TNumericalEffect &other)
{
    if (!canMergeWith(other))
        return false;
    m_Value = saturatedSum(m_Value, other.value());
    return true;
}

bool TNumericalEffect::canMergeWith(const TNumericalEffect &other) const
{
    // With a start at 5000 and a merge duration of 100, a number starting at 5099 still merges and
    // one at 5100 does not. The window counts from this number's own start, which a merge leaves
    // alone, so a chain of merges cannot stretch it.
    return other.color() == m_Color && other.coordinate() == m_Coordinate &&
        other.startTime() < saturatedSum(startTime(), numericalEffectMergeDuration());
}

} // namespace dravo::effects
