/*
 * Turns a sound request into a game action: the playSound overloads pass from enumerator to
 * numeric id to trigger data, and the last one emits publishGameAction.
 */
#include "qmlcomponents/services/TSoundHelperService.h"

#include "input/gameactions/FeatureGameActions.h"

namespace dravo::qmlcomponents {

namespace {

std::shared_ptr<TSoundHelperService> g_pSoundHelperService;

} // namespace

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    // Made on first use; std::make_shared could not reach the private constructor.
    if (!g_pSoundHelperService)
        g_pSoundHelperService.reset(new TSoundHelperService);
    return g_pSoundHelperService;
}

void TSoundHelperService::playSound(ESound Sound)
{
    // Without the cast this overload would call itself.
    playSound(static_cast<sound::TSoundEffectID>(Sound));
}

void TSoundHelperService::playSound(sound::TSoundEffectID numericSoundEffectID)
{
    playSound(sound::TSoundTriggerData(sound::TNumericSound { numericSoundEffectID, {}, 0 }));
}

void TSoundHelperService::playSound(const sound::TSoundTriggerData &Sound)
{
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(std::any(Sound)));
}

} // namespace dravo::qmlcomponents
