#pragma once

#include "appearances/instances/TFieldEffectInstance.h"

namespace dravo::appearances {

// A tutorial marker: it animates until its owner stops it.
class TTutorialFieldEffectInstance : public TFieldEffectInstance {
public:
    using TFieldEffectInstance::TFieldEffectInstance;

    bool isFinished() const override;
    void stop() { m_IsStopped = true; }

private:
    bool m_IsStopped = false;
};

} // namespace dravo::appearances
