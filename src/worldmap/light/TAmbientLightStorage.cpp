/*
 * Fades the ambient light towards its latest target and keeps the time of day, both driven by the
 * times passed to update(). Once a first light is shown, setTargetLight() with a positive period
 * only stores the goal, and update() turns elapsed time into whole steps for the intensity and the
 * colour channels. The time of day is kept as an origin on the same time line, so both readings
 * stand still between updates.
 */
#include "worldmap/light/TAmbientLightStorage.h"

#include <algorithm>
#include <cstdlib>

namespace dravo::worldmap {

namespace {

constexpr ::shared::TMilliseconds GameDayMilliseconds = 3600000;
constexpr int TimeOfDayRefreshMilliseconds = 10000;
// A full change, 0 to 255, takes this many steps; more never change anything.
constexpr std::int64_t MaximumSteps = 255;
// Far beyond any hour and minute the server can send; keeps the conversion
// to milliseconds defined.
constexpr float MaximumFractionOfDay = 1.0e6f;

// Stops at the target instead of passing it: from 250 to 100 in 4 steps gives 246, from 99 to 100
// in 4 steps gives 100.
int stepTowards(int current, int target, std::int64_t steps)
{
    const auto distance = static_cast<std::int64_t>(std::abs(target - current));
    const auto move = static_cast<int>(std::min(distance, steps));
    return current < target ? current + move : current - move;
}

} // namespace

TAmbientLightStorage::TAmbientLightStorage(::shared::TMilliseconds transitionPeriod)
    : m_TransitionPeriod(transitionPeriod)
{
    m_TimeOfDayTimer.setInterval(TimeOfDayRefreshMilliseconds);
    // The timer only announces that time has passed; the value itself moves in update().
    connect(
        &m_TimeOfDayTimer, &QTimer::timeout, this, &TAmbientLightStorage::interpolatedDravoTimeOfDayChanged);
    m_TimeOfDayTimer.start();
}

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::update(::shared::TMilliseconds now)
{
    // Before the first light there is nothing to fade, so no time is kept for
    // later; with a period of 0 every light was taken at once.
    if (m_pTargetLight && m_TransitionPeriod > 0) {
        // A clock that jumps back adds nothing, and a long gap adds at most one period, enough for
        // a full change.
        m_AccumulatedTime +=
            std::clamp<::shared::TMilliseconds>(now - m_LastUpdateTime, 0, m_TransitionPeriod);
        const double stepDuration = static_cast<double>(m_TransitionPeriod) / 255.0;
        const auto steps = std::min(
            static_cast<std::int64_t>(static_cast<double>(m_AccumulatedTime) / stepDuration), MaximumSteps);
        if (steps > 0) {
            m_CurrentIntensity =
                static_cast<std::uint8_t>(stepTowards(m_CurrentIntensity, m_pTargetLight->intensity, steps));
            const QColor &target = m_pTargetLight->color;
            m_CurrentColor.setRgb(stepTowards(m_CurrentColor.red(), target.red(), steps),
                stepTowards(m_CurrentColor.green(), target.green(), steps),
                stepTowards(m_CurrentColor.blue(), target.blue(), steps), m_CurrentColor.alpha());
            // Time short of a whole step stays for the next update. With a period of 1000 a step
            // lasts about 3.92, so 16 elapsed give 4 steps, 15 are taken off and 1 remains.
            m_AccumulatedTime -=
                static_cast<::shared::TMilliseconds>(static_cast<double>(steps) * stepDuration);
        }
    }
    m_LastUpdateTime = now;
}

void TAmbientLightStorage::setTargetLight(const AmbientLightInfo &light)
{
    if (!m_pTargetLight || m_TransitionPeriod <= 0) {
        m_CurrentIntensity = light.intensity;
        m_CurrentColor = light.color;
    }
    m_pTargetLight = std::make_unique<AmbientLightInfo>(light);
}

AmbientLightInfo TAmbientLightStorage::currentLight() const
{
    return { m_CurrentIntensity, m_CurrentColor };
}

QColor TAmbientLightStorage::effectiveColor() const
{
    return QColor(m_CurrentColor.red() * m_CurrentIntensity / 255,
        m_CurrentColor.green() * m_CurrentIntensity / 255, m_CurrentColor.blue() * m_CurrentIntensity / 255,
        255);
}

void TAmbientLightStorage::setTimeOfDay(float fractionOfDay)
{
    // Written so that a NaN, which fails the comparison, becomes 0 like a negative value.
    const float fraction = fractionOfDay >= 0.0f ? std::min(fractionOfDay, MaximumFractionOfDay) : 0.0f;
    // A fraction of 0.25 puts the origin 900000 ms before the last update, so
    // normalizedTimeOfDay() returns 0.25 until the next one.
    m_TimeOfDayOrigin = m_LastUpdateTime -
        static_cast<::shared::TMilliseconds>(fraction * static_cast<float>(GameDayMilliseconds));
    emit normalizedDravoTimeOfDayWasChanged();
}

float TAmbientLightStorage::normalizedTimeOfDay() const
{
    return static_cast<float>(m_LastUpdateTime - m_TimeOfDayOrigin) / static_cast<float>(GameDayMilliseconds);
}

} // namespace dravo::worldmap
