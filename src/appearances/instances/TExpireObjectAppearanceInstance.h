#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

#include <QString>

namespace dravo::appearances {

// An object that lasts a limited time; the remaining time counts down in
// whole-second steps while the instance is updated.
class TExpireObjectAppearanceInstance : public TObjectAppearanceInstance {
public:
    TExpireObjectAppearanceInstance(const TAppearanceType &type, ::shared::TMilliseconds remainingDuration,
        bool isNotYetUsed, bool isPaused, const TAnimationInfo &animationInfo);

    bool updateAnimation(::shared::TMilliseconds now) override;

    ::shared::TMilliseconds getRemainingDuration() const { return m_RemainingDuration; }
    bool isNotYetUsed() const { return m_IsNotYetUsed; }
    bool isPaused() const { return m_IsPaused; }
    // The remaining time as a long and a compact variant, or empty when it
    // has run out or the object is unused and unused ones show no time.
    QString getObjectDurationText(bool showWhenNotYetUsed) const;

private:
    ::shared::TMilliseconds m_LastCountdownStep;
    ::shared::TMilliseconds m_RemainingDuration;
    bool m_IsNotYetUsed;
    bool m_IsPaused;
};

} // namespace dravo::appearances
