#include "qmlcomponents/services/TSoundHelperService.h"

#include "input/gameactions/FeatureGameActions.h"

namespace dravo::qmlcomponents {
namespace {

std::shared_ptr<TSoundHelperService> g_pSoundHelperService;

} // namespace

std::shared_ptr<TSoundHelperService> TSoundHelperService::instance()
{
    if (!g_pSoundHelperService)
        g_pSoundHelperService.reset(new TSoundHelperService);
    return g_pSoundHelperService;
}

void TSoundHelperService::playSound(ESound Sound)
{
    playSound(
        sound::TSoundTriggerData(sound::TSoundReference { static_cast<std::uint32_t>(Sound), nullptr, 0 }));
}

void TSoundHelperService::playSound(const sound::TSoundTriggerData &Sound)
{
    emit publishGameAction(std::make_shared<input::TGameActionSoundTrigger>(std::any(Sound)));
}

} // namespace dravo::qmlcomponents
