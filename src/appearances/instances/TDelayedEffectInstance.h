#pragma once

#include "appearances/instances/TEffectInstance.h"
#include "appearances/types/TAppearanceType.h"

#include <memory>

namespace dravo::appearances {

// An effect that waits before it shows: until its delay has passed it draws
// nothing and answers for a stand-in instance, then forwards everything to
// the effect it wraps, whose clock starts when the delay ends.
class TDelayedEffectInstance : public TEffectInstance {
public:
    TDelayedEffectInstance(std::shared_ptr<TEffectInstance> pWrappedEffect, ::shared::TMilliseconds startTime,
        ::shared::TMilliseconds delay);

    bool updateAnimation(::shared::TMilliseconds now) override;
    const TAppearanceType &getAppearanceType() const override;
    const std::shared_ptr<IAppearanceInstanceSpriteInfo> &getCurrentSpriteInfo() const override;
    void collectSpriteDrawCommandInfos(const worldmap::TWorldMapCoordinate &field,
        std::vector<TAppearanceInstanceSpriteDrawCommandInfo> &infos) const override;
    worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const override;
    bool isFinished() const override;

    // The stand-in is made on the type this effect keeps, so that the type
    // lives as long as the stand-in: set the type first, then the instance.
    void setWaitingAppearanceType(const TAppearanceType &type);
    const TAppearanceType &getWaitingAppearanceType() const { return m_WaitingAppearanceType; }
    void setWaitingInstance(std::shared_ptr<TAppearanceInstance> pWaitingInstance);

private:
    bool isWaiting() const;

    std::shared_ptr<TEffectInstance> m_pWrappedEffect;
    TAppearanceType m_WaitingAppearanceType;
    std::shared_ptr<TAppearanceInstance> m_pWaitingInstance;
    ::shared::TMilliseconds m_StartTime;
    ::shared::TMilliseconds m_Delay;
    ::shared::TMilliseconds m_LastUpdateTime;
    std::shared_ptr<IAppearanceInstanceSpriteInfo> m_pWaitingSpriteInfo;
};

} // namespace dravo::appearances
