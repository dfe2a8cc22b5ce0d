/*
 * Unpacks a sound trigger message and passes it to the sound controller. The trigger kind decides
 * which of the three id fields is read; other kinds are dropped.
 */
#include "sound/handlers/TSoundProtocolMessageHandler.h"

#include "proto/MapMessages.pb.h"
#include "sound/controller/TSoundController.h"

namespace dravo::sound {

namespace pp = dravo::protobuf::protocol;

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController)
    : m_pSoundController(std::move(pSoundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(
    const pp::GameserverMessageSoundTrigger &SoundTriggerMessage)
{
    // Only the low 16 bits count: 65537 (0x10001) becomes 1.
    const auto idOf = [](std::uint32_t id) { return static_cast<TSoundEffectID>(id & 0xFFFF); };
    const pp::GameserverMessageSoundTrigger &message = SoundTriggerMessage;
    std::optional<TSoundEffectID> soundID;
    switch (message.trigger_kind()) {
    case 0:
        if (message.has_sound_id_0())
            soundID = idOf(message.sound_id_0());
        break;
    case 1:
        if (message.has_sound_id_1())
            soundID = idOf(message.sound_id_1());
        break;
    case 2:
        if (message.has_sound_id_2())
            soundID = idOf(message.sound_id_2());
        break;
    default:
        return;
    }
    // A known kind whose id field is absent is still passed on, with an empty id. That differs
    // from a field that is present and holds 0.
    m_pSoundController->handleSoundTrigger(message.trigger_kind(), soundID);
}

} // namespace dravo::sound
