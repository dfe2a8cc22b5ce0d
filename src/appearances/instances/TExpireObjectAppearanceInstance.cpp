#include "appearances/instances/TExpireObjectAppearanceInstance.h"

#include <algorithm>

namespace dravo::appearances {

namespace {

constexpr ::shared::TMilliseconds CountdownStep = 999;

} // namespace

TExpireObjectAppearanceInstance::TExpireObjectAppearanceInstance(const TAppearanceType &type,
                                                                 ::shared::TMilliseconds remainingDuration,
                                                                 bool isNotYetUsed, bool isPaused,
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
    m_RemainingDuration = std::max<::shared::TMilliseconds>(m_RemainingDuration - (now - m_LastCountdownStep), 0);
    m_LastCountdownStep = now;
    return true;
}

} // namespace dravo::appearances
