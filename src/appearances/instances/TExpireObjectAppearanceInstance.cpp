#include "appearances/instances/TExpireObjectAppearanceInstance.h"

#include "shared/textformatting/DurationFormatting.h"

#include <QChar>

#include <algorithm>

namespace dravo::appearances {

namespace {

constexpr ::shared::TMilliseconds CountdownStep = 999;
// Above an hour (and the second the countdown may still hold back) the text
// counts days, hours and minutes instead of minutes and seconds.
constexpr ::shared::TMilliseconds LongFormThreshold = 3600999;
// Qt's separator of length variants: a text item shows the first that fits.
constexpr QChar LengthVariantSeparator(0x9C);

} // namespace

TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType &type,
    ::shared::TMilliseconds remainingDuration, bool isNotYetUsed, bool isPaused,
    const TAnimationInfo &animationInfo)
    : TObjectAppearanceInstance(type, animationInfo)
    , m_LastCountdownStep(animationInfo.m_StartTime)
    , m_RemainingDuration(remainingDuration)
    , m_IsNotYetUsed(isNotYetUsed)
    , m_IsPaused(isPaused)
{
}

bool TExpireObjectAppearanceInstance::updateAnimation(::shared::TMilliseconds now)
{
    const bool changed = TObjectAppearanceInstance::updateAnimation(now);
    if (m_IsPaused || now - m_LastCountdownStep <= CountdownStep || m_RemainingDuration <= 0)
        return changed;
    m_RemainingDuration =
        std::max<::shared::TMilliseconds>(m_RemainingDuration - (now - m_LastCountdownStep), 0);
    m_LastCountdownStep = now;
    return true;
}

QString TExpireObjectAppearanceInstance::getObjectDurationText(bool showWhenNotYetUsed) const
{
    if (m_RemainingDuration <= 0 || (m_IsNotYetUsed && !showWhenNotYetUsed))
        return {};
    const QString longForm = m_RemainingDuration > LongFormThreshold
        ? dravo::shared::formatDaysHoursAndMinutesShort(m_RemainingDuration / 60000)
        : dravo::shared::formatMinutesAndSecondsShort(m_RemainingDuration / 1000);
    return longForm + LengthVariantSeparator +
        dravo::shared::formatCompactDuration(m_RemainingDuration / 1000);
}

} // namespace dravo::appearances
