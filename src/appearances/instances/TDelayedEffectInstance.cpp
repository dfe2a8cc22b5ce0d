/*
 * Holds back a wrapped effect until a delay has passed, then lets it answer for its type, sprite
 * and drawing. Whether it still waits depends on the time of the last updateAnimation call, not on
 * a clock read when asked, so the switch happens only during an update. Position and end are asked
 * of the wrapped effect in both states.
 */
#include "appearances/instances/TDelayedEffectInstance.h"

#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"

#include <stdexcept>

namespace dravo::appearances {

namespace {

// Runs inside the base initialiser, because the base is built before the members and already needs
// the effect's type. The pointer is passed by reference here and moved only afterwards, into
// m_pWrappedEffect.
const std::shared_ptr<TEffectInstance> &requireEffect(const std::shared_ptr<TEffectInstance> &pEffect)
{
    if (!pEffect)
        throw std::invalid_argument("a delayed effect needs an effect to wrap");
    return pEffect;
}

} // namespace

TDelayedEffectInstance::TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pWrappedEffect,
    ::shared::TMilliseconds startTime, ::shared::TMilliseconds delay)
    : TEffectInstance(requireEffect(pWrappedEffect)->getAppearanceType(),
          worldmap::TWorldMapCoordinate(0, 0, 0), TAnimationInfo {})
    , m_pWrappedEffect(std::move(pWrappedEffect))
    , m_StartTime(startTime)
    , m_Delay(delay)
    , m_LastUpdateTime(startTime)
{
}

void TDelayedEffectInstance::setWaitingAppearanceType(const TAppearanceType &type)
{
    m_WaitingAppearanceType = type;
}

void TDelayedEffectInstance::setWaitingInstance(std::shared_ptr<TAppearanceInstance> pWaitingInstance)
{
    m_pWaitingInstance = std::move(pWaitingInstance);
}

bool TDelayedEffectInstance::isWaiting() const
{
    // The end of the delay still counts as waiting: with start 1000 and delay 500, an update at
    // 1500 waits and one at 1501 shows the effect.
    return m_StartTime + m_Delay >= m_LastUpdateTime;
}

bool TDelayedEffectInstance::updateAnimation(::shared::TMilliseconds now)
{
    // Must come before the test, since isWaiting compares against this value. In the example
    // above, the update at 1501 reaches the wrapped effect as 1001.
    m_LastUpdateTime = now;
    if (isWaiting())
        return false;
    // The wrapped effect started its animation at the message time: running
    // its clock the delay behind starts the animation when the delay ends.
    return m_pWrappedEffect->updateAnimation(now - m_Delay);
}

const TAppearanceType &TDelayedEffectInstance::getAppearanceType() const
{
    if (!isWaiting())
        return m_pWrappedEffect->getAppearanceType();
    return m_pWaitingInstance ? m_pWaitingInstance->getAppearanceType() : m_WaitingAppearanceType;
}

const std::shared_ptr<IAppearanceInstanceSpriteInfo> &TDelayedEffectInstance::getCurrentSpriteInfo() const
{
    // Both operands are lvalues of the same type, so the returned reference does not bind to a
    // temporary.
    return isWaiting() ? m_pWaitingSpriteInfo : m_pWrappedEffect->getCurrentSpriteInfo();
}

void TDelayedEffectInstance::collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const
{
    if (!isWaiting())
        m_pWrappedEffect->collectSpriteDrawCommandInfos(field, infos);
}

worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::getSubfieldPosition() const
{
    return m_pWrappedEffect->getSubfieldPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_pWrappedEffect->isFinished();
}

} // namespace dravo::appearances
